// SPDX-License-Identifier: MIT
// The width in pixels of a line of text in a font on the display, for the end-to-end scripts
// that check a window's title has room:
//   horalix_text_width FAMILY POINTS bold|normal TEXT
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s FAMILY POINTS bold|normal TEXT\n", argv[0]);
    return 2;
  }
  // The arguments are read before Qt takes out the ones it knows.
  const QString family = QString::fromLocal8Bit(argv[1]);
  const double points = std::atof(argv[2]);
  const bool bold = std::strcmp(argv[3], "bold") == 0;
  const QString text = QString::fromUtf8(argv[4]);
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  std::printf("%d\n", QFontMetrics(font).horizontalAdvance(text));
  return 0;
}
