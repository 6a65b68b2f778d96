// SPDX-License-Identifier: MIT
// Native windows for the forms, controls and popup menus of the widget model.
#pragma once

#include "ui/peer.h"

namespace win32backend {

class Win32PeerFactory : public ui::PeerFactory {
 public:
  std::unique_ptr<ui::Peer> createFormPeer(ui::TForm& form) override;
  std::unique_ptr<ui::Peer> createControlPeer(ui::TControl& control) override;
  std::unique_ptr<ui::Peer> createMenuPeer(ui::TPopupMenu& menu) override;
};

}  // namespace win32backend
