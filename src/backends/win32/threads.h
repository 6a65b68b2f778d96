// SPDX-License-Identifier: MIT
// Worker threads on std::thread, and a wait on the user-interface thread that keeps serving
// messages while the form windows take no input.
#pragma once

#include <memory>

#include "platform/threads.h"

namespace win32backend {

class Win32Threads : public platform::Threads {
 public:
  std::unique_ptr<platform::Worker> startWorker(std::function<void()> body) override;
  // Pumps the thread's messages until the worker ends, with every enabled form window of
  // the thread disabled meanwhile; returns early only when the application quits.
  void waitFor(platform::Worker& worker) override;
};

}  // namespace win32backend
