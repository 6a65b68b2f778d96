// SPDX-License-Identifier: MIT
#include "backends/win32/event_loop.h"

#include "backends/win32/form_peer.h"
#include "backends/win32/hints.h"

namespace win32backend {

void Win32EventLoop::Dispatch(MSG& message) {
  RelayHintMouse(message);
  // Keyboard messages of the active form: the form's own keys first, then the focus keys go
  // the model's way; the dialog manager takes the others it knows (Enter for the default
  // button).
  if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) {
    HWND active = GetActiveWindow();
    if (active && IsFormWindow(active) &&
        (OfferShortCut(active, message) || MoveFocusByKey(active, message) ||
         IsDialogMessageW(active, &message))) {
      return;
    }
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

bool Win32EventLoop::loopUntil(const bool& done) {
  MSG message{};
  while (!done && !quitting_) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) {
      if (got == 0) exitCode_ = static_cast<int>(message.wParam);
      quitting_ = true;
      break;
    }
    Dispatch(message);
  }
  return !quitting_;
}

int Win32EventLoop::run() {
  const bool never = false;
  loopUntil(never);
  // A loop that ended on the flag leaves the quit message behind; the next run starts afresh.
  MSG left{};
  PeekMessageW(&left, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  quitting_ = false;
  const int code = exitCode_;
  exitCode_ = 0;
  return code;
}

void Win32EventLoop::quit() {
  // Every loop checks the flag after each message; the quit message wakes the innermost.
  if (!quitting_) PostQuitMessage(0);
  quitting_ = true;
}

void Win32EventLoop::runNested() {
  bool done = false;
  nested_.push_back(&done);
  loopUntil(done);
  nested_.pop_back();
}

void Win32EventLoop::quitNested() {
  if (nested_.empty()) return;
  *nested_.back() = true;
  // GetMessageW returns only with a message: one wakes the loop to see its flag.
  PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
}

void Win32EventLoop::processMessages() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Left for the loop that ends on it.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    Dispatch(message);
  }
}

}  // namespace win32backend
