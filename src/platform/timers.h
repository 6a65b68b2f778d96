// SPDX-License-Identifier: MIT
// Periodic timers delivered on the user-interface thread.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

using TimerId = std::uint64_t;

// What a timer does with ticks that fell due while the machine slept or the thread was busy.
enum class MissedTicks {
  // Every missed tick arrives, in order: for timers that count their ticks.
  EachInOrder,
  // One tick stands for the whole gap, and the ticks after it keep to the timer's grid: for
  // timers that show the present.
  OneForAll,
};

class TimerService {
 public:
  virtual ~TimerService() = default;
  // Starts a periodic timer. Tick n is due at start + n * intervalMs on the steady clock;
  // a late tick does not move the ones after it. A zero interval throws
  // std::invalid_argument.
  virtual TimerId startTimer(std::uint32_t intervalMs, MissedTicks missed,
                             std::function<void()> onTick) = 0;
  // Stops a timer; no tick of it runs afterwards, not even one already due.
  virtual void stopTimer(TimerId id) = 0;
};

}  // namespace platform
