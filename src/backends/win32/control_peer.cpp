// SPDX-License-Identifier: MIT
#include "backends/win32/control_peer.h"

// The common controls need the base definitions of <windows.h>.
#include <commctrl.h>

#include <algorithm>

#include "backends/win32/control_peers.h"
#include "backends/win32/control_style.h"
#include "backends/win32/dpi.h"
#include "backends/win32/hints.h"
#include "backends/win32/text.h"
#include "ui/application.h"
#include "ui/form.h"

namespace win32backend {

using ui::Prop;

namespace {

// The subclass id given to SetWindowSubclass and RemoveWindowSubclass for a control's own window.
// It differs from kAccessibleSubclassId, so each subclass is found and removed by its own id.
constexpr UINT_PTR kControlSubclassId = 0x484c5843;  // "HLXC"
constexpr wchar_t kHolderClass[] = L"HoralixHolder";

LONG_PTR StyleOf(HWND window) {
  return GetWindowLongPtrW(window, GWL_STYLE);
}

constexpr UINT_PTR kAccessibleSubclassId = 0x484c5841;  // "HLXA"

// Declared ahead because RegisterHolderClass takes HolderProc's address before its definition.
LRESULT CALLBACK ControlSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR id, DWORD_PTR data);
LRESULT CALLBACK HolderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A window class for the controls drawn here and for plain holders of controls (pages): it
// routes its children's notifications and lets the peer paint.
void RegisterHolderClass() {
  // The initializer runs once per program, at the first createHolder. A failed registration is not
  // retried: CreateWindowExW then fails and hwnd_ stays null.
  static const bool registered = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = HolderProc;
    wc.hInstance = Instance();
    wc.lpszClassName = kHolderClass;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    return RegisterClassExW(&wc) != 0;
  }();
  (void)registered;
}

LRESULT CALLBACK ControlSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR id, DWORD_PTR data) {
  auto* peer = reinterpret_cast<ControlPeer*>(data);
  // WM_NCDESTROY is the last message the window gets. The subclass and hint go, and windowGone
  // clears hwnd_ when this is the peer's main window. DefSubclassProc still passes the message
  // down the chain.
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, ControlSubclassProc, id);
    RemoveHint(window);
    peer->windowGone(window);
    return DefSubclassProc(window, message, wParam, lParam);
  }
  LRESULT result = 0;
  // WM_GETOBJECT is tried before windowMessage, so the control's own facts answer ahead of the
  // native window's.
  if (message == WM_GETOBJECT && peer->accessibleObject(window, wParam, lParam, result)) {
    return result;
  }
  if (peer->windowMessage(message, wParam, lParam, result)) return result;
  return DefSubclassProc(window, message, wParam, lParam);
}

