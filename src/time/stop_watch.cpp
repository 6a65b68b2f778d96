// SPDX-License-Identifier: MIT
#include "time/stop_watch.h"

namespace timemodel {

void StopWatch::start() {
  running_ = true;
  startedAtMs_ = clock_.uptimeMs();
}

void StopWatch::stop() {
  if (!running_) return;
  // The span is a difference of two uptime readings, so a stop 1500 ms after start keeps 1500,
  // even across sleep.
  spanMs_ = clock_.uptimeMs() - startedAtMs_;
  running_ = false;
}

std::int64_t StopWatch::elapsed() const {
  return running_ ? clock_.uptimeMs() - startedAtMs_ : spanMs_;
}

}  // namespace timemodel
