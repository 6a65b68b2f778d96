// SPDX-License-Identifier: MIT
// Conversions between text, numbers and times of day.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

#include "platform/environment.h"

namespace ui {

// Days since 30 Dec 1899; the fraction is the time of day.
using TDateTime = double;

using FormatArg = std::variant<long long, std::string>;

// printf-like formatting with %d, %s and %%.
std::string Format(const std::string& pattern, std::initializer_list<FormatArg> args);
std::string IntToStr(long long value);

// Decimal (or $/0x hexadecimal) text to a 32-bit integer. Leading blanks and a sign are
// allowed; anything else raises "'%s' is not a valid integer value".
int StrToInt(const std::string& text);
bool TryStrToInt(const std::string& text, int& value);

TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
struct TimeParts {
  int hour, minute, second, millisecond;
};
TimeParts DecodeTime(TDateTime time);

// H, H:M or H:M:S with one or two digits a field, blanks allowed around them, and AM/PM (or
// the locale's marks) right after the time or after one blank; with a mark the hour is 1 to
// 12. Other text raises "'%s' is not a valid time".
TDateTime StrToTime(const std::string& text, const platform::TimeFormats& formats);

// Formats the time of day by a picture such as "hh:nn:ss" or "hh:mm:ss AM/PM".
std::string FormatDateTime(const std::string& picture, TDateTime time,
                           const platform::TimeFormats& formats);
// The time of day in the user's long time format.
std::string TimeToStr(TDateTime time, const platform::TimeFormats& formats);

// A span of seconds as hours, minutes and seconds with every hour kept ("98:59:59").
std::string FormatDuration(std::uint32_t seconds);

// The text with every `from` replaced by `to`, left to right; a replacement is not searched
// again.
std::string StringReplace(const std::string& text, const std::string& from, const std::string& to);

// A caption without its accelerator marks: "&&" stands for "&", a lone "&" is dropped.
std::string WithoutAccelerators(const std::string& caption);

}  // namespace ui
