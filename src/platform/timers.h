// Periodic timers delivered on the user-interface thread.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

using TimerId = std::uint64_t;

class TimerService {
 public:
  virtual ~TimerService() = default;
  // Starts a periodic timer. Tick n is due at start + n * intervalMs on the steady clock;
  // a late tick does not move the ones after it.
  virtual TimerId startTimer(std::uint32_t intervalMs, std::function<void()> onTick) = 0;
  // Stops a timer; no tick of it runs afterwards, not even one already due.
  virtual void stopTimer(TimerId id) = 0;
};

}  // namespace platform
