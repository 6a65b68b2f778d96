// SPDX-License-Identifier: MIT
#include "backends/qt/menu_peer.h"

#include "backends/qt/widget_style.h"
#include "ui/application.h"
#include "ui/form.h"

namespace qtbackend {

QtMenuPeer::QtMenuPeer(ui::TPopupMenu& menu) : model_(menu), menu_(new QMenu) {
  applyItems();
}

QtMenuPeer::~QtMenuPeer() {
  delete menu_.data();
}

void QtMenuPeer::changed(ui::Prop what) {
  if (menu_ && what == ui::Prop::Items) applyItems();
}

void QtMenuPeer::popup(int x, int y) {
  // The menu does not block: the chosen item's click arrives later from the event loop, after
  // the code that asked for the menu has finished.
  if (menu_) menu_->popup(QPoint(x, y));
}

void QtMenuPeer::applyItems() {
  menu_->clear();
  for (ui::TMenuItem* item : model_.Items()) {
    // Captions mark their accelerator with "&" on both sides.
    QAction* action = menu_->addAction(ToQt(item->Caption()));
    action->setEnabled(item->Enabled());
    ui::TApplication& app = model_.Owner().Application();
    QObject::connect(action, &QAction::triggered, menu_,
                     [&app, item] { app.HandleEvent([item] { item->Click(); }); });
  }
}

}  // namespace qtbackend