// A window that speaks for its control to assistive technology; it goes with the control's
// own window, before the peer does.
LRESULT CALLBACK AccessibleSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR id, DWORD_PTR data) {
  // Only the subclass is taken off here. This window is not the peer's hwnd_, so windowGone has
  // nothing to clear.
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, AccessibleSubclassProc, id);
  } else if (message == WM_GETOBJECT) {
    LRESULT result = 0;
    if (reinterpret_cast<ControlPeer*>(data)->accessibleObject(window, wParam, lParam, result)) {
      return result;
    }
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK HolderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // RouteNotification sees each message first, because a holder is the parent of other controls
  // and their notifications reach their peers through it.
  if (RouteNotification(message, wParam, lParam, result)) return result;
  // The cast filters out peers that are not ControlPeers. Messages sent during CreateWindowExW
  // arrive before adopt attaches the peer, so they find none and go to DefWindowProcW.
  if (auto* peer = dynamic_cast<ControlPeer*>(PeerOfWindow(window))) {
    if (peer->holderMessage(message, wParam, lParam, result)) return result;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HINSTANCE Instance() {
  return GetModuleHandleW(nullptr);
}

// Example: style 0x50010000, mask WS_TABSTOP (0x00010000), bits 0 gives wanted 0x50000000. When
// nothing changes, the early return skips the redraw.
void SetStyleBits(HWND window, LONG_PTR mask, LONG_PTR bits) {
  const LONG_PTR style = StyleOf(window);
  const LONG_PTR wanted = (style & ~mask) | (bits & mask);
  if (wanted == style) return;
  SetWindowLongPtrW(window, GWL_STYLE, wanted);
  // SWP_FRAMECHANGED makes the new style take effect without moving, sizing, reordering or
  // activating the window.
  SetWindowPos(window, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  InvalidateRect(window, nullptr, TRUE);
}

// life_ is reset first, so a userInput still on the stack finds its weak_ptr expired and does not
// touch this peer. The qualified call names the base version, which is what a destructor runs in
// any case.
ControlPeer::~ControlPeer() {
  life_.reset();
  ControlPeer::destroyWindow();
}

void ControlPeer::stackOnTop() {
  if (hwnd_) SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, kKeepPlace);
}

void ControlPeer::changed(Prop what) {
  if (!hwnd_) return;
  // A counter rather than a flag: a nested changed keeps notifications ignored until the outermost
  // apply returns.
  ++applying_;
  apply(what);
  --applying_;
}

void ControlPeer::syncAll() {
  // Bounds comes before Caption and Text. Enabled, TabStop and Visible come near the end, so the
  // window that create made is shown only once it holds the model's state. Focus and the
  // accessible name and value are absent, so they reach the window only through changed.
  for (Prop p :
       {Prop::Style,       Prop::ScrollBars, Prop::Font,     Prop::Bounds,   Prop::Transparent,
        Prop::Cursor,      Prop::Items,      Prop::Range,    Prop::Caption,  Prop::Text,
        Prop::ItemIndex,   Prop::Position,   Prop::Progress, Prop::Checked,  Prop::ReadOnly,
        Prop::ActivePage,  Prop::Alignment,  Prop::WordWrap, Prop::Picture,  Prop::Default,
        Prop::ThumbLength, Prop::HotTrack,   Prop::Colors,   Prop::ShowText, Prop::Enabled,
        Prop::TabStop,     Prop::Visible,    Prop::Hint}) {
    changed(p);
  }
}

bool ControlPeer::notify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      // The brush is the message's answer; colors also sets the text and background colours of the
      // DC.
      result = reinterpret_cast<LRESULT>(colors(reinterpret_cast<HDC>(wParam), message));
      return true;
    case WM_COMMAND:
      // While a change is applied, commands and scrolls are swallowed as handled, so a window
      // change caused by the model is not taken as input. WM_NOTIFY returns false instead, leaving
      // its answer to default handling.
      if (applying_) return true;
      return command(HIWORD(wParam), lParam);
    case WM_NOTIFY:
      if (applying_) return false;
      return notification(*reinterpret_cast<const NMHDR*>(lParam), result);
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (applying_) return true;
      return scrolled();
    default:
      return false;
  }
}

void ControlPeer::create(const wchar_t* windowClass, DWORD style, DWORD exStyle) {
  // With no parent or no container window, nothing is made and hwnd_ stays null; CreateControlPeer
  // treats that as no peer.
  HWND parent = control_.Parent() ? ContainerOf(*control_.Parent()) : nullptr;
  if (!parent) return;
  // Child ids count up from 1000 across all peers for the program's life. A child window takes its
  // id through the HMENU parameter.
  static int nextId = 1000;
  // The window is made at 0,0 with no size, and hidden unless the caller's style has WS_VISIBLE.
  // The Bounds and Visible steps of syncAll place and show it.
  hwnd_ = CreateWindowExW(exStyle, windowClass, L"", style | WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                          parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextId++)),
                          Instance(), nullptr);
  if (!hwnd_) return;
  adopt(hwnd_);
}

void ControlPeer::createHolder(DWORD style, DWORD exStyle) {
  RegisterHolderClass();
  create(kHolderClass, style, exStyle);
}

void ControlPeer::adopt(HWND window) {
  // AttachPeer lets PeerOfWindow map the window back to this peer; the subclass carries the peer
  // as its data.
  AttachPeer(window, this);
  SetWindowSubclass(window, ControlSubclassProc, kControlSubclassId,
                    reinterpret_cast<DWORD_PTR>(this));
  // The font is sent without a redraw. apply's Font case sends it again with a redraw.
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(control_.Font())), FALSE);
}

void ControlPeer::release(HWND window) {
  if (!window) return;
  RemoveHint(window);
  // The subclass and peer link are removed before DestroyWindow. That way WM_NCDESTROY no longer
  // reaches ControlSubclassProc, and windowGone is not called for a window the peer is already
  // letting go.
  RemoveWindowSubclass(window, ControlSubclassProc, kControlSubclassId);
  DetachPeer(window);
  DestroyWindow(window);
}

