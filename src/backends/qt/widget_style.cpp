// SPDX-License-Identifier: MIT
#include "backends/qt/widget_style.h"

#include <QApplication>
#include <QPalette>

#include "ui/sysutils.h"

namespace qtbackend {

namespace {
constexpr QPalette::ColorGroup kColorGroups[] = {QPalette::Active, QPalette::Inactive,
                                                 QPalette::Disabled};
}  // namespace

QColor ColorOf(ui::TColor color, QPalette::ColorGroup group) {
  const QPalette palette = QApplication::palette();
  if (color == ui::clBtnFace) return palette.color(group, QPalette::Button);
  if (color == ui::clWindow) return palette.color(group, QPalette::Base);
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
  // The model's text colour is that of an enabled control: a disabled one keeps the style's
  // greyed text, whatever its colour, so that it looks disabled.
  const QColor text = ColorOf(control.Font().Color);
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      palette.setColor(group, role, text);
    }
  }
  // Controls keep the style's own faces unless the model gives them a colour of their own; a
  // system colour takes the style's face of each state.
  const bool ownColor = control.Color() != ui::clBtnFace;
  if (ownColor || fillBackground) {
    for (auto group : kColorGroups) {
      const QColor back = ColorOf(control.Color(), group);
      palette.setColor(group, QPalette::Window, back);
      if (ownColor) {
        palette.setColor(group, QPalette::Base, back);
        palette.setColor(group, QPalette::Button, back);
      }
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
  return ToQt(ui::WithoutAccelerators(caption));
}

QString ToQt(const std::string& text) {
  return QString::fromStdString(text);
}

std::string FromQt(const QString& text) {
  return text.toStdString();
}

}  // namespace qtbackend
