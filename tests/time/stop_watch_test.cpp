// SPDX-License-Identifier: MIT
// The stop-watch model on the simulated platform's uptime.
#include "time/stop_watch.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "backends/sim/sim_platform.h"

namespace {

TEST(StopWatchModelTest, ElapsedRunsFromTheStartThroughSleepsAndStaysAtTheStop) {
  sim::SimPlatform sim;
  timemodel::StopWatch watch{sim};
  EXPECT_FALSE(watch.running());
  EXPECT_EQ(watch.elapsed(), 0);

  // From just before the 32-bit tick count wraps, through a sleep of an hour.
  sim.setUptime(4294967295 - 999);
  watch.start();
  EXPECT_TRUE(watch.running());
  EXPECT_EQ(watch.startedAt(), 4294967295 - 999);
  sim.advance(1500);
  EXPECT_EQ(watch.elapsed(), 1500);
  sim.stall(3600000);
  EXPECT_EQ(watch.elapsed(), 3601500);
  watch.stop();
  sim.advance(5000);
  watch.stop();
  EXPECT_FALSE(watch.running());
  EXPECT_EQ(watch.elapsed(), 3601500);

  // A start begins afresh, also while running; a span may pass the tick count's 49.7 days.
  watch.start();
  sim.advance(250);
  watch.start();
  sim.advance(4294967296 + 5);
  watch.stop();
  EXPECT_EQ(watch.elapsed(), 4294967301);
}

}  // namespace
