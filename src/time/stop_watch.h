// SPDX-License-Identifier: MIT
// A stop-watch as a model: running or stopped, and the time elapsed.
#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace timemodel {

// Reads the clock's uptimeMs(), which keeps running while the machine sleeps and whose low 32
// bits are the tick count, at the start and at the stop; nothing runs in between.
class StopWatch {
 public:
  explicit StopWatch(platform::Clock& clock) : clock_(clock) {}

  // Starts measuring from now; a running measurement starts afresh.
  void start();
  // Ends a running measurement and keeps its span; nothing happens while stopped.
  void stop();

  bool running() const { return running_; }
  // Milliseconds since the start while running; the last span while stopped (0 before any).
  std::int64_t elapsed() const;
  // The uptime reading of the last start.
  std::int64_t startedAt() const { return startedAtMs_; }

 private:
  platform::Clock& clock_;
  bool running_ = false;
  std::int64_t startedAtMs_ = 0;
  std::int64_t spanMs_ = 0;
};

}  // namespace timemodel
