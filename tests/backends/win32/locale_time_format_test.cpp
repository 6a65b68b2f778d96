// SPDX-License-Identifier: MIT
// The Windows locale's time pictures in the widget layer's notation.
#include "backends/win32/locale_time_format.h"

#include <gtest/gtest.h>

namespace win32backend {
namespace {

TEST(Win32TimeFormatTest, WindowsTimePicturesBecomeTheClassicNotation) {
  const struct {
    const char* windows;
    const char* classic;
  } cases[] = {
      {"HH:mm:ss", "hh:nn:ss"},             // 24 hours, as in most of Europe
      {"h:mm:ss tt", "h:nn:ss ampm"},       // 12 hours with the marker, as in the United States
      {"tt hh:mm:ss", "ampm hh:nn:ss"},     // the marker first, as in Korean
      {"H.mm.ss", "h.nn.ss"},               // another separator
      {"hh:mm", "hh:nn ampm"},              // 12 hours without a marker: the marker is added
      {"HH'h'mm", "hh\"h\"nn"},             // quoted literal letters stay literal
      {"HH 'o''clock'", "hh \"o'clock\""},  // a doubled quote inside a literal is one quote
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PictureFromWindowsTimeFormat(c.windows), c.classic) << c.windows;
  }
}

}  // namespace
}  // namespace win32backend
