// SPDX-License-Identifier: MIT
// Renders the pictures the windows show into the 24-bit bitmaps of the Windows resources:
//   render_pictures OUTPUT_FOLDER
// The part of a picture that is transparent becomes the key colour magenta; edges that are
// partly transparent are blended over the button face the pictures stand on.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "backends/qt/pictures.h"

namespace {

struct Picture {
  const char* name;
  int width;
  int height;
};

// The pictures by name at the sizes the layouts give them.
constexpr Picture kPictures[] = {
    {"options", 32, 32},
    {"stopwatch", 32, 32},
    {"about", 232, 65},
    {"setupbanner", 137, 345},
};

constexpr QRgb kKey = qRgb(255, 0, 255);
constexpr QRgb kButtonFace = qRgb(240, 240, 240);

void PutLittleEndian(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// A bottom-up BI_RGB bitmap of three bytes a pixel, rows padded to four bytes.
bool WriteBmp(const QImage& image, const std::string& path) {
  const int rowBytes = (image.width() * 3 + 3) & ~3;
  const std::uint32_t pixelBytes = static_cast<std::uint32_t>(rowBytes * image.height());
  std::vector<unsigned char> out;
  out.push_back('B');
  out.push_back('M');
  PutLittleEndian(out, 14 + 40 + pixelBytes, 4);
  PutLittleEndian(out, 0, 4);
  PutLittleEndian(out, 14 + 40, 4);
  PutLittleEndian(out, 40, 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(image.width()), 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(image.height()), 4);
  PutLittleEndian(out, 1, 2);
  PutLittleEndian(out, 24, 2);
  PutLittleEndian(out, 0, 4);
  PutLittleEndian(out, pixelBytes, 4);
  PutLittleEndian(out, 2835, 4);
  PutLittleEndian(out, 2835, 4);
  PutLittleEndian(out, 0, 4);
  PutLittleEndian(out, 0, 4);
  for (int y = image.height() - 1; y >= 0; --y) {
    int written = 0;
    for (int x = 0; x < image.width(); ++x, written += 3) {
      const QRgb pixel = image.pixel(x, y);
      out.push_back(static_cast<unsigned char>(qBlue(pixel)));
      out.push_back(static_cast<unsigned char>(qGreen(pixel)));
      out.push_back(static_cast<unsigned char>(qRed(pixel)));
    }
    for (; written < rowBytes; ++written) out.push_back(0);
  }
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

QImage Flatten(const QImage& picture) {
  QImage rgba = picture.convertToFormat(QImage::Format_ARGB32);
  QImage flat(rgba.size(), QImage::Format_RGB32);
  for (int y = 0; y < rgba.height(); ++y) {
    for (int x = 0; x < rgba.width(); ++x) {
      const QRgb p = rgba.pixel(x, y);
      const int a = qAlpha(p);
      if (a == 0) {
        flat.setPixel(x, y, kKey);
        continue;
      }
      const auto blend = [a](int over, int under) { return (over * a + under * (255 - a)) / 255; };
      QRgb pixel = qRgb(blend(qRed(p), qRed(kButtonFace)), blend(qGreen(p), qGreen(kButtonFace)),
                        blend(qBlue(p), qBlue(kButtonFace)));
      // A drawn pixel never takes the key colour.
      if (pixel == kKey) pixel = qRgb(254, 0, 254);
      flat.setPixel(x, y, pixel);
    }
  }
  return flat;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_pictures OUTPUT_FOLDER\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const std::string folder = argv[1];
  for (const Picture& p : kPictures) {
    const QPixmap pixmap = qtbackend::BuiltInPicture(p.name, QSize(p.width, p.height));
    const std::string path = folder + "/" + p.name + ".bmp";
    if (!WriteBmp(Flatten(pixmap.toImage()), path)) {
      std::fprintf(stderr, "render_pictures: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
