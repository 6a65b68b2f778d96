// SPDX-License-Identifier: MIT
#include "backends/common/timer_queue.h"

#include <stdexcept>

namespace backends {

platform::TimerId TimerQueue::start(std::int64_t nowMs, std::uint32_t intervalMs,
                                    platform::MissedTicks missed, std::function<void()> onTick) {
  // A zero interval would make every tick due at once, for ever.
  if (intervalMs == 0) throw std::invalid_argument("timer interval of 0 ms");
  platform::TimerId id = nextId_++;
  timers_.emplace(id, Entry{nowMs + intervalMs, intervalMs, missed, std::move(onTick)});
  alignDisplayTimers(nowMs);
  return id;
}

void TimerQueue::alignDisplayTimers(std::int64_t nowMs) {
  for (auto& [id, display] : timers_) {
    if (display.missed != platform::MissedTicks::OneForAll) continue;
    const Entry* pacer = nullptr;
    for (const auto& [otherId, other] : timers_) {
      if (other.missed == platform::MissedTicks::EachInOrder &&
          other.interval == display.interval) {
        pacer = &other;
      }
    }
    if (!pacer) continue;
    const std::int64_t interval = display.interval;
    // How far the display timer's next tick lies past the point of the pacer's grid before it.
    const std::int64_t past = ((display.due - pacer->due) % interval + interval) % interval;
    std::int64_t due = display.due - past;
    if (past * 2 > interval || due <= nowMs) due += interval;
    display.due = due;
  }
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
    Entry& e = earliest->second;
    if (e.missed == platform::MissedTicks::OneForAll) {
      // Skip to the first point of the grid after now: this tick covers all the missed ones.
      e.due += (nowMs - e.due) / e.interval * e.interval + e.interval;
    } else {
      e.due += e.interval;
    }
    // The handler may stop this timer, so it runs from a copy.
    auto handler = e.onTick;
    handler();
  }
}

}  // namespace backends