void ControlPeer::destroyWindow() {
  release(hwnd_);
  hwnd_ = nullptr;
  accessible_.reset();
}

void ControlPeer::speakThrough(HWND window) {
  SetWindowSubclass(window, AccessibleSubclassProc, kAccessibleSubclassId,
                    reinterpret_cast<DWORD_PTR>(this));
}

AccessibleFacts ControlPeer::accessibleFacts() const {
  return {ToWide(control_.AccessibleName()), ToWide(control_.AccessibleValue()), accessibleRole()};
}

bool ControlPeer::accessibleObject(HWND window, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // The object id comes as a DWORD, sign-extended or not in a 64-bit LPARAM.
  if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT) || !hwnd_) return false;
  // The facts are gathered at the first request and kept. When all are empty nothing is stored, so
  // a later request gathers them again.
  if (!accessible_) {
    AccessibleFacts facts = accessibleFacts();
    if (!facts.any()) return false;
    accessible_ = std::make_shared<AccessibleFacts>(std::move(facts));
  }
  // A refresh in apply may have emptied the kept facts; the window's own handling then answers.
  if (!accessible_->any()) return false;
  result = AccessibleObjectResult(window, wParam, accessible_);
  // A zero result means no object was made, so false passes the message on.
  return result != 0;
}

void ControlPeer::recreate(const std::function<void()>& createWindow) {
  // The old window goes first, then createWindow is expected to set hwnd_ through create or
  // createHolder, and then the whole model is applied again. ApplyStacking restacks the parent's
  // children so the new window takes its place among its siblings.
  destroyWindow();
  createWindow();
  if (!hwnd_) return;
  syncAll();
  if (control_.Parent()) ApplyStacking(*control_.Parent(), false);
}

void ControlPeer::place() {
  // A negative width or height is clamped to 0 before conversion to device pixels; a width of -5
  // places a window 0 wide.
  SetWindowPos(hwnd_, nullptr, ToDevice(control_.Left()), ToDevice(control_.Top()),
               ToDevice(std::max(0, control_.Width())), ToDevice(std::max(0, control_.Height())),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

HBRUSH ControlPeer::colors(HDC dc, UINT message) {
  SetTextColor(dc, ColorRefOf(control_.Font().Color));
  const bool field = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
  ui::TColor back = control_.Color();
  // The default button face turns into clWindow only for edit and list box fields. For example,
  // clBtnFace gives clWindow on WM_CTLCOLOREDIT but stays clBtnFace on WM_CTLCOLORSTATIC.
  if (back == ui::clBtnFace && field) back = ui::clWindow;
  SetBkColor(dc, ColorRefOf(back));
  // The brush belongs to BrushOf's cache or to the system.
  return BrushOf(back);
}

void ControlPeer::userInput(const std::function<void()>& input, Prop resync) {
  if (applying_) return;
  // The handler may destroy the control and with it this peer, whose destructor resets life_.
  // After HandleEvent, only the local weak_ptr is read until it proves the peer alive.
  const std::weak_ptr<int> alive = life_;
  app().HandleEvent(input);
  // resync is applied again so the window shows the state the model ended in, even when the model
  // altered or refused the input.
  if (!alive.expired()) changed(resync);
}

ui::TApplication& ControlPeer::app() const {
  return control_.Owner().Application();
}

bool ControlPeer::windowMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_SETCURSOR:
      // Only the hand cursor is set here; every other cursor is left to the window.
      if (control_.Cursor() != ui::TCursor::crHandPoint) return false;
      SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND)));
      result = TRUE;
      return true;
    case WM_MOUSEMOVE:
      // The first move starts leave tracking and reports MouseEnter once, until WM_MOUSELEAVE
      // clears tracking_. If TrackMouseEvent fails, tracking_ stays false and the next move tries
      // again.
      if (!reportsMouse() || tracking_) return false;
      {
        TRACKMOUSEEVENT track{};
        track.cbSize = sizeof(track);
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = hwnd_;
        tracking_ = TrackMouseEvent(&track) != FALSE;
      }
      app().HandleEvent([this] { control_.MouseEnter(); });
      // False lets the window keep its default mouse handling.
      return false;
    case WM_MOUSELEAVE:
      if (!reportsMouse()) return false;
      tracking_ = false;
      app().HandleEvent([this] { control_.MouseLeave(); });
      return false;
    case WM_LBUTTONUP: {
      if (!reportsMouse()) return false;
      RECT client{};
      GetClientRect(hwnd_, &client);
      // The coordinates are signed shorts, so a release left of or above the window comes out
      // negative and fails PtInRect.
      const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      if (!PtInRect(&client, at)) return false;
      // The click may take the window down; nothing of the peer is used after it.
      ui::TApplication& application = app();
      // The lambda captures the control rather than this, and nothing after HandleEvent reads a
      // member.
      ui::TControl& control = control_;
      application.HandleEvent([&control] { control.Click(); });
      result = 0;
      return true;
    }
    default:
      return false;
  }
}

