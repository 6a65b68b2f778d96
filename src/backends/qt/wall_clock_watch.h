// SPDX-License-Identifier: MIT
// Reports jumps of the local time of day on Linux: a set of CLOCK_REALTIME (by hand, by time
// synchronisation, or on resume) and a change of the local offset from UTC (daylight saving
// time), which leaves CLOCK_REALTIME alone.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace qtbackend {

// The first second after `from` at which the local offset from UTC differs from the one at
// `from`, searched up to `horizon` seconds ahead; none when the offset stays. Follows the
// time zone that tzset() last read.
std::optional<std::time_t> NextUtcOffsetChange(std::time_t from, std::time_t horizon);

// One timerfd on CLOCK_REALTIME, armed with TFD_TIMER_CANCEL_ON_SET for the next offset
// change: its read fails with ECANCELED when the clock is set, and succeeds when the offset
// change comes. Either way the handler runs and the timer is armed again.
class WallClockWatch {
 public:
  // The wall-clock time, in ms since the epoch, at which the next report falls due without a
  // set of the clock; none for never. Given the present wall-clock time in ms.
  using NextReport = std::function<std::optional<std::int64_t>(std::int64_t nowMs)>;

  // Needs the QCoreApplication; the handler runs on its thread.
  explicit WallClockWatch(NextReport next = NextLocalOffsetChangeMs);
  ~WallClockWatch();
  WallClockWatch(const WallClockWatch&) = delete;
  WallClockWatch& operator=(const WallClockWatch&) = delete;

  void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

  // The next offset change of the local time zone within a little over a year.
  static std::optional<std::int64_t> NextLocalOffsetChangeMs(std::int64_t nowMs);

 private:
  void onActivated();
  void arm();

  NextReport next_;
  int fd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::function<void()> handler_;
};

}  // namespace qtbackend
