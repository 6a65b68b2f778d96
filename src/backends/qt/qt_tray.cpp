// SPDX-License-Identifier: MIT
#include "backends/qt/qt_tray.h"

#include <QCursor>

#include "backends/qt/app_icon.h"
#include "backends/qt/widget_style.h"

namespace qtbackend {

bool QtTray::available() {
  return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTray::addIcon(const platform::TrayIcon& record) {
  const Key key{record.window, record.id};
  if (icons_.count(key)) return;
  auto* icon = new QSystemTrayIcon(ApplicationIcon(), &owner_);
  icon->setToolTip(ToQt(record.tip));
  // Desktops that draw an icon's menu themselves take it from here; the XEmbed tray opens it
  // at the click.
  if (QMenu* menu = windows_.findMenu(record.menu)) icon->setContextMenu(menu);
  QObject::connect(icon, &QSystemTrayIcon::activated, icon,
                   [this](QSystemTrayIcon::ActivationReason reason) {
                     if (!handler_) return;
                     if (reason == QSystemTrayIcon::Trigger) {
                       handler_(platform::TrayAction::Activate);
                     } else if (reason == QSystemTrayIcon::Context) {
                       handler_(platform::TrayAction::ContextMenu);
                     }
                   });
  icons_[key] = icon;
  // Without a notification area now, the icon shows once one comes.
  icon->show();
}

void QtTray::deleteIcon(const platform::TrayIcon& record) {
  auto it = icons_.find({record.window, record.id});
  if (it == icons_.end()) return;
  // The delete may come from the icon's own menu, whose click is still being delivered.
  it->second->hide();
  it->second->deleteLater();
  icons_.erase(it);
}

platform::Point QtTray::cursorPos() {
  const QPoint at = QCursor::pos();
  return {at.x(), at.y()};
}

}  // namespace qtbackend
