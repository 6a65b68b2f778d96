// SPDX-License-Identifier: MIT
// The timers of a user-interface thread's event loop on a deadline queue: what a backend's
// timer service shares, whatever wakes its loop when the earliest deadline comes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "backends/common/timer_queue.h"
#include "platform/timers.h"

namespace backends {

class LoopTimers {
 public:
  // `now` reads the steady clock in milliseconds; `rearm` points the backend's one wake-up at
  // nextDue(), and runs after every change of the deadlines and before every handler (so a
  // handler that opens a modal loop leaves the other timers ticking there).
  LoopTimers(std::function<std::int64_t()> now, std::function<void()> rearm);

  // A zero interval throws std::invalid_argument.
  platform::TimerId start(std::uint32_t intervalMs, platform::MissedTicks missed,
                          std::function<void()> onTick);
  void stop(platform::TimerId id);
  // Runs every tick due now, then rearms.
  void fireDue();
  std::optional<std::int64_t> nextDue() const { return queue_.nextDue(); }

 private:
  struct Timer;
  void deliver(const std::shared_ptr<Timer>& timer);

  std::function<std::int64_t()> now_;
  std::function<void()> rearm_;
  TimerQueue queue_;
  std::map<platform::TimerId, std::shared_ptr<Timer>> timers_;
};

}  // namespace backends
