// SPDX-License-Identifier: MIT
// The main window's sizes, which its making, the modes and the countdown share.
#pragma once

namespace app {

// The client area the window is made with: the mode list and one mode's group box.
inline constexpr int kClientWidth = 242;
inline constexpr int kClientHeight = 122;
// The window's outer height with the settings panel closed: that client area in the classic
// frame. Choosing a mode or closing the panel brings the window back to it, and so does a
// countdown's end.
inline constexpr int kClosedHeight = 147;

}  // namespace app
