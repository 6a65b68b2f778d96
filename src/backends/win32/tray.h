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
  void setMessageHandler(MessageHandler handler) override;
  platform::Point cursorPos() override;
  // Hands an icon's callback message to the handler.
  void deliver(UINT message, LPARAM lParam);

 private:
  MessageHandler handler_;
};

// The ANSI record that Shell_NotifyIconA gets for the icon, with the application's icon;
// nothing when the tip has a character that the ANSI code page lacks (the wide record is used).
std::optional<NOTIFYICONDATAA> TrayRecordA(const platform::TrayIcon& icon);

// Called first by the window procedure of every form: when the message is the callback
// message of an icon that this window owns, the tray's handler runs and the answer is true.
bool DeliverTrayMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace win32backend
