// SPDX-License-Identifier: MIT
// The user-interface thread's message loop.
#pragma once

namespace platform {

class EventLoop {
 public:
  virtual ~EventLoop() = default;
  // Runs until quit(); returns the exit code.
  virtual int run() = 0;
  virtual void quit() = 0;
  // Handles the events that are pending now, once, and returns.
  virtual void processMessages() = 0;
};

}  // namespace platform
