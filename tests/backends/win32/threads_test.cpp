// SPDX-License-Identifier: MIT
// A worker's end told on the user-interface thread: by its message loop, by the wait for the
// worker, and not at all once the threads' owner has gone.
#include "backends/win32/threads.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <memory>
#include <string>

namespace win32backend {
namespace {

// Dispatches this thread's messages until `done` or five seconds have passed.
void PumpUntil(const bool& done) {
  const ULONGLONG deadline = GetTickCount64() + 5000;
  while (!done && GetTickCount64() < deadline) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
}

// Returns once a message has been posted to this thread (a worker's end), or after five
// seconds.
void WaitForQueuedEnd() {
  const ULONGLONG deadline = GetTickCount64() + 5000;
  while (!(HIWORD(GetQueueStatus(QS_POSTMESSAGE)) & QS_POSTMESSAGE) &&
         GetTickCount64() < deadline) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_POSTMESSAGE);
  }
}

// What a worker's end saw: whether its body had returned, and on which thread it ran.
struct EndSeen {
  std::atomic<bool> bodyReturned{false};
  bool ran = false;
  DWORD thread = 0;

  std::function<void()> body() {
    return [this] { bodyReturned = true; };
  }
  std::function<void()> onFinished() {
    return [this] {
      ran = bodyReturned;
      thread = GetCurrentThreadId();
    };
  }
};

TEST(Win32ThreadsTest, TheEndRunsOnTheInterfaceThreadFromItsLoopAfterTheBody) {
  Win32Threads threads;
  EndSeen seen;
  auto worker = threads.startWorker(seen.body(), seen.onFinished());
  EXPECT_EQ(seen.thread, 0u) << "not inside startWorker";
  PumpUntil(seen.ran);
  EXPECT_TRUE(seen.ran);
  EXPECT_EQ(seen.thread, GetCurrentThreadId());
  EXPECT_TRUE(worker->finished());
}

// Set by a tick of a timer of this thread: once the wait's pump runs.
HANDLE waitPumped = nullptr;
void CALLBACK TellWaitPumped(HWND, UINT, UINT_PTR, DWORD) {
  SetEvent(waitPumped);
}

// The worker ends while the wait pumps, or has ended (its end queued) before the wait.
class Win32ThreadsWaitTest : public testing::TestWithParam<bool> {};

TEST_P(Win32ThreadsWaitTest, TheWaitForAWorkerRunsItsEndBeforeItReturns) {
  const bool endsDuringTheWait = GetParam();
  Win32Threads threads;
  waitPumped = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  const UINT_PTR timer = SetTimer(nullptr, 0, 10, &TellWaitPumped);
  EndSeen seen;
  auto worker = threads.startWorker(
      [&] {
        if (endsDuringTheWait) WaitForSingleObject(waitPumped, 5000);
        seen.bodyReturned = true;
      },
      seen.onFinished());
  if (!endsDuringTheWait) WaitForQueuedEnd();
  threads.waitFor(*worker);
  KillTimer(nullptr, timer);
  CloseHandle(waitPumped);
  EXPECT_TRUE(seen.ran);
  EXPECT_EQ(seen.thread, GetCurrentThreadId());
}

INSTANTIATE_TEST_SUITE_P(Win32, Win32ThreadsWaitTest, testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "EndingDuringTheWait" : "EndedBeforeTheWait");
});

TEST(Win32ThreadsTest, AnEndQueuedOrToldAfterTheOwnerHasGoneIsDroppedWithoutRunning) {
  HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE dropped[2] = {CreateEventW(nullptr, TRUE, FALSE, nullptr),
                       CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  bool ran = false;
  // Each end holds a guard that tells when the end is freed.
  auto endFreeing = [&](HANDLE freed) {
    std::shared_ptr<void> guard(nullptr, [freed](void*) { SetEvent(freed); });
    return [&ran, guard] { ran = true; };
  };
  {
    Win32Threads threads;
    auto queued = threads.startWorker([] {}, endFreeing(dropped[0]));
    auto late =
        threads.startWorker([&] { WaitForSingleObject(release, 5000); }, endFreeing(dropped[1]));
    WaitForQueuedEnd();
  }
  SetEvent(release);
  EXPECT_EQ(WaitForMultipleObjects(2, dropped, TRUE, 5000), WAIT_OBJECT_0);
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  EXPECT_FALSE(ran);
  for (HANDLE event : {release, dropped[0], dropped[1]}) CloseHandle(event);
}

}  // namespace
}  // namespace win32backend
