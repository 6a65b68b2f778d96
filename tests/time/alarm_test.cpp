// SPDX-License-Identifier: MIT
// The alarm model on the simulated platform's clocks: the instant it fires and the time left,
// for today or tomorrow, and again after the wall clock changed.
#include "time/alarm.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "backends/sim/sim_platform.h"
#include "time/sim_ticker.h"

namespace {

constexpr std::int64_t TimeOfDay(int h, int m, int s) {
  return ((h * 60LL + m) * 60 + s) * 1000;
}

class AlarmModelTest : public ::testing::Test {
 protected:
  AlarmModelTest() {
    sim.setWallClockChangedHandler([this] { alarm.wallClockChanged(); });
  }
  ~AlarmModelTest() override { sim.setWallClockChangedHandler({}); }

  void SetClock(int h, int m, int s, int ms = 0) { sim.setLocalTime({2026, 12, 16, h, m, s, ms}); }
  void Wait(std::int64_t ms) { sim.advance(ms); }
  std::int64_t Now() { return sim.steadyMs(); }

  sim::SimPlatform sim;
  // Like the alarm component's timer: one late tick stands for all the seconds it missed.
  SimTicker ticker{sim, platform::MissedTicks::OneForAll, [this] {
                     alarm.secondDue();
                     if (alarm.secondsLeft() > 0) return;
                     firedAt.push_back(Now());
                     lateness.push_back(alarm.lateness());
                     alarm.disarm();
                   }};
  timemodel::Alarm alarm{sim, ticker};
  // When the count reached zero, on the steady clock, and how late that was.
  std::vector<std::int64_t> firedAt;
  std::vector<timemodel::Lateness> lateness;
};

// The alarm fires a whole number of seconds after it was armed: the seconds to its time of day
// today, or tomorrow once that time has come, the fraction of a second dropped.
TEST_F(AlarmModelTest, ItFiresAtItsNextInstantAndTellsTheTimeLeftUntilThen) {
  struct Case {
    int h, m, s, ms;
    std::int64_t timeOfDay;
    std::int64_t firesAfterMs;
  } cases[] = {
      {10, 0, 0, 0, TimeOfDay(10, 0, 30), 30000},     {9, 59, 58, 300, TimeOfDay(10, 0, 0), 1000},
      {9, 59, 59, 800, TimeOfDay(10, 0, 0), 1000},    {10, 0, 0, 0, TimeOfDay(10, 0, 0), 86400000},
      {22, 15, 30, 0, TimeOfDay(22, 0, 0), 85470000}, {8, 0, 0, 0, TimeOfDay(7, 30, 0), 84600000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firesAfterMs);
    firedAt.clear();
    SetClock(c.h, c.m, c.s, c.ms);
    const std::int64_t armedAt = Now();
    alarm.arm(c.timeOfDay);
    EXPECT_TRUE(alarm.armed());
    EXPECT_EQ(alarm.timeOfDay(), c.timeOfDay);
    EXPECT_EQ(alarm.firesAt(), armedAt + c.firesAfterMs);
    EXPECT_EQ(alarm.remaining(), c.firesAfterMs);
    Wait(250);
    EXPECT_EQ(alarm.remaining(), c.firesAfterMs - 250);
    Wait(c.firesAfterMs - 251);
    EXPECT_TRUE(firedAt.empty());
    Wait(1);
    EXPECT_EQ(firedAt, (std::vector<std::int64_t>{armedAt + c.firesAfterMs}));
    EXPECT_FALSE(alarm.armed());
    EXPECT_EQ(alarm.firesAt(), std::nullopt);
    EXPECT_EQ(alarm.remaining(), 0);
  }
}

// Set by hand, by time synchronisation or by daylight saving time: the wall clock's new time
// decides when the alarm's time of day comes.
TEST_F(AlarmModelTest, AChangeOfTheWallClockArmsItAgainForItsTimeOfDay) {
  struct Case {
    const char* step;
    int h, m, s;
    std::int64_t firesAfterChangeMs;
  } cases[] = {
      {"forward", 10, 0, 50, 10000}, {"back", 9, 0, 10, 3650000}, {"none", 10, 0, 10, 50000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    firedAt.clear();
    SetClock(10, 0, 0);
    alarm.arm(TimeOfDay(10, 1, 0));
    Wait(10500);
    EXPECT_EQ(alarm.remaining(), 49500);
    const std::int64_t changedAt = Now();
    SetClock(c.h, c.m, c.s);
    EXPECT_EQ(alarm.timeOfDay(), TimeOfDay(10, 1, 0));
    EXPECT_EQ(alarm.firesAt(), changedAt + c.firesAfterChangeMs);
    EXPECT_EQ(alarm.remaining(), c.firesAfterChangeMs);
    Wait(c.firesAfterChangeMs);
    EXPECT_EQ(firedAt, (std::vector<std::int64_t>{changedAt + c.firesAfterChangeMs}));
  }

  firedAt.clear();
  SetClock(10, 0, 0);
  alarm.arm(TimeOfDay(10, 1, 0));
  Wait(3000);
  alarm.disarm();
  SetClock(10, 0, 59);
  EXPECT_FALSE(alarm.armed()) << "a disarmed alarm stays disarmed";
  EXPECT_EQ(alarm.secondsLeft(), 57) << "and keeps its count";
  Wait(5000);
  EXPECT_TRUE(firedAt.empty());
}

// An alarm that fires after the machine slept through its time says how late it is and that
// the machine slept; a process that was stopped is late without a sleep; the clock set right
// after a wake-up keeps the sleep measured so far.
TEST_F(AlarmModelTest, AnAlarmFiredLateSaysHowLateAndWhetherTheMachineSlept) {
  for (bool asleep : {true, false}) {
    SCOPED_TRACE(asleep ? "asleep" : "stopped");
    lateness.clear();
    SetClock(10, 0, 0);
    alarm.arm(TimeOfDay(10, 0, 30));
    if (asleep) {
      sim.sleep(100000);
    } else {
      sim.stall(100000);
    }
    ASSERT_EQ(lateness.size(), 1u);
    EXPECT_EQ(lateness[0].lateMs, 70000);
    EXPECT_EQ(lateness[0].slept, asleep);
  }

  lateness.clear();
  SetClock(12, 0, 0);
  alarm.arm(TimeOfDay(12, 0, 30));
  sim.sleep(10000);
  SetClock(12, 0, 12);
  sim.stall(23000);
  ASSERT_EQ(lateness.size(), 1u);
  EXPECT_EQ(lateness[0].lateMs, 5000);
  EXPECT_TRUE(lateness[0].slept);
}

}  // namespace
