// SPDX-License-Identifier: MIT
#include "backends/win32/window_manager.h"

#include "backends/win32/dpi.h"

namespace win32backend {

namespace {
// Size, place and activation stay as they are.
constexpr UINT kZOrderOnly = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE;
}  // namespace

void Win32WindowManager::setTopmost(platform::WindowHandle window, bool topmost) {
  HWND hwnd = ToHwnd(window);
  if (!topmost) {
    // The zeros go unread under these flags.
    SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, kZOrderOnly);
    return;
  }
  // The window's own place and size go along; the flags make the system ignore them.
  RECT r{0, 0, 0, 0};
  GetWindowRect(hwnd, &r);
  SetWindowPos(hwnd, HWND_TOPMOST, r.left, r.top, r.right - r.left, r.bottom - r.top, kZOrderOnly);
}

void Win32WindowManager::setOpacity(platform::WindowHandle window, std::uint8_t alpha) {
  HWND hwnd = ToHwnd(window);
  // The layered bit is added to the existing extended style, so the other bits stay.
  const LONG style = GetWindowLongA(hwnd, GWL_EXSTYLE);
  SetWindowLongA(hwnd, GWL_EXSTYLE, style | WS_EX_LAYERED);
  SetLayeredWindowAttributes(hwnd, 0, alpha, LWA_ALPHA);
}

platform::Rect Win32WindowManager::workArea() {
  RECT area{};
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0)) {
    // When the call fails, the whole primary screen stands in.
    area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  // Each edge goes through ToModel into the model's pixels.
  return {ToModel(area.left), ToModel(area.top), ToModel(area.right), ToModel(area.bottom)};
}

platform::FrameSize Win32WindowManager::frameSize(bool framed) {
  // A frameless form adds nothing around its client area.
  if (!framed) return {};
  RECT r{0, 0, 0, 0};
  // From an empty rectangle, the result's width and height are the border and title bar alone.
  AdjustWindowRectEx(&r, kFramedFormStyle, FALSE, 0);
  return {ToModel(r.right - r.left), ToModel(r.bottom - r.top)};
}

void Win32WindowManager::setForegroundWindow(platform::WindowHandle window) {
  HWND target = ToHwnd(window);
  // A hidden window is not brought forward.
  if (!IsWindowVisible(target)) return;
  SetForegroundWindow(target);
}

}  // namespace win32backend
