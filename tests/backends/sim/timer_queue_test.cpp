// SPDX-License-Identifier: MIT
// Deadline-based timers: ticks keep to t0 + n * interval however late they are delivered.
#include "backends/common/timer_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr auto kEachInOrder = platform::MissedTicks::EachInOrder;

TEST(TimerQueueTest, LateDeliveryDoesNotShiftLaterTicks) {
  backends::TimerQueue queue;
  std::vector<std::int64_t> seen;
  std::int64_t now = 0;
  queue.start(0, 1000, kEachInOrder, [&] { seen.push_back(now); });
  for (now = 1250; now <= 3000; now += 875) queue.fireDue(now);  // 1250, 2125, 3000
  EXPECT_EQ(seen, (std::vector<std::int64_t>{1250, 2125, 3000}));
  EXPECT_EQ(queue.nextDue(), 4000);
}

TEST(TimerQueueTest, MissedTicksOfAllTimersArriveInOrderOfTheirDueTimes) {
  backends::TimerQueue queue;
  std::vector<std::string> order;
  queue.start(0, 1000, kEachInOrder, [&] { order.push_back("second"); });
  queue.start(0, 2500, kEachInOrder, [&] { order.push_back("end"); });
  queue.fireDue(5000);  // as after a suspend of five seconds
  // At 5000 both are due: the timer started first goes first.
  EXPECT_EQ(order, (std::vector<std::string>{"second", "second", "end", "second", "second",
                                             "second", "end"}));
}

TEST(TimerQueueTest, TiesGoInOrderOfStartAndAStoppedTimerGetsNoDueTick) {
  backends::TimerQueue queue;
  std::vector<std::string> order;
  platform::TimerId tick = 0, end = 0;
  tick = queue.start(0, 1000, kEachInOrder, [&] { order.push_back("tick"); });
  end = queue.start(0, 3000, kEachInOrder, [&] {
    order.push_back("end");
    queue.stop(tick);
    queue.stop(end);
  });
  queue.fireDue(10000);
  EXPECT_EQ(order, (std::vector<std::string>{"tick", "tick", "tick", "end"}));
  EXPECT_EQ(queue.size(), 0u);
}

TEST(TimerQueueTest, AHandlerMayStopItsOwnTimer) {
  backends::TimerQueue queue;
  int ticks = 0;
  platform::TimerId id = 0;
  id = queue.start(0, 100, kEachInOrder, [&] {
    if (++ticks == 2) queue.stop(id);
  });
  queue.fireDue(1000);
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(queue.nextDue().has_value());
}

TEST(TimerQueueTest, ATimerTakesTheTicksMissedInAStallAsItsKindSays) {
  struct Case {
    platform::MissedTicks missed;
    int ticksAfterTheStall;
    std::int64_t nextDue;
  } cases[] = {
      // A counting timer gets all ten; the next is the eleventh.
      {platform::MissedTicks::EachInOrder, 10, 11000},
      // A display timer gets one for the gap, then keeps to its grid.
      {platform::MissedTicks::OneForAll, 1, 11000},
  };
  for (const Case& c : cases) {
    backends::TimerQueue queue;
    int ticks = 0;
    queue.start(0, 1000, c.missed, [&] { ++ticks; });
    queue.fireDue(10500);  // nothing was delivered for ten and a half seconds
    EXPECT_EQ(ticks, c.ticksAfterTheStall) << static_cast<int>(c.missed);
    EXPECT_EQ(queue.nextDue(), c.nextDue) << static_cast<int>(c.missed);
  }
}

// A timer that shows the present ticks with a counting timer of its interval, at the point of
// that timer's grid nearest its own next tick that is still ahead, so the two cost one wake-up
// a second; the counting timers keep their own grids.
TEST(TimerQueueTest, ADisplayTimerTicksOnTheGridOfACountingTimerOfItsInterval) {
  constexpr auto kOneForAll = platform::MissedTicks::OneForAll;
  struct Case {
    const char* name;
    std::int64_t displayStart, countingStart;
    std::int64_t firstDisplayTick;
  } cases[] = {
      {"a later counting timer, its nearer point ahead", 0, 400, 1400},
      {"a later counting timer, its nearer point behind", 0, 800, 1800},
      {"a display timer started later", 300, 0, 1000},
  };
  for (const Case& c : cases) {
    backends::TimerQueue queue;
    std::vector<std::pair<std::string, std::int64_t>> ticks;
    std::int64_t now = 0;
    auto startAt = [&](std::int64_t at, platform::MissedTicks missed, std::string name,
                       std::uint32_t interval) {
      queue.fireDue(now = at);
      queue.start(now, interval, missed, [&ticks, &now, name] { ticks.emplace_back(name, now); });
    };
    if (c.displayStart < c.countingStart) {
      startAt(c.displayStart, kOneForAll, "clock", 1000);
      startAt(c.countingStart, kEachInOrder, "tick", 1000);
    } else {
      startAt(c.countingStart, kEachInOrder, "tick", 1000);
      startAt(c.displayStart, kOneForAll, "clock", 1000);
    }
    startAt(now, kEachInOrder, "other interval", 700);
    while (now < 5000) queue.fireDue(now = *queue.nextDue());
    std::vector<std::int64_t> clock, tick, other;
    for (const auto& [name, at] : ticks) {
      (name == "clock" ? clock : name == "tick" ? tick : other).push_back(at);
    }
    ASSERT_FALSE(clock.empty()) << c.name;
    EXPECT_EQ(clock.front(), c.firstDisplayTick) << c.name;
    for (std::size_t i = 0; i < tick.size(); ++i) {
      EXPECT_EQ(tick[i], c.countingStart + 1000 * static_cast<std::int64_t>(i + 1)) << c.name;
    }
    for (std::int64_t at : clock) {
      EXPECT_NE(std::find(tick.begin(), tick.end(), at), tick.end()) << c.name << " " << at;
    }
    for (std::size_t i = 0; i < other.size(); ++i) {
      EXPECT_EQ(other[i],
                std::max(c.displayStart, c.countingStart) + 700 * static_cast<std::int64_t>(i + 1))
          << c.name;
    }
  }
}

TEST(TimerQueueTest, AZeroIntervalIsRefused) {
  backends::TimerQueue queue;
  EXPECT_THROW(queue.start(0, 0, kEachInOrder, [] {}), std::invalid_argument);
  EXPECT_EQ(queue.size(), 0u);
}

}  // namespace
