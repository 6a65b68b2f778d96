// Qt widgets for the forms and controls of the widget model.
#pragma once

#include "backends/qt/window_manager.h"
#include "platform/peers.h"

namespace qtbackend {

class QtPeerFactory : public platform::PeerFactory {
 public:
  explicit QtPeerFactory(QtWindowManager& windows) : windows_(windows) {}
  std::unique_ptr<platform::Peer> createFormPeer(ui::TForm& form) override;
  // Every control kind has a widget; a control whose parent has none gets no peer.
  std::unique_ptr<platform::Peer> createControlPeer(ui::TControl& control) override;

 private:
  QtWindowManager& windows_;
};

}  // namespace qtbackend
