// SPDX-License-Identifier: MIT
// The user-interface thread's message loop.
#pragma once

namespace platform {

class EventLoop {
 public:
  virtual ~EventLoop() = default;
  // Runs until quit(); returns the exit code.
  virtual int run() = 0;
  // Ends every loop that runs, nested ones included.
  virtual void quit() = 0;
  // Runs a loop inside the running one until quitNested(): the loop of a modal window. Every
  // window's events, timers and posted calls go on meanwhile.
  virtual void runNested() = 0;
  // Ends the innermost loop that runNested() runs.
  virtual void quitNested() = 0;
  // Handles the events that are pending now, once, and returns.
  virtual void processMessages() = 0;
};

}  // namespace platform
