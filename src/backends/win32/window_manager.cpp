// SPDX-License-Identifier: MIT
#include "backends/win32/window_manager.h"

#include "backends/win32/dpi.h"

namespace win32backend {

std::uint32_t Win32WindowManager::getWindowLong(platform::WindowHandle window, int index) {
  return static_cast<std::uint32_t>(GetWindowLongA(ToHwnd(window), index));
}

void Win32WindowManager::setWindowLong(platform::WindowHandle window, int index,
                                       std::uint32_t value) {
  SetWindowLongA(ToHwnd(window), index, static_cast<LONG>(value));
}

void Win32WindowManager::setLayeredWindowAttributes(platform::WindowHandle window,
                                                    std::uint32_t colorKey, std::uint8_t alpha,
                                                    std::uint32_t flags) {
  SetLayeredWindowAttributes(ToHwnd(window), colorKey, alpha, flags);
}

void Win32WindowManager::setWindowPos(platform::WindowHandle window,
                                      platform::WindowHandle insertAfter, int x, int y, int cx,
                                      int cy, unsigned flags) {
  SetWindowPos(ToHwnd(window), ToHwnd(insertAfter), ToDevice(x), ToDevice(y), ToDevice(cx),
               ToDevice(cy), flags);
}

platform::Rect Win32WindowManager::workArea() {
  RECT area{};
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0)) {
    area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  return {ToModel(area.left), ToModel(area.top), ToModel(area.right), ToModel(area.bottom)};
}

platform::FrameSize Win32WindowManager::frameSize(bool framed) {
  if (!framed) return {};
  RECT r{0, 0, 0, 0};
  AdjustWindowRectEx(&r, kFramedFormStyle, FALSE, 0);
  return {ToModel(r.right - r.left), ToModel(r.bottom - r.top)};
}

void Win32WindowManager::setForegroundWindow(platform::WindowHandle window) {
  HWND target = ToHwnd(window);
  if (!IsWindowVisible(target)) return;
  SetForegroundWindow(target);
}

}  // namespace win32backend
