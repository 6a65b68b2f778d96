// SPDX-License-Identifier: MIT
// The application's icon, built into the program at every size it ships.
#pragma once

#include <QIcon>
#include <cstddef>
#include <cstdint>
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
// desktop draws a window's icon at, up to 128 pixels: each one is sent to the X server with
// every window, and the 256-pixel image serves the installed icon theme alone. Its pixmaps
// share the program's constant pixels: nothing is decoded or copied.
QIcon ApplicationIcon();

}  // namespace qtbackend
