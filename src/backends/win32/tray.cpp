// SPDX-License-Identifier: MIT
#include "backends/win32/tray.h"

#include <shellapi.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "backends/win32/text.h"

namespace win32backend {

// The icon is described by the first shells' ANSI record: its size comes from the headers'
// macro (88 bytes on 32-bit Windows), its tip field holds 64 bytes, and every system since
// takes it by that size.
static_assert(NOTIFYICONDATAA_V1_SIZE == offsetof(NOTIFYICONDATAA, szTip) + 64,
              "the first shells' record ends after its 64-byte tip");
#if !defined(_WIN64)
static_assert(NOTIFYICONDATAA_V1_SIZE == 88, "the 32-bit ANSI record of the first shells");
#endif

namespace {

using Icon = platform::TrayIcon;

// The tip field of the first shells' record, its terminating zero included.
constexpr int kTipLength = 64;

HWND WindowOf(const Icon& icon) {
  return reinterpret_cast<HWND>(icon.window);
}

// The icons this process has in the notification area, so that their callback messages are
// known and they come back after the taskbar restarts.
std::vector<Icon>& Icons() {
  static std::vector<Icon> icons;
  return icons;
}

// The tray whose handler hears the icons' messages.
Win32Tray*& ActiveTray() {
  static Win32Tray* tray = nullptr;
  return tray;
}

UINT TaskbarCreatedMessage() {
  static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
  return message;
}

auto Find(const Icon& icon) {
  return std::find_if(Icons().begin(), Icons().end(),
                      [&](const Icon& i) { return i.window == icon.window && i.id == icon.id; });
}

// Shell_NotifyIconA with the record as the program fills it; the wide record where the ANSI
// code page has no place for a character of the tip.
bool NotifyIcon(DWORD action, const Icon& icon) {
  if (auto record = TrayRecordA(icon)) return Shell_NotifyIconA(action, &*record) != FALSE;
  NOTIFYICONDATAW data{};
  data.cbSize = NOTIFYICONDATAW_V1_SIZE;
  data.hWnd = WindowOf(icon);
  data.uID = icon.id;
  data.uFlags = kTrayIconFlags;
  data.uCallbackMessage = kTrayCallbackMessage;
  data.hIcon = TrayIconImage();
  lstrcpynW(data.szTip, ToWide(icon.tip).c_str(), kTipLength);
  return Shell_NotifyIconW(action, &data) != FALSE;
}

}  // namespace

HICON TrayIconImage() {
  static const HICON icon = [] {
    const int size = GetSystemMetrics(SM_CXSMICON);
    auto* own = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1),
                                              IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    return own ? own : LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
  }();
  return icon;
}

std::optional<NOTIFYICONDATAA> TrayRecordA(const platform::TrayIcon& icon) {
  const auto ansi = ToAnsi(icon.tip);
  if (!ansi) return std::nullopt;
  NOTIFYICONDATAA data{};
  data.cbSize = NOTIFYICONDATAA_V1_SIZE;
  data.hWnd = reinterpret_cast<HWND>(icon.window);
  data.uID = icon.id;
  data.uFlags = kTrayIconFlags;
  data.uCallbackMessage = kTrayCallbackMessage;
  data.hIcon = TrayIconImage();
  lstrcpynA(data.szTip, ansi->c_str(), kTipLength);
  return data;
}

Win32Tray::Win32Tray() {
  ActiveTray() = this;
  TaskbarCreatedMessage();
}

Win32Tray::~Win32Tray() {
  if (ActiveTray() == this) ActiveTray() = nullptr;
}

bool Win32Tray::available() {
  return FindWindowW(L"Shell_TrayWnd", nullptr) != nullptr;
}

void Win32Tray::addIcon(const platform::TrayIcon& icon) {
  if (Find(icon) != Icons().end()) return;
  // Without a notification area now the icon is remembered all the same, and comes when the
  // taskbar does.
  NotifyIcon(NIM_ADD, icon);
  Icons().push_back(icon);
}

void Win32Tray::deleteIcon(const platform::TrayIcon& icon) {
  NotifyIcon(NIM_DELETE, icon);
  const auto found = Find(icon);
  if (found != Icons().end()) Icons().erase(found);
}

void Win32Tray::setActionHandler(ActionHandler handler) {
  handler_ = std::move(handler);
}

platform::Point Win32Tray::cursorPos() {
  POINT p{};
  GetCursorPos(&p);
  return {p.x, p.y};
}

void Win32Tray::deliver(platform::TrayAction action) {
  if (handler_) handler_(action);
}

bool DeliverTrayMessage(HWND window, UINT message, WPARAM, LPARAM lParam) {
  if (message == TaskbarCreatedMessage()) {
    // A new taskbar has an empty notification area: this window's icons go back into it.
    for (const Icon& icon : Icons()) {
      if (WindowOf(icon) == window) NotifyIcon(NIM_ADD, icon);
    }
    return false;
  }
  if (message != kTrayCallbackMessage) return false;
  const bool owned = std::any_of(Icons().begin(), Icons().end(),
                                 [window](const Icon& icon) { return WindowOf(icon) == window; });
  if (!owned) return false;
  Win32Tray* tray = ActiveTray();
  if (!tray) return true;
  if (lParam == WM_LBUTTONUP) tray->deliver(platform::TrayAction::Activate);
  if (lParam == WM_RBUTTONUP) tray->deliver(platform::TrayAction::ContextMenu);
  return true;
}

}  // namespace win32backend
