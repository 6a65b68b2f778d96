// SPDX-License-Identifier: MIT
// Waking the computer from sleep at a time of day, so that an alarm rings on time.
#pragma once

#include "platform/clock.h"

namespace platform {

class WakeTimer {
 public:
  virtual ~WakeTimer() = default;
  // Asks the system to wake from sleep (or stay awake) at the local time `at`, in place of
  // the time asked before. False when the system offers no way to wake it.
  virtual bool schedule(const LocalTime& at) = 0;
  // Withdraws the request; nothing when there is none.
  virtual void cancel() = 0;
};

}  // namespace platform
