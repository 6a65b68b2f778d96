// SPDX-License-Identifier: MIT
// The window-manager port on user32: window handles are HWNDs, places and sizes are the
// model's 96-DPI pixels.
#pragma once

#include <windows.h>

#include "platform/window_manager.h"

namespace win32backend {

// The window styles of a form: a fixed single border with its title bar, system menu and
// minimize box, or a bare popup window.
constexpr DWORD kFramedFormStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kFramelessFormStyle = WS_POPUP;

inline HWND ToHwnd(platform::WindowHandle handle) {
  return reinterpret_cast<HWND>(handle);
}
inline platform::WindowHandle ToHandle(HWND window) {
  return reinterpret_cast<platform::WindowHandle>(window);
}

class Win32WindowManager : public platform::WindowManager {
 public:
  // SetWindowPos with HWND_TOPMOST (the window's own place and size) or HWND_NOTOPMOST (zeros),
  // and SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE, so only the z-order changes.
  void setTopmost(platform::WindowHandle window, bool topmost) override;
  // Adds WS_EX_LAYERED to the extended style (GetWindowLongA, SetWindowLongA), then gives the
  // layered window its constant alpha (SetLayeredWindowAttributes with LWA_ALPHA, no colour
  // key). No result is checked: a window that cannot be layered stays opaque.
  void setOpacity(platform::WindowHandle window, std::uint8_t alpha) override;
  // SystemParametersInfoA(SPI_GETWORKAREA).
  platform::Rect workArea() override;
  // What AdjustWindowRectEx adds around the client area for the framed form style.
  platform::FrameSize frameSize(bool framed) override;
  // Windows lets a program place its windows, keep them on top and make them layered.
  platform::WindowAbilities abilities() override { return {}; }
  void setForegroundWindow(platform::WindowHandle window) override;
};

}  // namespace win32backend
