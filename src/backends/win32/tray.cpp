// SPDX-License-Identifier: MIT
#include "backends/win32/tray.h"

namespace win32backend {

Win32Tray::Win32Tray() = default;
Win32Tray::~Win32Tray() = default;

bool Win32Tray::available() {
  return false;
}

void Win32Tray::addIcon(const platform::TrayIcon&) {}

void Win32Tray::deleteIcon(const platform::TrayIcon&) {}

void Win32Tray::setMessageHandler(MessageHandler handler) {
  handler_ = std::move(handler);
}

platform::Point Win32Tray::cursorPos() {
  POINT p{};
  GetCursorPos(&p);
  return {p.x, p.y};
}

bool DeliverTrayMessage(HWND, UINT, WPARAM, LPARAM) {
  return false;
}

}  // namespace win32backend
