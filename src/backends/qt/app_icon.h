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

QIcon ApplicationIcon();

}  // namespace qtbackend
