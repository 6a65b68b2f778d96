// SPDX-License-Identifier: MIT
#include "ui/placement.h"

namespace ui {

void KeepInside(TWindowPos& pos, const platform::Rect& area) {
  if (pos.x < area.left) pos.x = area.left;
  if (pos.x + pos.cx > area.right) pos.x = area.right - pos.cx;
  // Bottom before top: where both cannot hold, the top wins and the title bar stays on the
  // screen, however tall the scale makes the window.
  if (pos.y + pos.cy > area.bottom) pos.y = area.bottom - pos.cy;
  if (pos.y < area.top) pos.y = area.top;
}

}  // namespace ui
