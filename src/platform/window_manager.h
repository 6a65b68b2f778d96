// SPDX-License-Identifier: MIT
// Window-manager operations on top-level windows, addressed by handle.
#pragma once

#include <cstdint>

namespace platform {

using WindowHandle = std::intptr_t;

// The extra outer size that a window's frame adds around its client area.
struct FrameSize {
  int width = 0, height = 0;
};

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
};

// What the desktop lets a program do with its top-level windows. A Wayland compositor places
// every window itself and keeps none above the others on request; it may also ignore a
// window's constant opacity.
struct WindowAbilities {
  // The program chooses where its windows stand and can keep one on top of the others.
  bool place = true;
  // A window can be made see-through as a whole.
  bool translucent = true;
};

class WindowManager {
 public:
  virtual ~WindowManager() = default;
  // Keeps the window above every window that is not kept above, or lets it go back among
  // them. The window is neither moved, sized nor activated.
  virtual void setTopmost(WindowHandle window, bool topmost) = 0;
  // Gives the whole window a constant opacity: 255 is opaque, 0 invisible. A window once given
  // an opacity stays ready for another, so 255 afterwards is opaque, not "as before".
  virtual void setOpacity(WindowHandle window, std::uint8_t alpha) = 0;
  // The desktop area not covered by docked bars.
  virtual Rect workArea() = 0;
  // The frame of a fixed single border with its title bar, as the outer size exceeds the
  // client size; nothing for a borderless window.
  virtual FrameSize frameSize(bool framed) = 0;
  // Raises a shown window above the others and gives it the keyboard.
  virtual void setForegroundWindow(WindowHandle window) = 0;
  virtual WindowAbilities abilities() = 0;
};

}  // namespace platform
