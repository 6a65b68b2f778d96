// SPDX-License-Identifier: MIT
#include "backends/qt/app_icon.h"

#include <QPixmap>

namespace qtbackend {

QIcon ApplicationIcon() {
  // PNG alone, which Qt reads without an image plugin; the desktop picks the size it draws.
  QIcon icon;
  for (std::size_t i = 0; i < kIconImageCount; ++i) {
    QPixmap pixmap;
    if (pixmap.loadFromData(kIconImages[i].png, static_cast<uint>(kIconImages[i].length), "PNG")) {
      icon.addPixmap(pixmap);
    }
  }
  return icon;
}

}  // namespace qtbackend
