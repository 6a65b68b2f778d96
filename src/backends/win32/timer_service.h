// SPDX-License-Identifier: MIT
// Timers on the user-interface thread that keep to their deadlines: a thread waits for the
// earliest due tick of a deadline queue and wakes the user-interface thread with one posted
// message, which every message loop dispatches, a modal one or a message box's included.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "backends/common/loop_timers.h"
#include "backends/win32/notice_window.h"
#include "platform/timers.h"

namespace win32backend {

// Milliseconds on a monotonic clock that keeps counting while the machine sleeps.
std::int64_t SteadyNowMs();

// Made on the user-interface thread; ticks arrive there.
class Win32TimerService : public platform::TimerService {
 public:
  // The steady clock in milliseconds; called from the user-interface thread and the timer
  // thread.
  using Now = std::function<std::int64_t()>;

  explicit Win32TimerService(Now now = SteadyNowMs);
  ~Win32TimerService() override;
  Win32TimerService(const Win32TimerService&) = delete;
  Win32TimerService& operator=(const Win32TimerService&) = delete;

  platform::TimerId startTimer(std::uint32_t intervalMs, platform::MissedTicks missed,
                               std::function<void()> onTick) override;
  void stopTimer(platform::TimerId id) override;

  // The hidden window that takes the wake-ups and the system's resume notice.
  HWND window() const { return window_.hwnd(); }

 private:
  bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // Hands the next deadline to the waiting thread.
  void rearm();
  void waitForDeadlines();

  Now now_;
  backends::LoopTimers timers_{now_, [this] { rearm(); }};
  NoticeWindow window_;

  // Shared with the timer thread.
  std::mutex mutex_;
  // Tells the timer thread that the deadline changed. The thread waits on it with a relative
  // timeout, which a set of the wall clock does not stretch.
  HANDLE changed_ = nullptr;
  std::optional<std::int64_t> deadline_;
  // A wake-up is on its way and has not been handled yet: one is enough.
  bool wakePosted_ = false;
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace win32backend
