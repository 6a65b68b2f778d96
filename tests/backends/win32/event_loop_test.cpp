// SPDX-License-Identifier: MIT
// The Windows message loop: nested loops of modal windows, the end of every loop, and
// posted work inside the loop of a message box.
#include "backends/win32/event_loop.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "backends/win32/notice_window.h"
#include "backends/win32/timer_service.h"

namespace win32backend {
namespace {

// A message id in the application's range; its wParam is an index into calls_.
constexpr UINT kRunCall = WM_APP + 10;

// Runs calls posted to the thread's message queue, in order, from whatever loop runs.
class PostedCalls {
 public:
  PostedCalls()
      : window_([this](UINT message, WPARAM wParam, LPARAM, LRESULT&) {
          if (message != kRunCall) return false;
          // A deque keeps references valid across push_back, so a call that posts more calls while
          // running stays intact.
          calls_[wParam]();
          return true;
        }) {}
  void post(std::function<void()> call) {
    calls_.push_back(std::move(call));
    // The index posted is the slot just filled; entries are never removed, so it stays valid.
    PostMessageW(window_.hwnd(), kRunCall, calls_.size() - 1, 0);
  }

 private:
  std::deque<std::function<void()>> calls_;
  // Declared after calls_ and so destroyed before it, so no posted call can run once calls_ is
  // gone.
  NoticeWindow window_;
};

TEST(Win32EventLoopTest, QuitNestedEndsOnlyTheInnermostLoop) {
  Win32EventLoop loop;
  PostedCalls calls;
  std::vector<std::string> steps;
  calls.post([&] {
    steps.push_back("outer nested");
    calls.post([&] {
      steps.push_back("inner nested");
      calls.post([&] {
        steps.push_back("quit inner");
        // This ends only the innermost runNested, the one started at "inner nested"; the outer one
        // keeps running until "quit outer".
        loop.quitNested();
      });
      loop.runNested();
      steps.push_back("inner returned");
      calls.post([&] {
        steps.push_back("quit outer");
        loop.quitNested();
      });
    });
    loop.runNested();
    steps.push_back("outer returned");
    loop.quit();
  });
  EXPECT_EQ(loop.run(), 0);
  EXPECT_EQ(steps, (std::vector<std::string>{"outer nested", "inner nested", "quit inner",
                                             "inner returned", "quit outer", "outer returned"}));
}

TEST(Win32EventLoopTest, QuitEndsEveryNestedLoopAndTheMainOne) {
  Win32EventLoop loop;
  PostedCalls calls;
  std::vector<std::string> steps;
  calls.post([&] {
    calls.post([&] {
      // One quit from two levels deep must unwind both nested loops and then end run.
      calls.post([&] { loop.quit(); });
      loop.runNested();
      steps.push_back("inner returned");
    });
    loop.runNested();
    steps.push_back("outer returned");
  });
  loop.run();
  EXPECT_EQ(steps, (std::vector<std::string>{"inner returned", "outer returned"}));
  // The next run starts afresh: the quit does not linger.
  calls.post([&] {
    steps.push_back("second run");
    loop.quit();
  });
  loop.run();
  EXPECT_EQ(steps.back(), "second run");
}

// Sets the found flag and posts WM_CLOSE to each visible dialog of the thread; returning TRUE lets
// the enumeration go on to every window.
BOOL CALLBACK CloseMessageBox(HWND window, LPARAM found) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (std::wstring(name) == L"#32770" && IsWindowVisible(window)) {
    *reinterpret_cast<bool*>(found) = true;
    PostMessageW(window, WM_CLOSE, 0, 0);
  }
  return TRUE;
}

TEST(Win32EventLoopTest, TimerTicksRunInsideAMessageBoxLoop) {
  Win32TimerService timers;
  int ticks = 0;
  bool boxSeen = false;
  const platform::TimerId id = timers.startTimer(20, platform::MissedTicks::OneForAll, [&] {
    ++ticks;
    EnumThreadWindows(GetCurrentThreadId(), CloseMessageBox, reinterpret_cast<LPARAM>(&boxSeen));
  });
  // MessageBoxW runs its own modal loop, so it returns only if a timer tick runs inside that loop
  // and closes the box.
  const int answer = MessageBoxW(nullptr, L"Waiting for a tick", L"Tick test", MB_OK);
  timers.stopTimer(id);
  EXPECT_TRUE(boxSeen);
  EXPECT_GE(ticks, 1);
  // A zero answer would mean MessageBoxW failed rather than the box being closed.
  EXPECT_NE(answer, 0);
}

}  // namespace
}  // namespace win32backend
