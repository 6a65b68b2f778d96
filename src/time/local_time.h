// SPDX-License-Identifier: MIT
// Calendar arithmetic on local dates and times.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/clock.h"

namespace timemodel {

// The local date and time `ms` milliseconds after `t` on the calendar, a day counted as 24
// hours whatever a change to or from summer time does to it.
inline platform::LocalTime AddMs(const platform::LocalTime& t, std::int64_t ms) {
  using namespace std::chrono;
  constexpr std::int64_t kDayMs = 86400000;
  std::int64_t ofDay =
      ((t.hour * std::int64_t{60} + t.minute) * 60 + t.second) * 1000 + t.millisecond + ms;
  std::int64_t dayShift = ofDay / kDayMs;
  ofDay %= kDayMs;
  if (ofDay < 0) {
    ofDay += kDayMs;
    --dayShift;
  }
  const year_month_day date(sys_days(year{t.year} / t.month / t.day) + days{dayShift});
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(ofDay / 3600000),
          static_cast<int>(ofDay / 60000 % 60),
          static_cast<int>(ofDay / 1000 % 60),
          static_cast<int>(ofDay % 1000)};
}

}  // namespace timemodel
