// SPDX-License-Identifier: MIT
// The application's icon, built into the program at every size it ships.
#pragma once

#include <QIcon>
#include <cstddef>

namespace qtbackend {

// One size of the icon as a PNG file's bytes.
struct IconImage {
  int size;
  const unsigned char* png;
  std::size_t length;
};
extern const IconImage kIconImages[];
extern const std::size_t kIconImageCount;

// The icon of every window, made once and kept by the application. It carries the sizes a
// desktop draws a window's icon at, up to 128 pixels: each one is sent to the X server with
// every window, and the 256-pixel image serves the installed icon theme alone.
QIcon ApplicationIcon();

}  // namespace qtbackend
