// SPDX-License-Identifier: MIT
#include "backends/win32/form_peer.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "backends/win32/control_peers.h"
#include "backends/win32/control_style.h"
#include "backends/win32/dpi.h"
#include "backends/win32/text.h"
#include "backends/win32/tray.h"
#include "backends/win32/window_manager.h"
#include "ui/application.h"
#include "ui/focus_order.h"

namespace win32backend {

namespace {

constexpr wchar_t kFormClass[] = L"HoralixForm";
// The application's icon in the executable's resources.
constexpr WORD kIconId = 1;
// Sent to the form itself after a paint, so that the model's paint handler runs outside it
// (it may hide the window).
constexpr UINT kPaintedMessage = WM_APP + 2;

void RegisterFormClass(WNDPROC procedure) {
  static const bool registered = [procedure] {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW type{};
    type.cbSize = sizeof(type);
    type.style = CS_DBLCLKS;
    type.lpfnWndProc = procedure;
    type.hInstance = instance;
    type.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kIconId), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXICON),
                                               GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    type.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kIconId), IMAGE_ICON,
                                                 GetSystemMetrics(SM_CXSMICON),
                                                 GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    if (!type.hIcon) type.hIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));  // IDI_APPLICATION
    type.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));               // IDC_ARROW
    type.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    type.lpszClassName = kFormClass;
    return RegisterClassExW(&type) != 0;
  }();
  if (!registered) throw std::runtime_error("RegisterClassExW(HoralixForm) failed");
}

DWORD StyleOf(ui::TFormBorderStyle style) {
  return style == ui::TFormBorderStyle::bsNone ? kFramelessFormStyle : kFramedFormStyle;
}

