// SPDX-License-Identifier: MIT
// Qt widgets for the forms and controls of the widget model.
#pragma once

#include "backends/qt/qt_window_manager.h"
#include "ui/peer.h"

namespace qtbackend {

class QtPeerFactory : public ui::PeerFactory {
 public:
  explicit QtPeerFactory(QtWindowManager& windows) : windows_(windows) {}
  std::unique_ptr<ui::Peer> createFormPeer(ui::TForm& form) override;
  // Every control kind has a widget; a control whose parent has none gets no peer.
  std::unique_ptr<ui::Peer> createControlPeer(ui::TControl& control) override;
  std::unique_ptr<ui::Peer> createMenuPeer(ui::TPopupMenu& menu) override;

 private:
  QtWindowManager& windows_;
};

}  // namespace qtbackend
