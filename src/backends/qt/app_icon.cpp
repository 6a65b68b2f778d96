// SPDX-License-Identifier: MIT
#include "backends/qt/app_icon.h"

#include <QGuiApplication>

#include "backends/qt/pictures.h"

namespace qtbackend {

namespace {
constexpr int kLargestWindowIcon = 128;
}  // namespace

QIcon ApplicationIcon() {
  QIcon icon = QGuiApplication::windowIcon();
  if (!icon.isNull()) return icon;
  // The desktop picks the size it draws.
  for (std::size_t i = 0; i < kIconImageCount; ++i) {
    if (kIconImages[i].size > kLargestWindowIcon) continue;
    const QPixmap pixmap = PngPixmap(kIconImages[i].png, kIconImages[i].length);
    if (!pixmap.isNull()) icon.addPixmap(pixmap);
  }
  QGuiApplication::setWindowIcon(icon);
  return icon;
}

}  // namespace qtbackend
