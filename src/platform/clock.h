// Wall clock and tick counts.
#pragma once

#include <cstdint>

namespace platform {

// A local calendar time with milliseconds.
struct LocalTime {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Local date and time of day.
  virtual LocalTime localTime() = 0;
  // Milliseconds since the system started, wrapping at 2^32 like the classic tick count.
  virtual std::uint32_t tickCount() = 0;
  // Milliseconds on a clock that keeps running while the machine sleeps; never wraps.
  virtual std::int64_t steadyMs() = 0;
};

}  // namespace platform
