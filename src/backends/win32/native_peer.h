// SPDX-License-Identifier: MIT
// What every Win32 peer shares: the window that shows its model object, and the way the
// notifications of a control's window come back to that control's peer.
#pragma once

#include <windows.h>

#include "ui/control.h"

namespace win32backend {

class NativePeer {
 public:
  virtual ~NativePeer() = default;
  // The window that shows the control or form.
  virtual HWND hwnd() const = 0;
  // The window that holds the control's children, at their places relative to it.
  virtual HWND container() const { return hwnd(); }
  // A message that the control's window sent to its parent about itself: WM_COMMAND,
  // WM_NOTIFY, WM_HSCROLL, WM_VSCROLL, WM_CTLCOLOR..., WM_DRAWITEM. True when the peer
  // handled it, with the parent's answer in result.
  virtual bool notify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
};

// Links a window with the peer that owns it, until the window is destroyed or unlinked.
void AttachPeer(HWND window, NativePeer* peer);
void DetachPeer(HWND window);
NativePeer* PeerOfWindow(HWND window);

// Hands a parent's notification message to the peer of the control that sent it. Every
// window that holds controls (the form, group boxes, panels, pages) calls this first from its
// window procedure, so a control's notifications reach it whatever its parent is.
bool RouteNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// Makes a window of a system class a holder of controls: its procedure is subclassed to route
// its children's notifications before the class's own handling.
void RouteChildNotifications(HWND holder);

// The window of a control or form that has a Win32 peer; nullptr otherwise.
HWND HwndOf(const ui::TComponent& component);
// The window that holds the children of a control; nullptr when it has no Win32 peer.
HWND ContainerOf(const ui::TControl& control);

}  // namespace win32backend
