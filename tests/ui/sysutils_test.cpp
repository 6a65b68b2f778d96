// SPDX-License-Identifier: MIT
// Conversions between text, numbers and times of day.
#include "ui/sysutils.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "ui/exception.h"

namespace {

// Leading blanks, a sign, and '$' or '0x' for hexadecimal are taken across the whole range of int;
// the lowest value is written as -2147483647 - 1 because 2147483648 is no int literal.
TEST(StrToIntTest, AcceptsWhatTheClassLibraryAccepts) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"0", 0},
               {"05", 5},
               {"99", 99},
               {"  7", 7},
               {"-12", -12},
               {"+3", 3},
               {"$1F", 31},
               {"0x10", 16},
               {"2147483647", 2147483647},
               {"-2147483648", -2147483647 - 1}};
  for (const Case& c : cases) EXPECT_EQ(ui::StrToInt(c.text), c.value) << c.text;
}

// A trailing blank, a lone or doubled sign, a decimal point, one past the largest int and a digit
// from outside ASCII are refused, and the message quotes the text exactly, even when it is empty.
TEST(StrToIntTest, RefusesOtherTextWithTheFieldTextInTheMessage) {
  for (const char* text : {"", " ", "1a", "7 ", "-", "1.5", "2147483648", "--1", "١"}) {
    try {
      ui::StrToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const ui::Exception& e) {
      EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid integer value");
    }
  }
}

// Both use AM, PM and ':'; the first member is the picture TimeToStr follows, 24-hour here and
// with the half of the day in TwelveHour.
platform::TimeFormats TwentyFourHour() {
  return {"hh:nn:ss", "AM", "PM", ':'};
}
platform::TimeFormats TwelveHour() {
  return {"h:nn:ss ampm", "AM", "PM", ':'};
}

// Even under a 24-hour picture the AM/PM suffix is read in either case, with or without a space;
// 12 AM is hour 0, fields take one or two digits, blanks may surround colons and ends, and a lone
// hour is a whole time.
TEST(StrToTimeTest, ReadsHourMinuteSecondWithOptionalHalfOfDay) {
  struct Case {
    const char* text;
    int h, m, s;
  } cases[] = {{"7", 7, 0, 0},         {"7:05", 7, 5, 0},      {"23:59:59", 23, 59, 59},
               {"12:00 AM", 0, 0, 0},  {"12:00PM", 12, 0, 0},  {"1:30:15 pm", 13, 30, 15},
               {"07:5:09", 7, 5, 9},   {" 9 : 41 ", 9, 41, 0}, {"11am", 11, 0, 0},
               {"3:04 PM ", 15, 4, 0}, {"1 am", 1, 0, 0},      {"12:59:59 PM", 12, 59, 59}};
  for (const Case& c : cases) {
    ui::TimeParts t = ui::DecodeTime(ui::StrToTime(c.text, TwentyFourHour()));
    EXPECT_EQ(t.hour, c.h) << c.text;
    EXPECT_EQ(t.minute, c.m) << c.text;
    EXPECT_EQ(t.second, c.s) << c.text;
  }
}

// The time of day of any date: the fraction of the day, rounded to the nearest millisecond
// with halves up, on both sides of the epoch, far from it, and on a half millisecond and next
// to it (2^-11 of a day is 42187.5 ms exactly; 0x1.8daea1d7f4cf6p-28 of a day is
// 0.49999999999999994 ms, which rounds down: adding a half and truncating, as some C
// libraries' llround does, would give 1).
TEST(DecodeTimeTest, RoundsTheFractionOfTheDayToTheNearestMillisecond) {
  // Just below and just above this half the result rounds to 187 and 188 ms; a negative time uses
  // the size of its fraction, so -(45000 + half) reads like half.
  const double half = 0x1p-11;
  struct Case {
    double time;
    std::array<int, 4> parts;
  } cases[] = {{0.0, {0, 0, 0, 0}},
               {0.5, {12, 0, 0, 0}},
               {-0.5, {12, 0, 0, 0}},
               {45000.75, {18, 0, 0, 0}},
               {half, {0, 0, 42, 188}},
               {std::nextafter(half, 0.0), {0, 0, 42, 187}},
               {std::nextafter(half, 1.0), {0, 0, 42, 188}},
               {-(45000 + half), {0, 0, 42, 188}},
               {0.99999999, {23, 59, 59, 999}},
               {0.9999999999, {0, 0, 0, 0}},
               {0x1.8daea1d7f4cf6p-28, {0, 0, 0, 0}},
               {0x1p61, {0, 0, 0, 0}},
               {0x1p62, {0, 0, 0, 0}},
               {-1e300, {0, 0, 0, 0}}};
  // 0.9999999999 of a day rounds to a whole day and wraps to midnight, not 24:00, and numbers too
  // large to hold a fraction give midnight; comparing one array shows all four parts of a failure.
  for (const Case& c : cases) {
    const ui::TimeParts p = ui::DecodeTime(c.time);
    EXPECT_EQ((std::array<int, 4>{p.hour, p.minute, p.second, p.millisecond}), c.parts)
        << std::hexfloat << c.time;
  }
}

