// SPDX-License-Identifier: MIT
// Reading a countdown's duration from text, as typed into the duration box or given on the
// command line: "90" (seconds), "90s", "25m", "1h30m", "1:30" (minutes and seconds), "1:30:00",
// "1.5h", "5 minutes", "1 час", "1小时30分钟", with blanks between the parts or none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "settings/languages/language.h"

namespace countdown {

// The longest countdown: its length in milliseconds stays within 31 bits, as the run's timer
// takes it.
inline constexpr std::int32_t kMaxDurationSeconds = 2147483;

struct DurationReading {
  // Whole seconds, from 1 to kMaxDurationSeconds; none when the text is no such duration.
  std::optional<std::int64_t> seconds;
  // Why not, in the language given, naming the text.
  std::string error;
};

// The units may be written in any of the interface languages, in full or short, whatever the
// language shown; a fraction takes a point or a comma. Parts go from the larger unit to the
// smaller, each once; a number without a unit is seconds when it stands alone, and the next smaller
// unit after another part ("1h30" is 1 h 30 min). With colons, the parts after the first are below
// 60. A total that is no whole number of seconds is refused.
// Lower case for ASCII, the Cyrillic capitals and the other capitals the units' words use;
// other letters stand as they are.
std::string Lowered(const std::string& text);

DurationReading ReadDuration(const std::string& text, const settings::Language& texts);

}  // namespace countdown
