// SPDX-License-Identifier: MIT
#include "backends/common/loop_timers.h"

namespace backends {

struct LoopTimers::Timer {
  std::function<void()> onTick;
  platform::MissedTicks missed = platform::MissedTicks::EachInOrder;
  bool running = false;   // its handler is on the stack
  unsigned deferred = 0;  // ticks that fell due while it ran
  bool stopped = false;
};

LoopTimers::LoopTimers(std::function<std::int64_t()> now, std::function<void()> rearm)
    : now_(std::move(now)), rearm_(std::move(rearm)) {}

platform::TimerId LoopTimers::start(std::uint32_t intervalMs, platform::MissedTicks missed,
                                    std::function<void()> onTick) {
  auto timer = std::make_shared<Timer>();
  timer->onTick = std::move(onTick);
  timer->missed = missed;
  const platform::TimerId id =
      queue_.start(now_(), intervalMs, missed, [this, timer] { deliver(timer); });
  timers_.emplace(id, timer);
  rearm_();
  return id;
}

void LoopTimers::stop(platform::TimerId id) {
  queue_.stop(id);
  if (auto it = timers_.find(id); it != timers_.end()) {
    it->second->stopped = true;
    timers_.erase(it);
  }
  rearm_();
}

void LoopTimers::fireDue() {
  queue_.fireDue(now_());
  rearm_();
}

void LoopTimers::deliver(const std::shared_ptr<Timer>& timer) {
  // A handler may open a modal box, whose nested loop keeps serving the wake-ups: the other
  // timers go on ticking there. The timer whose handler waits does not run twice at once;
  // its ticks that fall due meanwhile follow in order when the handler returns, or as one
  // tick for a timer that takes one for all it missed.
  if (timer->running) {
    if (timer->missed == platform::MissedTicks::OneForAll) {
      timer->deferred = 1;
    } else {
      ++timer->deferred;
    }
    return;
  }
  rearm_();
  timer->running = true;
  struct Done {
    Timer& timer;
    ~Done() { timer.running = false; }
  } done{*timer};
  timer->onTick();
  while (timer->deferred > 0 && !timer->stopped) {
    --timer->deferred;
    timer->onTick();
  }
}

}  // namespace backends
