// SPDX-License-Identifier: MIT
// The countdown model on the simulated platform's clock: its seconds and its end, a pause, and
// an end that a sleep made late.
#include "time/countdown.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "backends/sim/sim_platform.h"
#include "time/sim_ticker.h"

namespace {

using State = timemodel::Countdown::State;

class CountdownModelTest : public ::testing::Test {
 protected:
  CountdownModelTest() {
    model.onSecond = [this] { seconds.push_back({sim.steadyMs(), model.secondsLeft()}); };
    model.onEnd = [this](const timemodel::Lateness& l) {
      ends.push_back({sim.steadyMs(), l.lateMs, l.slept});
    };
  }

  void Wait(double s) { sim.advance(static_cast<std::int64_t>(s * 1000)); }

  // Each second as it came: when, and the whole seconds left after it.
  struct Second {
    std::int64_t at, left;
    bool operator==(const Second&) const = default;
  };
  struct End {
    std::int64_t at, late;
    bool slept = false;
    bool operator==(const End&) const = default;
  };

  sim::SimPlatform sim;
  SimTicker secondsTicker{sim, platform::MissedTicks::EachInOrder, [this] { model.secondDue(); }};
  SimTicker endTicker{sim, platform::MissedTicks::EachInOrder, [this] { model.endDue(); }};
  timemodel::Countdown model{sim, secondsTicker, endTicker};
  std::vector<Second> seconds;
  std::vector<End> ends;
};

TEST_F(CountdownModelTest, ARunCountsItsSecondsAndEndsAtItsInstant) {
  EXPECT_THROW(model.start(0), std::invalid_argument);
  EXPECT_EQ(model.state(), State::idle);

  model.start(3000);
  EXPECT_EQ(model.state(), State::running);
  EXPECT_EQ(model.endsAt(), 3000);
  EXPECT_EQ(model.remaining(), 3000);
  EXPECT_EQ(model.secondsLeft(), 3);
  Wait(1.5);
  EXPECT_EQ(model.remaining(), 1500);
  EXPECT_EQ(seconds, (std::vector<Second>{{1000, 2}}));
  Wait(1.5);
  // The last second comes before the end at the same instant.
  EXPECT_EQ(seconds, (std::vector<Second>{{1000, 2}, {2000, 1}, {3000, 0}}));
  EXPECT_EQ(ends, (std::vector<End>{{3000, 0}}));
  EXPECT_EQ(model.state(), State::idle);
  EXPECT_EQ(model.endsAt(), std::nullopt);
  EXPECT_EQ(model.remaining(), 0);
  EXPECT_EQ(sim.runningTimers(), 0u);

  model.start(5000);
  Wait(2);
  model.stop();
  Wait(10);
  EXPECT_EQ(ends.size(), 1u) << "a stop is no end";
  EXPECT_EQ(model.remaining(), 0);
}

TEST_F(CountdownModelTest, APauseStopsTheTimeLeftAndTheResumeMovesTheEndByThePausesLength) {
  model.start(60000);
  Wait(10.5);
  model.pause();
  EXPECT_EQ(model.state(), State::paused);
  EXPECT_EQ(model.remaining(), 49500);
  EXPECT_EQ(model.endsAt(), std::nullopt);
  EXPECT_EQ(model.secondsLeft(), 50);
  Wait(20);
  model.pause();
  EXPECT_EQ(model.remaining(), 49500);
  EXPECT_EQ(seconds.size(), 10u);
  EXPECT_TRUE(ends.empty());

  model.resume();
  EXPECT_EQ(model.endsAt(), 60000 + 20000);
  EXPECT_EQ(model.remaining(), 49500);
  model.resume();
  EXPECT_EQ(model.endsAt(), 80000);
  // The seconds go on at whole seconds of the time left.
  Wait(0.499);
  EXPECT_EQ(seconds.size(), 10u);
  Wait(0.001);
  EXPECT_EQ(seconds.back(), (Second{31000, 49}));
  EXPECT_EQ(model.remaining(), 49000);
  Wait(48.999);
  EXPECT_TRUE(ends.empty());
  Wait(0.001);
  EXPECT_EQ(seconds.size(), 60u);
  EXPECT_EQ(seconds.back(), (Second{80000, 0}));
  EXPECT_EQ(ends, (std::vector<End>{{80000, 0}}));
}

// Seconds whose ticks were due when the pause came count at the pause, so that the seconds
// left agree with the time left after the resume.
TEST_F(CountdownModelTest, APauseAmongLateSecondsCountsThoseAlreadyPast) {
  model.start(60000);
  Wait(5);
  model.onSecond = [this] {
    seconds.push_back({sim.steadyMs(), model.secondsLeft()});
    if (model.state() == State::running) model.pause();
  };
  sim.stall(10000);
  EXPECT_EQ(model.remaining(), 45000);
  EXPECT_EQ(model.secondsLeft(), 45);
  EXPECT_EQ(seconds.size(), 15u);
  model.onSecond = [this] { seconds.push_back({sim.steadyMs(), model.secondsLeft()}); };
  model.resume();
  Wait(45);
  EXPECT_EQ(seconds.size(), 60u);
  EXPECT_EQ(seconds.back(), (Second{60000, 0}));
  EXPECT_EQ(ends, (std::vector<End>{{60000, 0}}));
}

// The machine sleeps (or the process is stopped) during a run: the seconds it missed all come
// at the wake-up, then the end if it fell due meanwhile, saying how late it is and whether the
// machine slept.
TEST_F(CountdownModelTest, AnEndAfterASleepComesAtTheWakeUpAndSaysHowLate) {
  struct Case {
    const char* what;
    bool asleep;
    std::int64_t sleepMs;
    End end;
  } cases[] = {
      {"asleep through the end", true, 100000, {105000, 45000, true}},
      {"stopped through the end", false, 100000, {105000, 45000, false}},
      {"asleep, waking before the end", true, 30000, {60000, 0, true}},
      {"asleep for less than a second", true, 999, {60000, 0, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::int64_t t0 = sim.steadyMs();
    seconds.clear();
    ends.clear();
    model.start(60000);
    Wait(5);
    if (c.asleep) {
      sim.sleep(c.sleepMs);
    } else {
      sim.stall(c.sleepMs);
    }
    EXPECT_EQ(seconds.size(),
              static_cast<std::size_t>(std::min<std::int64_t>(60, 5 + c.sleepMs / 1000)));
    Wait(60);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], (End{t0 + c.end.at, c.end.late, c.end.slept}));
    EXPECT_EQ(seconds.size(), 60u);
    EXPECT_EQ(seconds.back().left, 0);
    EXPECT_EQ(model.state(), State::idle);
  }
}

// A sleep while the run is paused is not the run's: only the spans it ran count.
TEST_F(CountdownModelTest, ASleepDuringAPauseIsNotTheRuns) {
  model.start(10000);
  Wait(2);
  model.pause();
  sim.sleep(60000);
  model.resume();
  sim.stall(20000);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].late, 12000);
  EXPECT_FALSE(ends[0].slept);
  model.start(10000);
  Wait(2);
  model.pause();
  model.resume();
  sim.sleep(20000);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_TRUE(ends[1].slept);
}

}  // namespace
