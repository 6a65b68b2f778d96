// SPDX-License-Identifier: MIT
#include "backends/qt/app_icon.h"

#include "backends/qt/pictures.h"

namespace qtbackend {

QIcon ApplicationIcon() {
  // The desktop picks the size it draws.
  QIcon icon;
  for (std::size_t i = 0; i < kIconImageCount; ++i) {
    const QPixmap pixmap = PngPixmap(kIconImages[i].png, kIconImages[i].length);
    if (!pixmap.isNull()) icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace qtbackend
