// SPDX-License-Identifier: MIT
#include "backends/win32/control_peers.h"

namespace win32backend {

std::unique_ptr<ui::Peer> CreateControlPeer(ui::TControl&) {
  return nullptr;
}

std::unique_ptr<ui::Peer> CreateMenuPeer(ui::TPopupMenu&) {
  return nullptr;
}

}  // namespace win32backend
