// SPDX-License-Identifier: MIT
#include "backends/qt/menu_peer.h"

#include "backends/qt/widget_style.h"
#include "ui/application.h"
#include "ui/form.h"

namespace qtbackend {

QtMenuPeer::QtMenuPeer(ui::TPopupMenu& menu, QtWindowManager& windows)
    : model_(menu), windows_(windows) {
  handle_ = windows_.addMenu([this] { return this->menu(); });
}

QMenu* QtMenuPeer::menu() {
  // Made when first asked for: a menu that never opens and serves no tray icon costs nothing.
  if (!made_) {
    made_ = true;
    menu_ = new QMenu;
    applyItems();
  }
  return menu_;
}

QtMenuPeer::~QtMenuPeer() {
  windows_.removeMenu(handle_);
  delete menu_.data();
}

void QtMenuPeer::changed(ui::Prop what) {
  if (menu_ && what == ui::Prop::Items) applyItems();
}

void QtMenuPeer::popup(int x, int y) {
  // The menu does not block: the chosen item's click arrives later from the event loop, after
  // the code that asked for the menu has finished.
  // A menu open already (a tray icon opens its menu itself on the same click) stays as it is.
  if (QMenu* shown = menu(); shown && !shown->isVisible()) shown->popup(QPoint(x, y));
}

void QtMenuPeer::applyItems() {
  // The same items keep their actions: an item's click may change the items while its
  // action is still delivering the click.
  if (model_.Items() != items_) {
    menu_->clear();
    actions_.clear();
    items_ = model_.Items();
    ui::TApplication& app = model_.Owner().Application();
    for (ui::TMenuItem* item : items_) {
      QAction* action = menu_->addAction(QString());
      QObject::connect(action, &QAction::triggered, menu_,
                       [&app, item] { app.HandleEvent([item] { item->Click(); }); });
      actions_.push_back(action);
    }
  }
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // Captions mark their accelerator with "&" on both sides.
    actions_[i]->setText(ToQt(items_[i]->Caption()));
    actions_[i]->setEnabled(items_[i]->Enabled());
    actions_[i]->setVisible(items_[i]->Visible());
  }
}

}  // namespace qtbackend
