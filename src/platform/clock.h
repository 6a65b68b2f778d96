// SPDX-License-Identifier: MIT
// Wall clock and tick counts.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// A local calendar time with milliseconds.
struct LocalTime {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// Called on the user-interface thread only, like every port unless it says otherwise.
class Clock {
 public:
  virtual ~Clock() = default;
  // Local date and time of day.
  virtual LocalTime localTime() = 0;
  // Milliseconds since the system started, wrapping at 2^32 like the classic tick count.
  virtual std::uint32_t tickCount() = 0;
  // Milliseconds since the system started, in 64 bits so that it never wraps; tickCount() is
  // its low 32 bits.
  virtual std::int64_t uptimeMs() = 0;
  // Milliseconds on a clock that keeps running while the machine sleeps; never wraps.
  virtual std::int64_t steadyMs() = 0;
  // Milliseconds on a clock that stands still while the machine sleeps (a stopped process's
  // time runs on); never wraps. Where the system cannot tell, the steady clock.
  virtual std::int64_t awakeMs() = 0;
  // The one handler told, on the user-interface thread, that the local time of day jumped:
  // the clock was set (by hand or by time synchronisation) or the local offset from UTC
  // changed (daylight saving time). Replaces the previous handler; an empty one clears it.
  virtual void setWallClockChangedHandler(std::function<void()> handler) = 0;
  // Blocks the calling thread for the span: for a command-line run, which has no event loop.
  virtual void sleepFor(std::uint32_t ms) = 0;
};

}  // namespace platform
