// SPDX-License-Identifier: MIT
#include "backends/qt/timerfd_timer_service.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace qtbackend {

namespace {
// Truncates to whole milliseconds: 5 s and 999999999 ns give 5999.
std::int64_t ClockMs(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}
}  // namespace

std::int64_t BootTimeMs() {
  return ClockMs(CLOCK_BOOTTIME);
}

std::int64_t MonotonicMs() {
  return ClockMs(CLOCK_MONOTONIC);
}

TimerfdTimerService::TimerfdTimerService()
    : fd_(timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC)) {
  if (fd_ < 0) throw std::runtime_error("timerfd_create(CLOCK_BOOTTIME) failed");
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                   [this] { onExpired(); });
}

TimerfdTimerService::~TimerfdTimerService() {
  // The notifier goes first, so it never watches a closed descriptor.
  notifier_.reset();
  close(fd_);
}

platform::TimerId TimerfdTimerService::startTimer(std::uint32_t intervalMs,
                                                  platform::MissedTicks missed,
                                                  std::function<void()> onTick) {
  return timers_.start(intervalMs, missed, std::move(onTick));
}

void TimerfdTimerService::stopTimer(platform::TimerId id) {
  timers_.stop(id);
}

void TimerfdTimerService::onExpired() {
  std::uint64_t expirations = 0;
  // The read clears the timerfd's readiness; without it the notifier would fire again at once.
  if (read(fd_, &expirations, sizeof expirations) < 0) {
    // EAGAIN: a nested loop has read it already; the queue decides what is due anyway.
  }
  timers_.fireDue();
}

void TimerfdTimerService::arm() {
  itimerspec spec{};
  if (auto due = timers_.nextDue()) {
    // A zero value would disarm; a deadline in the past fires at once.
    const std::int64_t ms = std::max<std::int64_t>(*due, 1);
    spec.it_value.tv_sec = static_cast<time_t>(ms / 1000);
    spec.it_value.tv_nsec = static_cast<long>(ms % 1000) * 1000000;
  }
  // With no due tick, spec stays all zero and the call disarms the timer.
  timerfd_settime(fd_, TFD_TIMER_ABSTIME, &spec, nullptr);
}

}  // namespace qtbackend
