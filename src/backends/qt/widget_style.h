// SPDX-License-Identifier: MIT
// Fonts and colours of the widget model on Qt widgets.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <string>

#include "ui/control.h"

namespace qtbackend {

// The model's colours are 0x00BBGGRR; the system colours follow the application's palette,
// in the given state of a widget.
QColor ColorOf(ui::TColor color, QPalette::ColorGroup group = QPalette::Active);
// The named family at the pixel height, or a sans font where the family is missing.
QFont FontOf(const ui::TFont& font);
// The control's font and text colour, and its own background where it has one.
void ApplyFontAndColor(QWidget& widget, const ui::TControl& control, bool fillBackground);
// The mouse cursor over the widget.
void ApplyCursor(QWidget& widget, ui::TCursor cursor);
// A caption without its accelerator marks: "&&" stands for "&", a lone "&" is dropped.
QString WithoutAccelerators(const std::string& caption);
QString ToQt(const std::string& text);
std::string FromQt(const QString& text);

}  // namespace qtbackend