// Refused: a field out of range, hour 0 or 13 with a half of the day, a third digit, a fourth or
// empty field, the half of the day before the time or after two blanks, a fraction of a second,
// and text after the time.
TEST(StrToTimeTest, RefusesTextThatIsNoTimeOfDay) {
  for (const char* text :
       {"",        "24:00",   "7:60",      "7:00:60",  "13 PM",     "7:",    "x",
        "7:00 XM", "1:2:3:4", "0:30:00AM", "00 PM",    "007:30",    "7:030", "7:00:000",
        "AM 7:30", "PM 3:04", "PM7",       "7:00  PM", "7:00:00.5", "7 PM 8"}) {
    try {
      ui::StrToTime(text, TwentyFourHour());
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const ui::Exception& e) {
      EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid time");
    }
  }
}

// In the picture hh pads the hour and h does not, mm after hh means minutes like nn, zzz gives
// milliseconds, AM/PM or am/pm makes a 12-hour clock with midnight as 12, and quoted text is
// copied.
TEST(FormatTimeTest, FollowsThePictureAndTheUsersTimeFormat) {
  const ui::TDateTime morning = ui::EncodeTime(0, 0, 59, 0);
  const ui::TDateTime evening = ui::EncodeTime(21, 7, 3, 250);
  struct Case {
    const char* picture;
    ui::TDateTime time;
    const char* text;
  } cases[] = {
      {"hh:mm:ss AM/PM", morning, "12:00:59 AM"}, {"hh:mm:ss AM/PM", evening, "09:07:03 PM"},
      {"h:nn:ss", evening, "21:07:03"},           {"hh:nn:ss.zzz", evening, "21:07:03.250"},
      {"h:nn am/pm", evening, "9:07 pm"},         {"'at' h:nn", morning, "at 0:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::FormatDateTime(c.picture, c.time, TwentyFourHour()), c.text) << c.picture;
  }
  EXPECT_EQ(ui::TimeToStr(morning, TwentyFourHour()), "00:00:59");
  EXPECT_EQ(ui::TimeToStr(morning, TwelveHour()), "12:00:59 AM");
  EXPECT_EQ(ui::TimeToStr(evening, {"hh.nn.ss", "", "", '.'}), "21.07.03");
}

// Where tt names the long format itself it shows hour, minutes and seconds instead of expanding
// again, and t shows hour and minutes.
TEST(FormatTimeTest, ALongTimeFormatThatNamesItselfShowsThePlainTimeThere) {
  const ui::TDateTime evening = ui::EncodeTime(21, 7, 3, 0);
  const platform::TimeFormats selfNamed{"tt 'at' t", "AM", "PM", ':'};
  EXPECT_EQ(ui::TimeToStr(evening, selfNamed), "21:07:03 at 21:07");
  EXPECT_EQ(ui::FormatDateTime("tt", evening, selfNamed), "21:07:03 at 21:07");
}

// Hours are neither wrapped at a day nor padded: 356399 s is 98 h 59 min 59 s.
TEST(FormatTimeTest, DurationsKeepEveryHour) {
  EXPECT_EQ(ui::FormatDuration(59), "0:00:59");
  EXPECT_EQ(ui::FormatDuration(86399), "23:59:59");
  EXPECT_EQ(ui::FormatDuration(356399), "98:59:59");
}

}  // namespace
