// SPDX-License-Identifier: MIT
// Timers on the user-interface thread that keep to their deadlines: one timerfd on the boot
// clock, always armed for the earliest due tick of a deadline queue.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "backends/common/loop_timers.h"
#include "platform/timers.h"

class QSocketNotifier;

namespace qtbackend {

// Milliseconds on CLOCK_BOOTTIME: monotonic, and it keeps counting while the machine sleeps.
std::int64_t BootTimeMs();
// Milliseconds on CLOCK_MONOTONIC, which stands still while the machine is suspended.
std::int64_t MonotonicMs();

// Needs a running QCoreApplication on the calling thread; ticks arrive on that thread.
class TimerfdTimerService : public platform::TimerService {
 public:
  TimerfdTimerService();
  ~TimerfdTimerService() override;
  TimerfdTimerService(const TimerfdTimerService&) = delete;
  TimerfdTimerService& operator=(const TimerfdTimerService&) = delete;

  platform::TimerId startTimer(std::uint32_t intervalMs, platform::MissedTicks missed,
                               std::function<void()> onTick) override;
  void stopTimer(platform::TimerId id) override;

 private:
  void onExpired();
  // Points the timerfd at the queue's earliest deadline, or disarms it.
  void arm();

  int fd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  backends::LoopTimers timers_{BootTimeMs, [this] { arm(); }};
};

}  // namespace qtbackend
