// SPDX-License-Identifier: MIT
// The wake-up timer set at a local time: signalled then, and not after a cancel.
#include "backends/win32/wake_timer.h"

#include <gtest/gtest.h>

namespace win32backend {
namespace {

// The local time `ms` milliseconds from now.
platform::LocalTime LocalTimeIn(int ms) {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  FILETIME file{};
  SystemTimeToFileTime(&now, &file);
  ULARGE_INTEGER value{};
  value.LowPart = file.dwLowDateTime;
  value.HighPart = file.dwHighDateTime;
  value.QuadPart += static_cast<ULONGLONG>(ms) * 10000;
  file.dwLowDateTime = value.LowPart;
  file.dwHighDateTime = value.HighPart;
  SYSTEMTIME at{};
  FileTimeToSystemTime(&file, &at);
  return {at.wYear, at.wMonth, at.wDay, at.wHour, at.wMinute, at.wSecond, at.wMilliseconds};
}

TEST(Win32WakeTimerTest, TheTimerIsSignalledAtTheLocalTimeAndNotOnceCancelled) {
  Win32WakeTimer wake;
  wake.cancel();
  EXPECT_EQ(wake.handle(), nullptr) << "no timer before the first request";
  // Whether the system can resume for it or not, the timer is set.
  wake.schedule(LocalTimeIn(1000));
  ASSERT_NE(wake.handle(), nullptr);
  wake.cancel();
  EXPECT_EQ(WaitForSingleObject(wake.handle(), 2000), static_cast<DWORD>(WAIT_TIMEOUT));
  wake.schedule(LocalTimeIn(1000));
  EXPECT_EQ(WaitForSingleObject(wake.handle(), 5000), WAIT_OBJECT_0);
}

}  // namespace
}  // namespace win32backend
