// SPDX-License-Identifier: MIT
// Native Windows controls for the controls and popup menus of the widget model.
#pragma once

#include <memory>

#include "ui/control.h"
#include "ui/menus.h"
#include "ui/peer.h"

namespace win32backend {

// A peer whose window is a child of the window that holds the control's parent
// (ContainerOf(parent)); nullptr when the parent has no Win32 peer.
std::unique_ptr<ui::Peer> CreateControlPeer(ui::TControl& control);
// A peer that shows the popup menu where the model asks (a MenuPeer); nullptr for none.
std::unique_ptr<ui::Peer> CreateMenuPeer(ui::TPopupMenu& menu);

}  // namespace win32backend
