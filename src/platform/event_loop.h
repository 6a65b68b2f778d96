// SPDX-License-Identifier: MIT
// The user-interface thread's message loop.
#pragma once

#include <functional>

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
  // The connection to the display broke (its server ended) while the loop ran: the windows
  // went with it, and the process ends once the handler returns, with the status the toolkit
  // gives. The handler does file work only; any window call would need the display.
  virtual void setDisplayLostHandler(std::function<void()> handler) = 0;
};

}  // namespace platform
