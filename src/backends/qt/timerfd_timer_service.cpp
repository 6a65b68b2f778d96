// SPDX-License-Identifier: MIT
#include "backends/qt/timerfd_timer_service.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace qtbackend {

std::int64_t BootTimeMs() {
  timespec ts{};
  clock_gettime(CLOCK_BOOTTIME, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

struct TimerfdTimerService::Timer {
  std::function<void()> onTick;
  platform::MissedTicks missed = platform::MissedTicks::EachInOrder;
  bool running = false;   // its handler is on the stack
  unsigned deferred = 0;  // ticks that fell due while it ran
  bool stopped = false;
};

TimerfdTimerService::TimerfdTimerService()
    : fd_(timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC)) {
  if (fd_ < 0) throw std::runtime_error("timerfd_create(CLOCK_BOOTTIME) failed");
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                   [this] { onExpired(); });
}

TimerfdTimerService::~TimerfdTimerService() {
  notifier_.reset();
  close(fd_);
}

platform::TimerId TimerfdTimerService::startTimer(std::uint32_t intervalMs,
                                                  platform::MissedTicks missed,
                                                  std::function<void()> onTick) {
  auto timer = std::make_shared<Timer>();
  timer->onTick = std::move(onTick);
  timer->missed = missed;
  const platform::TimerId id =
      queue_.start(BootTimeMs(), intervalMs, missed, [this, timer] { deliver(timer); });
  timers_.emplace(id, timer);
  arm();
  return id;
}

void TimerfdTimerService::stopTimer(platform::TimerId id) {
  queue_.stop(id);
  if (auto it = timers_.find(id); it != timers_.end()) {
    it->second->stopped = true;
    timers_.erase(it);
  }
  arm();
}

void TimerfdTimerService::deliver(const std::shared_ptr<Timer>& timer) {
  // A handler may open a modal box, whose nested event loop keeps serving this notifier:
  // the other timers go on ticking there. The timer whose handler waits does not run twice
  // at once; its ticks that fall due meanwhile follow in order when the handler returns, or
  // as one tick for a timer that takes one for all it missed.
  if (timer->running) {
    if (timer->missed == platform::MissedTicks::OneForAll) {
      timer->deferred = 1;
    } else {
      ++timer->deferred;
    }
    return;
  }
  arm();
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

void TimerfdTimerService::onExpired() {
  std::uint64_t expirations = 0;
  if (read(fd_, &expirations, sizeof expirations) < 0) {
    // EAGAIN: a nested loop has read it already; the queue decides what is due anyway.
  }
  queue_.fireDue(BootTimeMs());
  arm();
}

void TimerfdTimerService::arm() {
  itimerspec spec{};
  if (auto due = queue_.nextDue()) {
    // A zero value would disarm; a deadline in the past fires at once.
    const std::int64_t ms = std::max<std::int64_t>(*due, 1);
    spec.it_value.tv_sec = static_cast<time_t>(ms / 1000);
    spec.it_value.tv_nsec = static_cast<long>(ms % 1000) * 1000000;
  }
  timerfd_settime(fd_, TFD_TIMER_ABSTIME, &spec, nullptr);
}

}  // namespace qtbackend
