// SPDX-License-Identifier: MIT
// Waking the computer through a waitable timer that resumes the system from sleep.
#pragma once

#include <windows.h>

#include "platform/wake.h"

namespace win32backend {

// One manual-reset waitable timer, made at the first request and closed with this object
// (which withdraws its request). Nothing waits on it: setting it with resume is what wakes
// the machine, and the alarm's own timer then rings.
class Win32WakeTimer final : public platform::WakeTimer {
 public:
  Win32WakeTimer() = default;
  ~Win32WakeTimer() override;
  Win32WakeTimer(const Win32WakeTimer&) = delete;
  Win32WakeTimer& operator=(const Win32WakeTimer&) = delete;

  // The local time in UTC (the time-zone rules of that date), as an absolute due time for
  // SetWaitableTimer with fResume. False when the time has no UTC equivalent, the timer
  // cannot be set, or the system cannot resume for it (ERROR_NOT_SUPPORTED), though the timer
  // is then still set.
  bool schedule(const platform::LocalTime& at) override;
  // CancelWaitableTimer.
  void cancel() override;

  // The timer; null before the first request.
  HANDLE handle() const { return timer_; }

 private:
  HANDLE timer_ = nullptr;
};

}  // namespace win32backend
