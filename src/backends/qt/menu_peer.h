// SPDX-License-Identifier: MIT
// The peer of a popup menu: a QMenu with one action per item.
#pragma once

#include <QMenu>
#include <QPointer>

#include "backends/qt/native_peer.h"
#include "ui/menus.h"

namespace qtbackend {

class QtMenuPeer final : public ui::MenuPeer, public NativePeer {
 public:
  explicit QtMenuPeer(ui::TPopupMenu& menu);
  ~QtMenuPeer() override;
  QtMenuPeer(const QtMenuPeer&) = delete;
  QtMenuPeer& operator=(const QtMenuPeer&) = delete;

  void changed(ui::Prop what) override;
  void popup(int x, int y) override;
  QWidget* widget() const override { return menu_; }

 private:
  // Builds the actions anew from the items.
  void applyItems();

  ui::TPopupMenu& model_;
  QPointer<QMenu> menu_;
};

}  // namespace qtbackend
