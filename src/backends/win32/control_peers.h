// SPDX-License-Identifier: MIT
// Native Windows controls for the controls and popup menus of the widget model.
#pragma once

#include <windows.h>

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

// Stacks the windows of the container's children as the class library stacks its controls:
// the drawn ones (labels, pictures, bevels, gauges) under the windowed ones, and within each
// kind a later control over an earlier one it overlaps; `nested` does the same inside each
// child. The Tab key's path is the model's (see MoveFocusByKey), not the windows' order.
void ApplyStacking(const ui::TControl& container, bool nested);

// The control whose window is `window` or holds it (a combo box's field); nullptr for none.
ui::TControl* ControlOfWindow(HWND window);

}  // namespace win32backend
