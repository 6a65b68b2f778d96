// SPDX-License-Identifier: MIT
#include "backends/qt/locale_time_format.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "ui/sysutils.h"

namespace {

struct FormatCase {
  friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << '"' << c.strftime << '"'; }
  const char* strftime;
  const char* picture;
  const char* at130509;  // 13:05:09 formatted by the picture
};

class PictureFromStrftimeTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(PictureFromStrftimeTest, ConvertsAndFormatsLikeTheCLibrary) {
  const FormatCase& c = GetParam();
  const std::string picture = qtbackend::PictureFromStrftime(c.strftime);
  EXPECT_EQ(picture, c.picture);
  platform::TimeFormats formats;
  formats.longTimeFormat = picture;
  EXPECT_EQ(ui::TimeToStr(ui::EncodeTime(13, 5, 9, 0), formats), c.at130509);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, PictureFromStrftimeTest,
    ::testing::Values(
        FormatCase{"%H:%M:%S", "hh:nn:ss", "13:05:09"}, FormatCase{"%T", "hh:nn:ss", "13:05:09"},
        FormatCase{"%R", "hh:nn", "13:05"}, FormatCase{"%k:%M:%S", "h:nn:ss", "13:05:09"},
        FormatCase{"%-H.%M", "h.nn", "13.05"}, FormatCase{"%OH:%OM:%OS", "hh:nn:ss", "13:05:09"},
        FormatCase{"%I:%M:%S %p", "hh:nn:ss ampm", "01:05:09 PM"},
        FormatCase{"%l:%M:%S %p", "h:nn:ss ampm", "1:05:09 PM"},
        FormatCase{"%r", "hh:nn:ss ampm", "01:05:09 PM"},
        // A 12-hour field without a mark still reads as a 12-hour clock.
        FormatCase{"%I:%M", "hh:nn ampm", "01:05 PM"},
        // Zones are dropped with the blank before them.
        FormatCase{"%H:%M:%S %Z", "hh:nn:ss", "13:05:09"},
        FormatCase{"%I:%M:%S %p %z", "hh:nn:ss ampm", "01:05:09 PM"},
        // Literal letters are quoted so they are not read as fields.
        FormatCase{"%Hh%M", "hh\"h\"nn", "13h05"},
        FormatCase{"%H時%M分%S秒", "hh\"時\"nn\"分\"ss\"秒\"", "13時05分09秒"},
        FormatCase{"%p %I시 %M분 %S초", "ampm hh\"시 \"nn\"분 \"ss\"초\"", "PM 01시 05분 09초"},
        FormatCase{"%H%%", "hh%", "13%"},
        // Quote characters are literal text too.
        FormatCase{"%H'%M", "hh\"'\"nn", "13'05"},
        FormatCase{"%H\"%M'", "hh'\"'nn\"'\"", "13\"05'"},
        FormatCase{"%Hh'\"%M", "hh'h'\"'\"'\"'nn", "13h'\"05"},
        // Fields of one letter side by side stay apart.
        FormatCase{"%M%M%S", "nn\"\"nnss", "050509"}));

TEST(LocaleTimeFormatsTest, CLocaleGivesTwentyFourHoursAndDefaultMarks) {
  const char* saved = std::getenv("LC_ALL");
  const std::string restore = saved ? saved : "";
  setenv("LC_ALL", "C", 1);
  const platform::TimeFormats formats = qtbackend::LocaleTimeFormats();
  if (saved) {
    setenv("LC_ALL", restore.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
  EXPECT_EQ(formats.longTimeFormat, "hh:nn:ss");
  EXPECT_EQ(formats.timeAMString, "AM");
  EXPECT_EQ(formats.timePMString, "PM");
}

}  // namespace
