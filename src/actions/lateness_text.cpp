// SPDX-License-Identifier: MIT
#include "actions/lateness_text.h"

#include "ui/sysutils.h"

namespace actions {

namespace {

// Whole units, a half rounding up.
std::int64_t Rounded(std::int64_t value, std::int64_t unit) {
  // Half a unit is added before the integer division, so 1,500 ms at unit 1000 gives 2 and 1,499
  // ms gives 1.
  return (value + unit / 2) / unit;
}

std::string Span(const settings::Language& texts, std::int64_t ms) {
  // Each larger unit rounds the already rounded count: 59,500 ms becomes 60 s, which is not under
  // 60, so it shows as (60 + 30) / 60 = 1 minute.
  const std::int64_t seconds = Rounded(ms, 1000);
  if (seconds < 60) return std::to_string(seconds) + " " + texts.secondsShort.c_str();
  const std::int64_t minutes = Rounded(seconds, 60);
  if (minutes < 60) return std::to_string(minutes) + " " + texts.minutesShort.c_str();
  return std::to_string(Rounded(minutes, 60)) + " " + texts.hoursShort.c_str();
}

}  // namespace

std::string LatenessLine(const settings::Language& texts, const timemodel::Lateness& lateness) {
  if (!lateness.told()) return {};
  const char* line = lateness.slept ? texts.endedLateAsleep.c_str() : texts.endedLate.c_str();
  return ui::StringReplace(line, "{late}", Span(texts, lateness.lateMs));
}

}  // namespace actions
