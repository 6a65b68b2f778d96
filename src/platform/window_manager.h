// SPDX-License-Identifier: MIT
// Window-manager operations on top-level windows, addressed by handle.
#pragma once

#include <cstdint>

namespace platform {

using WindowHandle = std::intptr_t;

constexpr int kGwlExStyle = -20;
constexpr std::uint32_t kWsExLayered = 0x80000;
constexpr std::uint32_t kLwaAlpha = 2;
constexpr WindowHandle kHwndTopmost = -1;
constexpr WindowHandle kHwndNoTopmost = -2;
constexpr unsigned kSwpNoSize = 0x01;
constexpr unsigned kSwpNoMove = 0x02;
constexpr unsigned kSwpNoActivate = 0x10;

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
  virtual std::uint32_t getWindowLong(WindowHandle window, int index) = 0;
  virtual void setWindowLong(WindowHandle window, int index, std::uint32_t value) = 0;
  // Constant alpha of a layered window (flags kLwaAlpha); 255 is opaque.
  virtual void setLayeredWindowAttributes(WindowHandle window, std::uint32_t colorKey,
                                          std::uint8_t alpha, std::uint32_t flags) = 0;
  // Only the z-order part is used here: insertAfter kHwndTopmost or kHwndNoTopmost.
  virtual void setWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int cx,
                            int cy, unsigned flags) = 0;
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
