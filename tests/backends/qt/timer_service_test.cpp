// SPDX-License-Identifier: MIT
// The timerfd timer service on the real event loop. Each test runs the loop for a few tens of
// milliseconds and asserts only what a slow machine cannot break: order, deadlines never
// anticipated, and which ticks happen at all.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <string>
#include <vector>

#include "backends/qt/timerfd_timer_service.h"

namespace {

using qtbackend::BootTimeMs;
constexpr auto kEachInOrder = platform::MissedTicks::EachInOrder;

struct Tick {
  std::string timer;
  int n;
  std::int64_t at;
};

class TimerServiceTest : public ::testing::Test {
 protected:
  // Runs the event loop until the predicate holds, or for at most a second.
  template <class Pred>
  void RunUntil(Pred done) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (done() || BootTimeMs() - started_ > 1000) loop.quit();
    });
    poll.start(1);
    loop.exec();
  }

  platform::TimerId Start(const std::string& name, std::uint32_t interval) {
    auto count = std::make_shared<int>(0);
    return service.startTimer(interval, kEachInOrder, [this, name, count] {
      ticks.push_back({name, ++*count, BootTimeMs()});
    });
  }

  int CountOf(const std::string& name) const {
    int n = 0;
    for (const Tick& t : ticks) n += t.timer == name;
    return n;
  }

  qtbackend::TimerfdTimerService service;
  std::vector<Tick> ticks;
  std::int64_t started_ = BootTimeMs();
};

TEST_F(TimerServiceTest, TicksArriveInDeadlineOrderAndNeverEarly) {
  const std::int64_t t0 = BootTimeMs();
  Start("a", 20);
  Start("b", 30);
  RunUntil([&] { return CountOf("b") >= 3; });

  ASSERT_GE(CountOf("a"), 4);
  ASSERT_GE(CountOf("b"), 3);
  // Due times 20 a, 30 b, 40 a, 60 a, 60 b, 80 a, 90 b...: a tie goes to the earlier start.
  auto due = [](const Tick& t) { return t.n * (t.timer == "a" ? 20 : 30); };
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    EXPECT_GE(ticks[i].at, t0 + due(ticks[i])) << ticks[i].timer << ticks[i].n;
    if (i > 0) {
      const bool ordered = due(ticks[i - 1]) < due(ticks[i]) ||
                           (due(ticks[i - 1]) == due(ticks[i]) && ticks[i - 1].timer == "a");
      EXPECT_TRUE(ordered) << ticks[i - 1].timer << ticks[i - 1].n << " before " << ticks[i].timer
                           << ticks[i].n;
    }
  }
}

TEST_F(TimerServiceTest, StoppedTimerGetsNoTickEvenOneAlreadyDue) {
  platform::TimerId victim = 0;
  int stopperTicks = 0;
  // Both are due at 20 ms; the first started runs first and stops the other.
  service.startTimer(20, kEachInOrder, [&] {
    if (++stopperTicks == 1) service.stopTimer(victim);
  });
  victim = Start("victim", 20);
  RunUntil([&] { return stopperTicks >= 3; });
  EXPECT_EQ(CountOf("victim"), 0);
}

TEST_F(TimerServiceTest, TimerStoppedInItsOwnTickTicksNoMore) {
  platform::TimerId self = 0;
  int n = 0;
  self = service.startTimer(5, kEachInOrder, [&] {
    if (++n == 3) service.stopTimer(self);
  });
  Start("witness", 40);
  RunUntil([&] { return CountOf("witness") >= 1; });
  EXPECT_EQ(n, 3);
}

TEST_F(TimerServiceTest, ABusyHandlerDelaysButDropsNoTick) {
  const std::int64_t t0 = BootTimeMs();
  int n = 0;
  std::vector<std::int64_t> arrivals;
  service.startTimer(10, kEachInOrder, [&] {
    arrivals.push_back(BootTimeMs());
    // The first tick keeps the thread for 35 ms: ticks 2 to 4 fall due meanwhile.
    if (++n == 1) {
      const std::int64_t until = BootTimeMs() + 35;
      while (BootTimeMs() < until) {
      }
    }
  });
  RunUntil([&] { return n >= 6; });
  ASSERT_GE(arrivals.size(), 6u);
  for (std::size_t i = 0; i < arrivals.size(); ++i) {
    EXPECT_GE(arrivals[i], t0 + 10 * static_cast<std::int64_t>(i + 1)) << "tick " << i + 1;
  }
}

TEST_F(TimerServiceTest, NestedLoopInAHandlerKeepsOtherTimersTicking) {
  int depth = 0, maxDepth = 0, modalTicks = 0;
  int otherTicksInsideModal = -1;
  // A tick handler that opens a modal loop for 60 ms, as a message box would.
  service.startTimer(10, kEachInOrder, [&] {
    maxDepth = std::max(maxDepth, ++depth);
    if (modalTicks++ == 0) {
      const int before = CountOf("other");
      QEventLoop modal;
      QTimer::singleShot(60, &modal, &QEventLoop::quit);
      modal.exec();
      otherTicksInsideModal = CountOf("other") - before;
    }
    --depth;
  });
  Start("other", 15);
  RunUntil([&] { return modalTicks >= 4; });

  EXPECT_GE(otherTicksInsideModal, 2) << "the other timer stalled inside the nested loop";
  EXPECT_EQ(maxDepth, 1) << "a handler ran again while it was still running";
  EXPECT_GE(modalTicks, 4) << "the ticks that fell due inside the loop were lost";
}

TEST_F(TimerServiceTest, ADisplayTimerWhoseHandlerWaitsGetsOneTickForTheTicksItMissed) {
  int ticks = 0;
  int ticksBeforeTheLoopResumed = -1;
  service.startTimer(10, platform::MissedTicks::OneForAll, [&] {
    if (++ticks != 1) return;
    // A modal loop of 60 ms, as a message box would keep it: ticks fall due meanwhile.
    QEventLoop modal;
    QTimer::singleShot(60, &modal, &QEventLoop::quit);
    modal.exec();
    // Runs once the tick handling that follows this handler has given the loop back.
    QTimer::singleShot(0, [&] { ticksBeforeTheLoopResumed = ticks; });
  });
  RunUntil([&] { return ticksBeforeTheLoopResumed >= 0; });
  EXPECT_EQ(ticksBeforeTheLoopResumed, 2) << "the missed ticks came one by one";
}

}  // namespace
