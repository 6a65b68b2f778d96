// SPDX-License-Identifier: MIT
// The application's icon, built into the program at every size it ships.
#pragma once

#include <QIcon>
#include <cstddef>
#include <cstdint>

namespace qtbackend {

// One size of the icon as a PNG file's bytes, for the icon theme.
struct IconImage {
  int size;
  const unsigned char* png;
  std::size_t length;
};
extern const IconImage kIconImages[];
extern const std::size_t kIconImageCount;

// One size of the window icon as premultiplied ARGB pixels, line by line.
struct IconPixels {
  int size;
  const std::uint32_t* argb;
};
extern const IconPixels kIconPixels[];
extern const std::size_t kIconPixelsCount;

// The icon of every window, made once and kept by the application. It carries the sizes a
// panel or a task bar draws a window's icon at, up to 64 pixels: each one is converted and
// sent to the X server with every window (twice as Qt makes it), some 35 KB up to 64 pixels
// against 100 KB up to 128. Where larger icons are drawn (a task switcher), the desktops take
// the installed icon theme's sizes up to 256 and the scalable one, through the desktop entry
// the window is matched with. Its pixmaps share the program's constant pixels: nothing is
// decoded or copied.
QIcon ApplicationIcon();

}  // namespace qtbackend
