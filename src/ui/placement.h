// SPDX-License-Identifier: MIT
// Where a top-level window may stand in the part of the desktop that the panels leave free.
#pragma once

#include "platform/window_manager.h"
#include "ui/form.h"

namespace ui {

// Moves the place so that the window stands wholly inside the area where it fits. A window
// taller than the area keeps its title bar reachable, on the area's top edge, and one wider
// than the area its close box, on the right edge; the rest hangs out below or to the left.
void KeepInside(TWindowPos& pos, const platform::Rect& area);

}  // namespace ui
