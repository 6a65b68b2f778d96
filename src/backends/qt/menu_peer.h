// SPDX-License-Identifier: MIT
// The peer of a popup menu: a QMenu with one action per item.
#pragma once

#include <QMenu>
#include <QPointer>
#include <vector>

#include "backends/qt/native_peer.h"
#include "backends/qt/qt_window_manager.h"
#include "ui/menus.h"

namespace qtbackend {

class QtMenuPeer final : public ui::MenuPeer, public NativePeer {
 public:
  QtMenuPeer(ui::TPopupMenu& menu, QtWindowManager& windows);
  ~QtMenuPeer() override;
  QtMenuPeer(const QtMenuPeer&) = delete;
  QtMenuPeer& operator=(const QtMenuPeer&) = delete;

  void changed(ui::Prop what) override;
  void popup(int x, int y) override;
  QWidget* widget() const override { return const_cast<QtMenuPeer*>(this)->menu(); }
  platform::MenuHandle handle() const override { return handle_; }

 private:
  QMenu* menu();
  // Builds the actions anew from the items.
  void applyItems();

  ui::TPopupMenu& model_;
  QtWindowManager& windows_;
  QPointer<QMenu> menu_;
  bool made_ = false;
  // The items shown, and the menu's action for each.
  std::vector<ui::TMenuItem*> items_;
  std::vector<QAction*> actions_;
  platform::MenuHandle handle_ = 0;
};

}  // namespace qtbackend
