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

// Orders the windows of the container's windowed children by the model's Tab path (the dialog
// manager moves the focus in the windows' order); `nested` does the same inside each child.
void ApplyTabOrder(const ui::TControl& container, bool nested);

}  // namespace win32backend
