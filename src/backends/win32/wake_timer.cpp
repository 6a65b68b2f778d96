// SPDX-License-Identifier: MIT
#include "backends/win32/wake_timer.h"

namespace win32backend {

Win32WakeTimer::~Win32WakeTimer() {
  if (timer_) CloseHandle(timer_);
}

bool Win32WakeTimer::schedule(const platform::LocalTime& at) {
  SYSTEMTIME local{};
  local.wYear = static_cast<WORD>(at.year);
  local.wMonth = static_cast<WORD>(at.month);
  local.wDay = static_cast<WORD>(at.day);
  local.wHour = static_cast<WORD>(at.hour);
  local.wMinute = static_cast<WORD>(at.minute);
  local.wSecond = static_cast<WORD>(at.second);
  local.wMilliseconds = static_cast<WORD>(at.millisecond);
  SYSTEMTIME utc{};
  FILETIME due{};
  if (!TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc) ||
      !SystemTimeToFileTime(&utc, &due)) {
    return false;
  }
  if (!timer_) timer_ = CreateWaitableTimerW(nullptr, TRUE, nullptr);
  if (!timer_) return false;
  // A positive due time is absolute, in UTC file-time units.
  LARGE_INTEGER when{};
  when.LowPart = due.dwLowDateTime;
  when.HighPart = static_cast<LONG>(due.dwHighDateTime);
  // The call succeeds without resume support and tells so only through the last error.
  SetLastError(ERROR_SUCCESS);
  if (!SetWaitableTimer(timer_, &when, 0, nullptr, nullptr, TRUE)) return false;
  return GetLastError() != ERROR_NOT_SUPPORTED;
}

void Win32WakeTimer::cancel() {
  if (timer_) CancelWaitableTimer(timer_);
}

}  // namespace win32backend
