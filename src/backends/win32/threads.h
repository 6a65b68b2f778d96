// SPDX-License-Identifier: MIT
// Worker threads on std::thread, and a wait on the user-interface thread that keeps serving
// messages while the form windows take no input.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <mutex>

#include "backends/win32/notice_window.h"
#include "platform/threads.h"

namespace win32backend {

// Made on the user-interface thread, whose message loops (the main one, a modal one, the
// wait's) run each worker's onFinished: a worker posts it, as a heap-allocated call, to a
// message-only window of this object.
class Win32Threads : public platform::Threads {
 public:
  Win32Threads();
  // The ends still queued are dropped without running; a worker that ends later finds no
  // window to post to and drops its own.
  ~Win32Threads() override;
  Win32Threads(const Win32Threads&) = delete;
  Win32Threads& operator=(const Win32Threads&) = delete;

  std::unique_ptr<platform::Worker> startWorker(std::function<void()> body,
                                                std::function<void()> onFinished) override;
  // Pumps the thread's messages until the worker ends, with every enabled form window of
  // the thread disabled meanwhile; returns early only when the application quits. The
  // worker's onFinished has run when it returns on the worker's end, also when the worker had
  // ended before the call.
  void waitFor(platform::Worker& worker) override;

 private:
  // The window the workers post to, shared with them; null once this object has gone.
  struct Target {
    std::mutex lock;
    HWND window = nullptr;
  };
  bool deliverEnd(UINT message, LPARAM lParam);
  // Runs the ends the workers have queued, oldest first.
  void runQueuedEnds();

  NoticeWindow ends_;
  std::shared_ptr<Target> target_;
};

}  // namespace win32backend
