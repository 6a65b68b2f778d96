// SPDX-License-Identifier: MIT
// The icon in the notification area through Shell_NotifyIconA, with its callback message
// coming back through the window procedure of the window that owns the icon.
#pragma once

#include <windows.h>
// The shell's records need the base definitions above.
#include <shellapi.h>

#include <optional>

#include "platform/tray.h"

namespace win32backend {

class Win32Tray final : public platform::Tray {
 public:
  Win32Tray();
  ~Win32Tray() override;
  bool available() override;
  void addIcon(const platform::TrayIcon& icon) override;
  void deleteIcon(const platform::TrayIcon& icon) override;
  void setActionHandler(ActionHandler handler) override;
  platform::Point cursorPos() override;
  // Hands what an icon's callback message tells to the handler.
  void deliver(platform::TrayAction action);

 private:
  ActionHandler handler_;
};

// Every icon's record: message, icon and tip count (NIF_MESSAGE 1 + NIF_ICON 2 + NIF_TIP 4),
// and the window hears the icon's mouse events as WM_USER + 100 (1124), the mouse message in
// lParam.
constexpr UINT kTrayIconFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
constexpr UINT kTrayCallbackMessage = WM_USER + 100;

// The program's icon at the notification area's size: the executable's first icon, else the
// system's application icon.
HICON TrayIconImage();

// The ANSI record that Shell_NotifyIconA gets for the icon, with the application's icon;
// nothing when the tip has a character that the ANSI code page lacks (the wide record is used).
std::optional<NOTIFYICONDATAA> TrayRecordA(const platform::TrayIcon& icon);

// Called first by the window procedure of every form: when the message is the callback
// message of an icon that this window owns, the answer is true, and the handler hears a
// released left button (WM_LBUTTONUP) as a click and a released right one (WM_RBUTTONUP) as
// the menu's request; other mouse messages tell nothing.
bool DeliverTrayMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace win32backend
