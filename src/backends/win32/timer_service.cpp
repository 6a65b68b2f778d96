// SPDX-License-Identifier: MIT
#include "backends/win32/timer_service.h"

#include <algorithm>
#include <stdexcept>

namespace win32backend {

namespace {

// The one message the timer thread posts to the hidden window. The wakePosted_ flag keeps at most
// one of them in flight.
constexpr UINT kWakeMessage = WM_APP + 1;

using QueryInterruptTimeFunction = void(WINAPI*)(PULONGLONG);

// The interrupt time counts the time the machine sleeps (Windows 10 and later); the
// performance counter stands in before that.
QueryInterruptTimeFunction InterruptTimeFunction() {
  // Looked up once, at the first call. It is null where kernelbase.dll lacks the function, which
  // sends SteadyNowMs to the performance counter instead.
  static const auto function = [] {
    HMODULE kernel = GetModuleHandleW(L"kernelbase.dll");
    FARPROC found = kernel ? GetProcAddress(kernel, "QueryInterruptTimePrecise") : nullptr;
    return reinterpret_cast<QueryInterruptTimeFunction>(reinterpret_cast<void*>(found));
  }();
  return function;
}

}  // namespace

std::int64_t SteadyNowMs() {
  if (QueryInterruptTimeFunction query = InterruptTimeFunction()) {
    ULONGLONG hundredNs = 0;
    query(&hundredNs);
    // Interrupt time counts in 100-nanosecond units, so 10000 of them make a millisecond:
    // 25,000,000 becomes 2500.
    return static_cast<std::int64_t>(hundredNs / 10000);
  }
  static const std::int64_t frequency = [] {
    LARGE_INTEGER f{};
    QueryPerformanceFrequency(&f);
    return static_cast<std::int64_t>(f.QuadPart);
  }();
  LARGE_INTEGER counter{};
  QueryPerformanceCounter(&counter);
  const std::int64_t c = counter.QuadPart;
  // Whole seconds and the remainder are scaled apart, so the raw counter is never multiplied by
  // 1000. With frequency 10,000,000 and c = 25,000,003, this gives 2 * 1000 + 5,000,003 * 1000 /
  // 10,000,000 = 2000 + 500 = 2500.
  return c / frequency * 1000 + c % frequency * 1000 / frequency;
}

Win32TimerService::Win32TimerService(Now now)
    : now_(std::move(now)),
      window_([this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        return onMessage(message, wParam, lParam, result);
      }),
      changed_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {
  if (!changed_) throw std::runtime_error("CreateEventW failed");
  // The thread starts last, once the clock, the window and the event it uses exist.
  thread_ = std::thread([this] { waitForDeadlines(); });
}

Win32TimerService::~Win32TimerService() {
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  // ending_ is set under the lock before the event is signalled, so the woken thread sees it and
  // returns. The join comes before CloseHandle, so the thread never waits on a closed handle.
  SetEvent(changed_);
  thread_.join();
  CloseHandle(changed_);
}

platform::TimerId Win32TimerService::startTimer(std::uint32_t intervalMs,
                                                platform::MissedTicks missed,
                                                std::function<void()> onTick) {
  return timers_.start(intervalMs, missed, std::move(onTick));
}

void Win32TimerService::stopTimer(platform::TimerId id) {
  timers_.stop(id);
}

bool Win32TimerService::onMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message == kWakeMessage) {
    {
      std::lock_guard lock(mutex_);
      // Cleared before the timers fire, so a deadline handed over during fireDue can get a fresh
      // wake-up posted.
      wakePosted_ = false;
    }
    timers_.fireDue();
    return true;
  }
  // After a sleep the thread's wait may still run for the time it had left before: the
  // ticks that fell due while the machine slept come now.
  if (message == WM_POWERBROADCAST && wParam == PBT_APMRESUMEAUTOMATIC) {
    timers_.fireDue();
    result = TRUE;
    return true;
  }
  return false;
}

void Win32TimerService::rearm() {
  {
    std::lock_guard lock(mutex_);
    deadline_ = timers_.nextDue();
  }
  SetEvent(changed_);
}

void Win32TimerService::waitForDeadlines() {
  for (;;) {
    DWORD timeout = INFINITE;
    {
      std::lock_guard lock(mutex_);
      if (ending_) return;
      if (deadline_ && !wakePosted_) {
        const std::int64_t left = *deadline_ - now_();
        if (left > 0) {
          // Kept below INFINITE, so a far deadline is never read as an endless wait: the thread
          // wakes and measures again.
          timeout = static_cast<DWORD>(std::min<std::int64_t>(left, INFINITE - 1));
        } else {
          // A due deadline is posted rather than waited for. While the wake-up is pending, the
          // next pass waits with no timeout until rearm or the destructor signals.
          wakePosted_ = PostMessageW(window_.hwnd(), kWakeMessage, 0, 0) != FALSE;
          // A full message queue takes the wake-up a little later.
          if (!wakePosted_) timeout = 10;
        }
      }
    }
    // A timeout, or a signal of the auto-reset event, only loops back to read the deadline again.
    WaitForSingleObject(changed_, timeout);
  }
}

}  // namespace win32backend
