#include "backends/common/timer_queue.h"

namespace backends {

platform::TimerId TimerQueue::start(std::int64_t nowMs, std::uint32_t intervalMs,
                                    std::function<void()> onTick) {
  platform::TimerId id = nextId_++;
  timers_.emplace(id, Entry{nowMs + intervalMs, intervalMs, std::move(onTick)});
  return id;
}

void TimerQueue::stop(platform::TimerId id) {
  timers_.erase(id);
}

std::optional<std::int64_t> TimerQueue::nextDue() const {
  std::optional<std::int64_t> best;
  for (const auto& [id, e] : timers_) {
    if (!best || e.due < *best) best = e.due;
  }
  return best;
}

void TimerQueue::fireDue(std::int64_t nowMs) {
  for (;;) {
    auto earliest = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
      if (it->second.due <= nowMs &&
          (earliest == timers_.end() || it->second.due < earliest->second.due)) {
        earliest = it;
      }
    }
    if (earliest == timers_.end()) return;
    earliest->second.due += earliest->second.interval;
    // The handler may stop this timer, so it runs from a copy.
    auto handler = earliest->second.onTick;
    handler();
  }
}

}  // namespace backends
