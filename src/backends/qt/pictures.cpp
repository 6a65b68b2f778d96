// SPDX-License-Identifier: MIT
#include "backends/qt/pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace qtbackend {

namespace {

// A white disc with twelve ticks, a short hand fixed at twelve and a longer dark red hand turned
// minuteAngle degrees clockwise from twelve: 90 points it at three. Each save/restore pair leaves
// the caller's transform as it found it.
void DrawClockFace(QPainter& p, const QRectF& face, double minuteAngle) {
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(Qt::white);
  p.drawEllipse(face);
  const QPointF centre = face.center();
  const double r = face.width() / 2;
  p.save();
  p.translate(centre);
  for (int i = 0; i < 12; ++i) {
    p.drawLine(QPointF(0, -r * 0.78), QPointF(0, -r * 0.92));
    p.rotate(30);
  }
  // Restoring undoes the twelve 30-degree turns and the move to the centre, so the hands start
  // from the centre with no turn.
  p.restore();
  p.save();
  p.translate(centre);
  p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(0, 0), QPointF(0, -r * 0.45));
  p.rotate(minuteAngle);
  p.setPen(QPen(Qt::darkRed, 1.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(0, 0), QPointF(0, -r * 0.75));
  p.restore();
}

// Every size is a fraction of the picture's, so it draws at any size. The face takes 80% of the
// width from 18% down; the two grey rectangles above it are the crown.
void DrawStopwatch(QPainter& p, QSizeF s) {
  const double w = s.width(), h = s.height();
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(QColor(0x70, 0x70, 0x70));
  p.drawRect(QRectF(w * 0.42, h * 0.02, w * 0.16, h * 0.12));
  p.drawRect(QRectF(w * 0.47, h * 0.12, w * 0.06, h * 0.08));
  // At 32 by 32 the face is 25.6 wide, from x 3.2 and y 5.76; a minute hand at 60 degrees shows
  // ten past.
  DrawClockFace(p, QRectF(w * 0.1, h * 0.18, w * 0.8, h * 0.8), 60);
}

void DrawOptions(QPainter& p, QSizeF s) {
  const double w = s.width(), h = s.height();
  // A small window in its bar form: title strip, black bar and a stop box.
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(0xE0, 0xE0, 0xE0));
  p.drawRect(QRectF(w * 0.05, h * 0.25, w * 0.9, h * 0.5));
  p.setBrush(QColor(0x00, 0x00, 0x80));
  p.drawRect(QRectF(w * 0.05, h * 0.25, w * 0.9, h * 0.14));
  p.setBrush(Qt::black);
  p.drawRect(QRectF(w * 0.12, h * 0.48, w * 0.45, h * 0.16));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(w * 0.72, h * 0.46, w * 0.16, h * 0.2));
}

// The about box's banner: the product's name beside a clock face on a dark band.
void DrawBanner(QPainter& p, QSizeF s) {
  const double w = s.width(), h = s.height();
  // The band runs from left to right along the x axis only.
  QLinearGradient band(0, 0, w, 0);
  band.setColorAt(0, QColor(0x10, 0x20, 0x50));
  band.setColorAt(1, QColor(0x30, 0x70, 0xA0));
  p.fillRect(QRectF(0, 0, w, h), band);
  // At a height of 60 the clock is 46.8 square and runs from x 8.4 to 55.2. The text starts at h *
  // 1.1, that is x 66, just past the clock.
  const double side = h * 0.78;
  DrawClockFace(p, QRectF(h * 0.14, (h - side) / 2, side, side), 120);
  // Where the family is not installed, the style hint lets Qt fall back to a sans-serif face.
  QFont name("Verdana");
  name.setStyleHint(QFont::SansSerif);
  name.setPixelSize(static_cast<int>(h * 0.4));
  name.setBold(true);
  p.setFont(name);
  p.setPen(Qt::white);
  // The name sits at the bottom of the upper 68% of the band; the second line starts at 70%, just
  // below it.
  const QRectF text(h * 1.1, 0, w - h * 1.1, h * 0.68);
  p.drawText(text, Qt::AlignLeft | Qt::AlignBottom, "Horalix");
  QFont line = name;
  line.setBold(false);
  line.setPixelSize(static_cast<int>(h * 0.17));
  p.setFont(line);
  p.setPen(QColor(0xD0, 0xE0, 0xF0));
  p.drawText(QRectF(h * 1.1, h * 0.7, w - h * 1.1, h * 0.3), Qt::AlignLeft | Qt::AlignTop,
             "desktop time utility");
}

}  // namespace

extern const unsigned char kSetupBannerPng[];
extern const std::size_t kSetupBannerPngSize;

// fromRawData does not copy, so the bytes must live until read() returns. An image that cannot be
// read gives a null pixmap.
QPixmap PngPixmap(const unsigned char* data, std::size_t size) {
  QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

QPixmap BuiltInPicture(const std::string& name, QSize size) {
  // The setup's banner is a stored PNG stretched to exactly the given size, whatever its own
  // proportions.
  if (name == "setupbanner") {
    return PngPixmap(kSetupBannerPng, kSetupBannerPngSize)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  if (name == "stopwatch") {
    DrawStopwatch(painter, size);
  } else if (name == "options") {
    DrawOptions(painter, size);
  } else if (name == "about") {
    DrawBanner(painter, size);
  } else {
    // A face 90% of the shorter side, centred: 40 by 30 gives a side of 27 at (6.5, 1.5), with its
    // hand at three.
    const double side = std::min(size.width(), size.height()) * 0.9;
    DrawClockFace(painter,
                  QRectF((size.width() - side) / 2, (size.height() - side) / 2, side, side), 90);
  }
  return pixmap;
}

}  // namespace qtbackend
