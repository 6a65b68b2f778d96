// SPDX-License-Identifier: MIT
#include "backends/win32/control_style.h"

#include <map>
#include <tuple>

#include "backends/win32/dpi.h"
#include "backends/win32/text.h"

namespace win32backend {

namespace {

// A set high byte marks a system colour.
constexpr ui::TColor kSystemColor = 0xFF000000u;

int SystemColorIndex(ui::TColor color) {
  // The low byte is the system colour index: 0xFF000005 gives 5.
  return static_cast<int>(color & 0xFFu);
}

}  // namespace

COLORREF ColorRefOf(ui::TColor color) {
  if (color & kSystemColor) return GetSysColor(SystemColorIndex(color));
  // A plain colour keeps its low three bytes: 0x00336699 gives 0x336699.
  return static_cast<COLORREF>(color & 0xFFFFFF);
}

HBRUSH BrushOf(ui::TColor color) {
  if (color & kSystemColor) return GetSysColorBrush(SystemColorIndex(color));
  // One brush is made per distinct plain colour at first use and never deleted. System colours use
  // the system's brushes.
  static std::map<ui::TColor, HBRUSH> brushes;
  HBRUSH& brush = brushes[color];
  if (!brush) brush = CreateSolidBrush(ColorRefOf(color));
  return brush;
}

HFONT FontOf(const ui::TFont& font) {
  using Key = std::tuple<std::string, int, bool, bool>;
  static std::map<Key, HFONT> fonts;
  // The key leaves out the font's colour, which is set on each DC instead. A new entry starts
  // null, so a failed CreateFontIndirectW is tried again on the next call.
  HFONT& handle = fonts[Key{font.Name, font.PixelHeight, font.Bold, font.Underline}];
  if (handle) return handle;
  LOGFONTW face{};
  // An empty name or the class library's default face takes the system message font, keeping its
  // height unless PixelHeight is positive.
  if (font.Name == "MS Sans Serif" || font.Name.empty()) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
      face = metrics.lfMessageFont;
    }
  } else {
    // Cut to LF_FACESIZE-1 characters so the zeroed array keeps its terminator.
    const std::wstring name = ToWide(font.Name).substr(0, LF_FACESIZE - 1);
    name.copy(face.lfFaceName, name.size());
    face.lfCharSet = DEFAULT_CHARSET;
    face.lfQuality = DEFAULT_QUALITY;
    face.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  }
  // A negative height asks for the character's own height, as the model's pixel height is.
  if (font.PixelHeight > 0) face.lfHeight = -ToDevice(font.PixelHeight);
  face.lfWidth = 0;
  face.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
  face.lfUnderline = font.Underline ? TRUE : FALSE;
  handle = CreateFontIndirectW(&face);
  return handle;
}

HBITMAP PictureOf(const std::string& name) {
  static std::map<std::string, HBITMAP> pictures;
  const auto found = pictures.find(name);
  if (found != pictures.end()) return found->second;
  HBITMAP bitmap = nullptr;
  if (!name.empty()) {
    bitmap = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), ToWide(name).c_str(),
                                             IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  }
  // Every name is stored, including an empty or missing one, so a missing resource is looked up
  // once and then gives nullptr.
  pictures.emplace(name, bitmap);
  return bitmap;
}

}  // namespace win32backend
