// SPDX-License-Identifier: MIT
// Timers of the Windows backend: their grid, the ticks missed while the machine slept, and
// ticks inside the loops of modal windows.
#include "backends/win32/timer_service.h"

#include <gtest/gtest.h>

#include <atomic>
#include <ostream>

#include "backends/win32/event_loop.h"

namespace win32backend {
namespace {

// Pumps the thread's messages for a while: what a running program does between events.
void PumpFor(int ms) {
  const std::int64_t end = SteadyNowMs() + ms;
  Win32EventLoop loop;
  while (SteadyNowMs() < end) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    loop.processMessages();
  }
}

void Resume(const Win32TimerService& timers) {
  SendMessageW(timers.window(), WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
}

struct MissedCase {
  platform::MissedTicks missed;
  int ticksAtResume;
};

std::ostream& operator<<(std::ostream& out, const MissedCase& c) {
  return out << (c.missed == platform::MissedTicks::EachInOrder ? "EachInOrder" : "OneForAll");
}

class Win32TimerResumeTest : public testing::TestWithParam<MissedCase> {};

// The clock jumps as over a sleep of the machine, while the timer thread still waits out
// the time it had before: the resume notice brings the missed ticks, and the grid stays.
TEST_P(Win32TimerResumeTest, ResumeDeliversTheMissedTicksAndKeepsTheGrid) {
  std::atomic<std::int64_t> now{0};
  Win32TimerService timers([&now] { return now.load(); });
  int ticks = 0;
  timers.startTimer(1000, GetParam().missed, [&] { ++ticks; });

  now = 3500;
  Resume(timers);
  EXPECT_EQ(ticks, GetParam().ticksAtResume);

  now = 3999;
  Resume(timers);
  EXPECT_EQ(ticks, GetParam().ticksAtResume);
  now = 4000;
  Resume(timers);
  EXPECT_EQ(ticks, GetParam().ticksAtResume + 1);
}

INSTANTIATE_TEST_SUITE_P(EachMissedTicksRule, Win32TimerResumeTest,
                         testing::Values(MissedCase{platform::MissedTicks::EachInOrder, 3},
                                         MissedCase{platform::MissedTicks::OneForAll, 1}));

TEST(Win32TimerServiceTest, TicksArriveOnTheirGridWhileANestedLoopRuns) {
  Win32TimerService timers;
  Win32EventLoop loop;
  const std::int64_t start = SteadyNowMs();
  std::vector<std::int64_t> arrivals;
  platform::TimerId id{};
  id = timers.startTimer(15, platform::MissedTicks::EachInOrder, [&] {
    arrivals.push_back(SteadyNowMs() - start);
    // On a busy machine several ticks fall due at once and come one after another before
    // the loop returns: the timer stops with the fourth.
    if (arrivals.size() == 4) {
      timers.stopTimer(id);
      loop.quitNested();
    }
  });
  // A safety net, far beyond the expected end.
  const platform::TimerId guard =
      timers.startTimer(2000, platform::MissedTicks::OneForAll, [&] { loop.quitNested(); });
  loop.runNested();
  timers.stopTimer(id);
  timers.stopTimer(guard);
  ASSERT_EQ(arrivals.size(), 4u);
  for (std::size_t i = 0; i < arrivals.size(); ++i) {
    EXPECT_GE(arrivals[i], static_cast<std::int64_t>(15 * (i + 1))) << "tick " << i + 1;
  }
}

TEST(Win32TimerServiceTest, AStoppedTimerNeverTicksAgainNotEvenATickAlreadyDue) {
  Win32TimerService timers;
  int ticks = 0;
  const platform::TimerId id =
      timers.startTimer(10, platform::MissedTicks::EachInOrder, [&] { ++ticks; });
  // Busy for several intervals: ticks fall due and the wake-up is posted meanwhile.
  Sleep(60);
  timers.stopTimer(id);
  PumpFor(60);
  EXPECT_EQ(ticks, 0);
}

TEST(Win32TimerServiceTest, ATimerStartedWithAZeroIntervalIsRefused) {
  Win32TimerService timers;
  EXPECT_THROW(timers.startTimer(0, platform::MissedTicks::EachInOrder, [] {}),
               std::invalid_argument);
}

}  // namespace
}  // namespace win32backend
