// SPDX-License-Identifier: MIT
#include "backends/win32/peer_factory.h"

#include "backends/win32/control_peers.h"
#include "backends/win32/form_peer.h"

namespace win32backend {

// Forms get a Win32FormPeer directly. Controls and popup menus go to CreateControlPeer and
// CreateMenuPeer, which pick the peer for each kind.
std::unique_ptr<ui::Peer> Win32PeerFactory::createFormPeer(ui::TForm& form) {
  return std::make_unique<Win32FormPeer>(form);
}

std::unique_ptr<ui::Peer> Win32PeerFactory::createControlPeer(ui::TControl& control) {
  return CreateControlPeer(control);
}

std::unique_ptr<ui::Peer> Win32PeerFactory::createMenuPeer(ui::TPopupMenu& menu) {
  return CreateMenuPeer(menu);
}

}  // namespace win32backend
