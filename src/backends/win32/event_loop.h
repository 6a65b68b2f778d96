// SPDX-License-Identifier: MIT
// The user-interface thread's message loop on GetMessageW, with nested loops for modal forms
// and the dialog keys (Tab, arrows, Enter, Esc) in the active form.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/event_loop.h"

namespace win32backend {

class Win32EventLoop : public platform::EventLoop {
 public:
  int run() override;
  void quit() override;
  void runNested() override;
  void quitNested() override;
  void processMessages() override;
  // A Windows session's display never goes away under its programs: the end of the session
  // comes as messages to the windows, which close them the usual way.
  void setDisplayLostHandler(std::function<void()>) override {}

  // Hands one message to its window: a key that moves the focus in the active form moves it
  // the model's way, another dialog key goes through IsDialogMessageW, everything else is
  // translated and dispatched.
  static void Dispatch(MSG& message);

 private:
  // Runs until `done` or the end of every loop; false when every loop ends.
  bool loopUntil(const bool& done);

  // The loops that runNested() runs, the innermost last: each one's flag to stop.
  std::vector<bool*> nested_;
  bool quitting_ = false;
  int exitCode_ = 0;
};

}  // namespace win32backend
