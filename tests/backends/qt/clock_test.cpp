// SPDX-License-Identifier: MIT
// The Linux clock: the time since the system started is the boot clock, sleep included, and
// the tick count is its low 32 bits; the awake clock leaves the sleeps out.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>

#include "qt_fixture.h"

namespace {

std::int64_t ClockMs(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

std::int64_t BootClockMs() {
  return ClockMs(CLOCK_BOOTTIME);
}

using QtClockTest = QtAppTest;

TEST_F(QtClockTest, UptimeIsTheBootClockInMillisecondsAndTheTickCountItsLowBits) {
  platform::Clock& clock = platform.ports().clock;
  const std::int64_t before = BootClockMs();
  const std::int64_t uptime = clock.uptimeMs();
  const std::uint32_t ticks = clock.tickCount();
  const std::int64_t after = BootClockMs();
  EXPECT_GE(uptime, before);
  EXPECT_LE(uptime, after);
  // Unsigned difference: right even if the tick count wrapped between the two readings.
  EXPECT_LE(ticks - static_cast<std::uint32_t>(uptime), static_cast<std::uint32_t>(after - uptime));
}

// The awake clock is the one that stands still in a suspend: the monotonic clock, never ahead of
// the boot clock.
TEST_F(QtClockTest, TheAwakeClockIsTheMonotonicClock) {
  platform::Clock& clock = platform.ports().clock;
  const std::int64_t before = ClockMs(CLOCK_MONOTONIC);
  const std::int64_t awake = clock.awakeMs();
  const std::int64_t after = ClockMs(CLOCK_MONOTONIC);
  EXPECT_GE(awake, before);
  EXPECT_LE(awake, after);
  EXPECT_LE(clock.awakeMs(), clock.steadyMs());
}

}  // namespace
