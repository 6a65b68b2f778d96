// SPDX-License-Identifier: MIT
#include "backends/win32/native_peer.h"

#include <commctrl.h>

namespace win32backend {

namespace {

// The window property under which each window keeps the pointer to its peer. The subclass id below
// tells this subclass apart on a window and is the one RemoveWindowSubclass gets back.
constexpr wchar_t kPeerProperty[] = L"Horalix.Peer";
constexpr UINT_PTR kRouteSubclassId = 0x484c5852;  // "HLXR"

// The control window that a parent's notification message is about.
HWND SenderOf(UINT message, WPARAM wParam, LPARAM lParam) {
  (void)wParam;
  // Command, scroll and colour messages carry the control's window in lParam. WM_NOTIFY and
  // WM_DRAWITEM carry a structure that names it. A null lParam, as with a menu's WM_COMMAND, gives
  // no sender and so no routing.
  switch (message) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<HWND>(lParam);
    case WM_NOTIFY:
      return lParam ? reinterpret_cast<const NMHDR*>(lParam)->hwndFrom : nullptr;
    case WM_DRAWITEM:
      return lParam ? reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem : nullptr;
    default:
      return nullptr;
  }
}

LRESULT CALLBACK RoutingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                             DWORD_PTR) {
  LRESULT result = 0;
  // A notification that the sender's peer handles is answered here, before the system class's own
  // procedure sees it.
  if (RouteNotification(message, wParam, lParam, result)) return result;
  // The subclass is removed as the window ends, and the message still goes on to the default
  // handling.
  if (message == WM_NCDESTROY) RemoveWindowSubclass(window, RoutingProc, id);
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

// The base peer handles nothing, so the message falls through to the parent's own handling.
bool NativePeer::notify(UINT, WPARAM, LPARAM, LRESULT&) {
  return false;
}

void AttachPeer(HWND window, NativePeer* peer) {
  SetPropW(window, kPeerProperty, peer);
}

void DetachPeer(HWND window) {
  RemovePropW(window, kPeerProperty);
}

NativePeer* PeerOfWindow(HWND window) {
  // A null window gives null without a lookup. A window with no attached peer gives null from
  // GetPropW.
  return window ? static_cast<NativePeer*>(GetPropW(window, kPeerProperty)) : nullptr;
}

bool RouteNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  NativePeer* peer = PeerOfWindow(SenderOf(message, wParam, lParam));
  return peer && peer->notify(message, wParam, lParam, result);
}

void RouteChildNotifications(HWND holder) {
  SetWindowSubclass(holder, RoutingProc, kRouteSubclassId, 0);
}

HWND HwndOf(const ui::TComponent& component) {
  // A component with no peer, or a peer that is not a NativePeer, gives null.
  auto* peer = dynamic_cast<NativePeer*>(component.Peer());
  return peer ? peer->hwnd() : nullptr;
}

HWND ContainerOf(const ui::TControl& control) {
  auto* peer = dynamic_cast<NativePeer*>(control.Peer());
  return peer ? peer->container() : nullptr;
}

}  // namespace win32backend
