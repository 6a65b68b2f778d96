// SPDX-License-Identifier: MIT
// The notification-area icon on a Linux desktop: a StatusNotifierItem on the session bus where
// a host watches for one, the XEmbed system tray otherwise.
#pragma once

#include <QSystemTrayIcon>
#include <map>
#include <utility>

#include "backends/qt/qt_window_manager.h"
#include "platform/tray.h"

namespace qtbackend {

class QtTray final : public platform::Tray {
 public:
  explicit QtTray(QtWindowManager& windows) : windows_(windows) {}
  QtTray(const QtTray&) = delete;
  QtTray& operator=(const QtTray&) = delete;

  bool available() override;
  void addIcon(const platform::TrayIcon& icon) override;
  void deleteIcon(const platform::TrayIcon& icon) override;
  void setActionHandler(ActionHandler handler) override { handler_ = std::move(handler); }
  platform::Point cursorPos() override;

 private:
  using Key = std::pair<platform::WindowHandle, unsigned>;
  QtWindowManager& windows_;
  ActionHandler handler_;
  // Owns the icons, also those deleted and not gone yet.
  QObject owner_;
  std::map<Key, QSystemTrayIcon*> icons_;
};

}  // namespace qtbackend