bool ControlPeer::holderMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  // Holders fill their background with the control's colour; a result of 1 reports it erased.
  if (message != WM_ERASEBKGND) return false;
  RECT client{};
  GetClientRect(hwnd_, &client);
  FillRect(reinterpret_cast<HDC>(wParam), &client, BrushOf(control_.Color()));
  result = 1;
  return true;
}

void ControlPeer::apply(Prop what) {
  switch (what) {
    case Prop::Bounds:
      place();
      UpdateHintPlaces(hwnd_);
      break;
    case Prop::Visible:
      // SW_SHOWNA shows without activating. shown() lets a derived peer keep hidden a window the
      // model calls visible.
      ShowWindow(hwnd_, shown() ? SW_SHOWNA : SW_HIDE);
      UpdateHintPlaces(hwnd_);
      break;
    case Prop::Enabled:
      EnableWindow(hwnd_, control_.Enabled());
      break;
    case Prop::Hint:
      SetHint(hwnd_, control_.Hint());
      break;
    case Prop::Font:
      SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(control_.Font())), TRUE);
      InvalidateRect(hwnd_, nullptr, TRUE);
      break;
    case Prop::Transparent:
      InvalidateRect(hwnd_, nullptr, TRUE);
      break;
    case Prop::TabStop:
      if (takesFocus()) SetStyleBits(hwnd_, WS_TABSTOP, control_.TabStop() ? WS_TABSTOP : 0);
      break;
    case Prop::Focus:
      // The window passes the focus on to the part that takes it (a combo box's edit field).
      if (takesFocus()) SetFocus(hwnd_);
      break;
    case Prop::AccessibleName:
    case Prop::AccessibleValue:
      // The kept facts are overwritten in place, so a client's object sharing them sees the new
      // name or value. The event is raised even when no client has asked.
      if (accessible_) *accessible_ = accessibleFacts();
      NotifyWinEvent(
          what == Prop::AccessibleName ? EVENT_OBJECT_NAMECHANGE : EVENT_OBJECT_VALUECHANGE, hwnd_,
          OBJID_CLIENT, CHILDID_SELF);
      break;
    default:
      break;
  }
}

bool DrawnPeer::holderMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_PAINT) {
    PAINTSTRUCT ps{};
    // paint gets the whole client rectangle whatever the update region.
    HDC dc = BeginPaint(hwnd_, &ps);
    paintWithFont(dc);
    EndPaint(hwnd_, &ps);
    result = 0;
    return true;
  }
  // Drawing into a device context that another asks for (a print, a picture of the window).
  if (message == WM_PRINTCLIENT) {
    HDC dc = reinterpret_cast<HDC>(wParam);
    // The background is erased into the requester's DC by sending it WM_ERASEBKGND, which the base
    // fills; the control is then painted as for WM_PAINT.
    if (lParam & PRF_ERASEBKGND) SendMessageW(hwnd_, WM_ERASEBKGND, wParam, 0);
    paintWithFont(dc);
    result = 0;
    return true;
  }
  return ControlPeer::holderMessage(message, wParam, lParam, result);
}

void DrawnPeer::paintWithFont(HDC dc) {
  RECT client{};
  GetClientRect(hwnd_, &client);
  // The previous font is selected back after painting, so the DC is returned as it came. The font
  // stays with FontOf's cache.
  HGDIOBJ oldFont = SelectObject(dc, FontOf(control_.Font()));
  paint(dc, client);
  SelectObject(dc, oldFont);
}

void DrawnPeer::apply(Prop what) {
  ControlPeer::apply(what);
  // Any other property, including those the base ignores, has the whole window drawn anew, so
  // paint shows the new state.
  if (what != Prop::Bounds && what != Prop::Visible && what != Prop::Enabled &&
      what != Prop::Hint) {
    InvalidateRect(hwnd_, nullptr, TRUE);
  }
}

}  // namespace win32backend
