// SPDX-License-Identifier: MIT
#include "backends/qt/widget_style.h"

#include <QApplication>
#include <QPalette>

namespace qtbackend {

QColor ColorOf(ui::TColor color) {
  const QPalette palette = QApplication::palette();
  if (color == ui::clBtnFace) return palette.color(QPalette::Button);
  if (color == ui::clWindow) return palette.color(QPalette::Base);
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

QFont FontOf(const ui::TFont& font) {
  QFont f(ToQt(font.Name));
  f.setStyleHint(QFont::SansSerif);
  if (font.PixelHeight > 0) f.setPixelSize(font.PixelHeight);
  f.setBold(font.Bold);
  f.setUnderline(font.Underline);
  return f;
}

void ApplyFontAndColor(QWidget& widget, const ui::TControl& control, bool fillBackground) {
  widget.setFont(FontOf(control.Font()));
  QPalette palette = widget.palette();
  const QColor text = ColorOf(control.Font().Color);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, text);
  }
  // Controls keep the style's own faces unless the model gives them a colour of their own.
  const bool ownColor = control.Color() != ui::clBtnFace;
  if (ownColor || fillBackground) {
    const QColor back = ColorOf(control.Color());
    palette.setColor(QPalette::Window, back);
    if (ownColor) {
      palette.setColor(QPalette::Base, back);
      palette.setColor(QPalette::Button, back);
    }
  }
  widget.setPalette(palette);
  widget.setAutoFillBackground(fillBackground);
}

void ApplyCursor(QWidget& widget, ui::TCursor cursor) {
  if (cursor == ui::TCursor::crHandPoint) {
    widget.setCursor(Qt::PointingHandCursor);
  } else {
    widget.unsetCursor();
  }
}

QString WithoutAccelerators(const std::string& caption) {
  const QString in = ToQt(caption);
  QString out;
  for (qsizetype i = 0; i < in.size(); ++i) {
    // The character after a mark stands as it is, so "&&" gives one "&".
    if (in[i] == u'&' && ++i == in.size()) break;
    out += in[i];
  }
  return out;
}

QString ToQt(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace qtbackend