BOOL CALLBACK CollectFormWindow(HWND window, LPARAM list) {
  if (IsFormWindow(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

Win32FormPeer* FormPeerOf(HWND window) {
  return IsFormWindow(window) ? dynamic_cast<Win32FormPeer*>(PeerOfWindow(window)) : nullptr;
}

// The focus key that a key moves the focus with; Shift turns Tab back.
std::optional<ui::FocusKey> FocusKeyOf(WPARAM key) {
  switch (key) {
    case VK_TAB:
      return GetKeyState(VK_SHIFT) < 0 ? ui::FocusKey::ShiftTab : ui::FocusKey::Tab;
    case VK_LEFT:
      return ui::FocusKey::Left;
    case VK_RIGHT:
      return ui::FocusKey::Right;
    case VK_UP:
      return ui::FocusKey::Up;
    case VK_DOWN:
      return ui::FocusKey::Down;
    default:
      return std::nullopt;
  }
}

}  // namespace

bool IsFormWindow(HWND window) {
  wchar_t name[32] = {};
  return window && GetClassNameW(window, name, static_cast<int>(std::size(name))) > 0 &&
         std::wstring(name) == kFormClass;
}

std::vector<HWND> FormWindows() {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), CollectFormWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

void CloseMainForm() {
  for (HWND window : FormWindows()) {
    if (Win32FormPeer* peer = FormPeerOf(window)) {
      ui::TApplication& app = peer->form().Application();
      app.HandleEvent([&app] {
        if (ui::TForm* main = app.MainForm()) {
          main->Close();
        } else {
          app.Terminate();
        }
      });
      return;
    }
  }
  PostQuitMessage(0);
}

bool OfferShortCut(HWND window, const MSG& message) {
  // The key the form took last, while it is held down.
  static WPARAM taken = 0;
  const WPARAM key = message.wParam;
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (key != taken) return false;
      taken = 0;
      return true;
    default:
      return false;
  }
  constexpr LPARAM kWasDown = LPARAM{1} << 30;
  if (message.lParam & kWasDown) return key == taken;
  Win32FormPeer* peer = FormPeerOf(window);
  if (!peer) return false;
  const ui::TShortCut shortCut{.key = static_cast<std::uint16_t>(key),
                               .ctrl = GetKeyState(VK_CONTROL) < 0,
                               .alt = GetKeyState(VK_MENU) < 0,
                               .shift = GetKeyState(VK_SHIFT) < 0};
  bool took = false;
  peer->form().Application().HandleEvent([&] { took = peer->form().ShortCut(shortCut); });
  taken = took ? key : 0;
  return took;
}

bool MoveFocusByKey(HWND window, const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  const WPARAM key = message.wParam;
  const std::optional<ui::FocusKey> focusKey = FocusKeyOf(key);
  if (!focusKey || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
  const bool tab = key == VK_TAB;
  Win32FormPeer* peer = FormPeerOf(window);
  if (!peer) return false;
  HWND focus = GetFocus();
  if (!focus || !IsChild(window, focus)) focus = nullptr;
  if (focus) {
    // A control that takes the key for itself keeps it: an edit's or a list's arrows.
    const auto code = SendMessageW(focus, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&message));
    if (code & (DLGC_WANTMESSAGE | (tab ? DLGC_WANTTAB : DLGC_WANTARROWS))) return false;
  }
  ui::TControl* current = focus ? ControlOfWindow(focus) : nullptr;
  ui::TControl* next = ui::FocusTarget(peer->form(), current, *focusKey);
  HWND target = next ? HwndOf(*next) : nullptr;
  if (!target) return true;
  SetFocus(target);
  // An edit reached by the Tab key has its whole text selected, ready to be typed over.
  focus = GetFocus();
  if (tab && focus && (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)) {
    SendMessageW(focus, EM_SETSEL, 0, -1);
  }
  return true;
}

Win32FormPeer::Win32FormPeer(ui::TForm& form) : form_(form) {
  RegisterFormClass(&Win32FormPeer::Procedure);
  window_ =
      CreateWindowExW(0, kFormClass, L"", StyleOf(form.BorderStyle()) | WS_CLIPCHILDREN,
                      ToDevice(form.Left()), ToDevice(form.Top()), ToDevice(form.Width()),
                      ToDevice(form.Height()), nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (!window_) throw std::runtime_error("CreateWindowExW(HoralixForm) failed");
  AttachPeer(window_, this);
  applyTitle();
  changed(ui::Prop::Enabled);
  applyVisible();
}

Win32FormPeer::~Win32FormPeer() {
  DetachPeer(window_);
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  if (form_.Modal()) {
    for (HWND other : disabledByModal_) {
      if (IsWindow(other)) EnableWindow(other, TRUE);
    }
  }
  DestroyWindow(window_);
}

platform::WindowHandle Win32FormPeer::handle() const {
  return ToHandle(window_);
}

void Win32FormPeer::changed(ui::Prop what) {
  switch (what) {
    case ui::Prop::Bounds:
      applyGeometry();
      break;
    case ui::Prop::Visible:
    case ui::Prop::WindowState:
      applyVisible();
      break;
    case ui::Prop::Enabled:
      EnableWindow(window_, form_.Enabled() ? TRUE : FALSE);
      break;
    case ui::Prop::Caption:
    case ui::Prop::Title:
      applyTitle();
      break;
    case ui::Prop::BorderStyle:
      applyStyle();
      break;
    case ui::Prop::Font:
      // The form's colour comes with its font: the background is painted afresh.
      InvalidateRect(window_, nullptr, TRUE);
      break;
    case ui::Prop::Modal:
      applyModal();
      break;
    case ui::Prop::TabOrder:
      // New control windows were made: they take their places among their siblings.
      ApplyStacking(form_, true);
      break;
    default:
      break;
  }
}

template <class Event>
void Win32FormPeer::handleEvent(Event&& event) {
  form_.Application().HandleEvent(std::forward<Event>(event));
}

void Win32FormPeer::applyGeometry() {
  const int x = ToDevice(form_.Left()), y = ToDevice(form_.Top());
  const int cx = ToDevice(form_.Width()), cy = ToDevice(form_.Height());
  placing_ = true;
  if (IsIconic(window_)) {
    // A minimized window keeps the place it comes back to.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    GetWindowPlacement(window_, &placement);
    placement.rcNormalPosition = {x, y, x + cx, y + cy};
    SetWindowPlacement(window_, &placement);
  } else {
    // The window may stand there already: the model follows a move that the window made.
    RECT now{};
    GetWindowRect(window_, &now);
    if (now.left != x || now.top != y || now.right - now.left != cx || now.bottom - now.top != cy) {
      SetWindowPos(window_, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  placing_ = false;
}

void Win32FormPeer::applyStyle() {
  // The frame comes or goes around the same outer rectangle: the model's bounds stay.
  const auto kept = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)) &
                    (WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_CLIPCHILDREN);
  SetWindowLongPtrW(window_, GWL_STYLE, static_cast<LONG_PTR>(kept | StyleOf(form_.BorderStyle())));
  placing_ = true;
  SetWindowPos(window_, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  placing_ = false;
  applyGeometry();
}

void Win32FormPeer::applyVisible() {
  if (!form_.Visible()) {
    ShowWindow(window_, SW_HIDE);
    return;
  }
  if (form_.WindowState() == ui::TWindowState::wsMinimized) {
    if (!IsIconic(window_) || !IsWindowVisible(window_)) ShowWindow(window_, SW_SHOWMINNOACTIVE);
  } else if (IsIconic(window_)) {
    ShowWindow(window_, SW_RESTORE);
  } else if (!IsWindowVisible(window_)) {
    ShowWindow(window_, SW_SHOW);
  }
  if (!shownBefore_) {
    shownBefore_ = true;
    // A window opens with the focus on its first tab stop.
    if (ui::TControl* first = form_.FindNextControl(nullptr, true, true)) {
      if (HWND control = HwndOf(*first); control && GetActiveWindow() == window_) {
        SetFocus(control);
      } else if (control) {
        focus_ = control;
      }
    }
  }
}

void Win32FormPeer::applyTitle() {
  SetText(window_, form_.WindowTitle());
}

void Win32FormPeer::applyModal() {
  if (form_.Modal()) {
    // The other forms take no input until this one closes, as a modal dialog's owner.
    activeBeforeModal_ = GetActiveWindow();
    disabledByModal_.clear();
    for (HWND other : FormWindows()) {
      if (other != window_ && IsWindowEnabled(other)) {
        EnableWindow(other, FALSE);
        disabledByModal_.push_back(other);
      }
    }
    return;
  }
  for (HWND other : disabledByModal_) {
    if (IsWindow(other)) EnableWindow(other, TRUE);
  }
  disabledByModal_.clear();
  if (activeBeforeModal_ && IsWindow(activeBeforeModal_) && IsWindowVisible(activeBeforeModal_)) {
    SetActiveWindow(activeBeforeModal_);
  }
  activeBeforeModal_ = nullptr;
}

void Win32FormPeer::positionChanging(WINDOWPOS& pos) {
  if (placing_ || (pos.flags & SWP_NOMOVE) || IsIconic(window_)) return;
  if (!form_.OnWindowPosChanging) return;
  ui::TWindowPos proposed{ToModel(pos.x), ToModel(pos.y), form_.Width(), form_.Height()};
  if (!(pos.flags & SWP_NOSIZE)) {
    proposed.cx = ToModel(pos.cx);
    proposed.cy = ToModel(pos.cy);
  }
  const ui::TWindowPos asked = proposed;
  handleEvent([&] { form_.OnWindowPosChanging(&form_, proposed); });
  // Only the place may change; the size stays as the system proposed it.
  if (proposed.x != asked.x) pos.x = ToDevice(proposed.x);
  if (proposed.y != asked.y) pos.y = ToDevice(proposed.y);
}

void Win32FormPeer::positionChanged() {
  if (placing_ || IsIconic(window_)) return;
  RECT r{};
  GetWindowRect(window_, &r);
  const int left = ToModel(r.left), top = ToModel(r.top);
  if (left == form_.Left() && top == form_.Top()) return;
  handleEvent([&] { form_.WindowMoved(left, top); });
}

LRESULT CALLBACK Win32FormPeer::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<Win32FormPeer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages before the peer has its window handle (creation) take the default way.
  if (!self || !self->window_) return DefWindowProcW(window, message, wParam, lParam);
  return self->handleMessage(message, wParam, lParam);
}

LRESULT Win32FormPeer::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (RouteNotification(message, wParam, lParam, result)) return result;
  if (DeliverTrayMessage(window_, message, wParam, lParam)) return 0;
  switch (message) {
    case WM_WINDOWPOSCHANGING:
      positionChanging(*reinterpret_cast<WINDOWPOS*>(lParam));
      break;
    case WM_GETMINMAXINFO:
      // The model's outer sizes hold even below the smallest size the system lets a user drag
      // a framed window to: the framed bar is only a little taller than its title bar.
      reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {1, 1};
      return 0;
    case WM_WINDOWPOSCHANGED:
      // The default handling sends WM_MOVE and WM_SIZE.
      positionChanged();
      break;
    case WM_SIZE:
      if (wParam == SIZE_MINIMIZED || wParam == SIZE_RESTORED) {
        const auto state =
            wParam == SIZE_MINIMIZED ? ui::TWindowState::wsMinimized : ui::TWindowState::wsNormal;
        if (state != form_.WindowState() && form_.Visible()) {
          handleEvent([&] { form_.SetWindowState(state); });
        }
      }
      break;
    case WM_CLOSE:
      // The model decides: the main form ends the application, another form hides.
      handleEvent([this] { form_.Close(); });
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      // The session ends: the main form closes as its close box would, so the settings are
      // saved.
      if (wParam && form_.Application().MainForm() == &form_) CloseMainForm();
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        if (HWND focus = GetFocus(); focus && IsChild(window_, focus)) focus_ = focus;
      } else if (!HIWORD(wParam) && focus_ && IsWindow(focus_) && IsChild(window_, focus_)) {
        // Back to the control that had the focus, as a dialog box does.
        SetFocus(focus_);
        return 0;
      }
      break;
    case WM_COMMAND:
      // The dialog keys of IsDialogMessageW: Enter clicks the default button. Escape reached
      // the model before as the form's key (OfferShortCut), which clicks its cancel button.
      if (lParam == 0 && HIWORD(wParam) == 0 && LOWORD(wParam) == IDOK) {
        handleEvent([this] { form_.PressEnter(); });
        return 0;
      }
      break;
    case WM_PAINT:
      if (!paintPosted_) paintPosted_ = PostMessageW(window_, kPaintedMessage, 0, 0) != FALSE;
      break;
    case kPaintedMessage:
      paintPosted_ = false;
      handleEvent([this] { form_.Paint(); });
      return 0;
    case WM_ERASEBKGND: {
      RECT client{};
      GetClientRect(window_, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, BrushOf(form_.Color()));
      return 1;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG: {
      // A control that does not colour itself takes the form's background.
      auto* dc = reinterpret_cast<HDC>(wParam);
      SetBkColor(dc, ColorRefOf(form_.Color()));
      return reinterpret_cast<LRESULT>(BrushOf(form_.Color()));
    }
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(wParam) == window_ && LOWORD(lParam) == HTCLIENT) {
        const auto* shape = form_.Cursor() == ui::TCursor::crHandPoint
                                ? MAKEINTRESOURCEW(32649)   // IDC_HAND
                                : MAKEINTRESOURCEW(32512);  // IDC_ARROW
        SetCursor(LoadCursorW(nullptr, shape));
        return TRUE;
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace win32backend
