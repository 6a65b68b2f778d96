// SPDX-License-Identifier: MIT
// Deadline-based periodic timers, shared by the backends. Tick n of a timer started at t0
// is due at t0 + n * interval; ticks are delivered in order of their due time, ties in order
// of the timers' starts, so a late delivery never shifts later ticks. Ticks that were missed
// (a suspended machine, a busy thread) all arrive, in order, for an EachInOrder timer; a
// OneForAll timer gets one tick for them and then goes on at the next point of its grid.
//
// A OneForAll timer shows the present and has no grid of its own to keep: while an EachInOrder
// timer of the same interval runs, it ticks on that timer's grid (the most recently started
// one's), at the point nearest its own next tick that is still ahead, so the timers that fall
// due together cost one wake-up. A counting timer's ticks never move.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "platform/timers.h"

namespace backends {

class TimerQueue {
 public:
  // A zero interval throws std::invalid_argument.
  platform::TimerId start(std::int64_t nowMs, std::uint32_t intervalMs,
                          platform::MissedTicks missed, std::function<void()> onTick);
  void stop(platform::TimerId id);
  // Delivers every tick due at or before nowMs. A tick handler may start and stop timers;
  // a stopped timer gets no further tick.
  void fireDue(std::int64_t nowMs);
  // The earliest due time of any running timer.
  std::optional<std::int64_t> nextDue() const;
  std::size_t size() const { return timers_.size(); }

 private:
  struct Entry {
    std::int64_t due;
    std::uint32_t interval;
    platform::MissedTicks missed;
    std::function<void()> onTick;
  };
  // Moves every OneForAll timer onto the grid of the latest EachInOrder timer of its interval.
  void alignDisplayTimers(std::int64_t nowMs);

  // Ids grow with every start, so the map's order is the order of the starts.
  std::map<platform::TimerId, Entry> timers_;
  platform::TimerId nextId_ = 1;
};

}  // namespace backends
