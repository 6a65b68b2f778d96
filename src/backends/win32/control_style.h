// SPDX-License-Identifier: MIT
// The widget model's fonts, colours and pictures as GDI objects, shared by every window.
#pragma once

#include <windows.h>

#include <string>

#include "ui/control.h"

namespace win32backend {

// The model's colours are 0x00BBGGRR, as COLORREF; a system colour (high byte set, the
// system's colour index in the low byte) follows the system.
COLORREF ColorRefOf(ui::TColor color);
// A solid brush of the colour, kept for the life of the program.
HBRUSH BrushOf(ui::TColor color);
// The font at its pixel height scaled to the system DPI, one per distinct font. "MS Sans Serif",
// the class library's default face, stands for the system's message font.
HFONT FontOf(const ui::TFont& font);

// The colour that marks the transparent part of a picture.
constexpr COLORREF kPictureKeyColor = RGB(255, 0, 255);
// The picture of the name among the executable's bitmap resources; nullptr when there is none.
// Kept for the life of the program.
HBITMAP PictureOf(const std::string& name);

}  // namespace win32backend
