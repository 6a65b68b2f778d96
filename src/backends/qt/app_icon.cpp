// SPDX-License-Identifier: MIT
#include "backends/qt/app_icon.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

namespace qtbackend {

QIcon ApplicationIcon() {
  // Once set by an earlier call, the icon is handed back as it is, so its pixmaps are built only
  // once.
  QIcon icon = QGuiApplication::windowIcon();
  if (!icon.isNull()) return icon;
  // The desktop picks the size it draws.
  for (std::size_t i = 0; i < kIconPixelsCount; ++i) {
    const int size = kIconPixels[i].size;
    // Each line holds size pixels of 4 bytes: a 16-pixel image has 64-byte lines.
    const QImage image(reinterpret_cast<const uchar*>(kIconPixels[i].argb), size, size, size * 4,
                       QImage::Format_ARGB32_Premultiplied);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  QGuiApplication::setWindowIcon(icon);
  return icon;
}

}  // namespace qtbackend
