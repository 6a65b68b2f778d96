// SPDX-License-Identifier: MIT
#include "backends/qt/wall_clock_watch.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace qtbackend {

namespace {

// Shorter than any span between two offset changes that a time zone has had.
constexpr std::time_t kSearchStep = 6 * 3600;
// A daylight-saving year, with room to spare.
constexpr std::time_t kSearchHorizon = 400 * 86400;
// Far enough never to come while the program runs, near enough for the kernel's timers.
constexpr std::int64_t kNeverMs = 100LL * 365 * 86400 * 1000;

long OffsetAt(std::time_t t) {
  tm local{};
  localtime_r(&t, &local);
  return local.tm_gmtoff;
}

std::int64_t RealTimeMs() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

}  // namespace

std::optional<std::time_t> NextUtcOffsetChange(std::time_t from, std::time_t horizon) {
  const long offset = OffsetAt(from);
  const std::time_t end = from + horizon;
  for (std::time_t t = from; t < end;) {
    const std::time_t next = std::min(t + kSearchStep, end);
    if (OffsetAt(next) == offset) {
      t = next;
      continue;
    }
    // The offset is the old one at lo and a new one at hi: halve until they are adjacent.
    std::time_t lo = t, hi = next;
    while (hi - lo > 1) {
      const std::time_t mid = lo + (hi - lo) / 2;
      (OffsetAt(mid) == offset ? lo : hi) = mid;
    }
    return hi;
  }
  return std::nullopt;
}

std::optional<std::int64_t> WallClockWatch::NextLocalOffsetChangeMs(std::int64_t nowMs) {
  // Picks up a time zone changed since the last look.
  tzset();
  const auto change = NextUtcOffsetChange(static_cast<std::time_t>(nowMs / 1000), kSearchHorizon);
  if (!change) return std::nullopt;
  return static_cast<std::int64_t>(*change) * 1000;
}

WallClockWatch::WallClockWatch(NextReport next)
    : next_(std::move(next)), fd_(timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC)) {
  if (fd_ < 0) throw std::runtime_error("timerfd_create(CLOCK_REALTIME) failed");
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                   [this] { onActivated(); });
  arm();
}

WallClockWatch::~WallClockWatch() {
  notifier_.reset();
  close(fd_);
}

void WallClockWatch::onActivated() {
  std::uint64_t expirations = 0;
  const ssize_t n = read(fd_, &expirations, sizeof expirations);
  // ECANCELED: the clock was set. A full read: the offset change came. EAGAIN: nothing.
  const bool changed =
      n == static_cast<ssize_t>(sizeof expirations) || (n < 0 && errno == ECANCELED);
  if (!changed) return;
  arm();
  if (handler_) handler_();
}

void WallClockWatch::arm() {
  const std::int64_t now = RealTimeMs();
  const std::int64_t due = next_(now).value_or(now + kNeverMs);
  itimerspec spec{};
  spec.it_value.tv_sec = static_cast<time_t>(due / 1000);
  spec.it_value.tv_nsec = static_cast<long>(due % 1000) * 1000000;
  timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr);
}

}  // namespace qtbackend
