// SPDX-License-Identifier: MIT
#include "backends/win32/threads.h"

#include <windows.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "backends/win32/event_loop.h"
#include "backends/win32/form_peer.h"

namespace win32backend {

namespace {

struct WorkerState {
  WorkerState() : ended(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    if (!ended) throw std::runtime_error("CreateEventW failed");
  }
  ~WorkerState() { CloseHandle(ended); }
  WorkerState(const WorkerState&) = delete;
  WorkerState& operator=(const WorkerState&) = delete;

  std::atomic<bool> finished{false};
  // Set once the body and what it held are gone.
  HANDLE ended;
};

class Win32Worker : public platform::Worker {
 public:
  explicit Win32Worker(std::shared_ptr<WorkerState> state) : state_(std::move(state)) {}
  bool finished() const override { return state_->finished.load(std::memory_order_acquire); }
  HANDLE ended() const { return state_->ended; }

 private:
  std::shared_ptr<WorkerState> state_;
};

// The form windows that take input now, disabled until the wait ends.
class FormInputBlock {
 public:
  FormInputBlock() {
    for (HWND window : FormWindows()) {
      if (IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        disabled_.push_back(window);
      }
    }
  }
  ~FormInputBlock() {
    for (HWND window : disabled_) {
      if (IsWindow(window)) EnableWindow(window, TRUE);
    }
  }
  FormInputBlock(const FormInputBlock&) = delete;
  FormInputBlock& operator=(const FormInputBlock&) = delete;

 private:
  std::vector<HWND> disabled_;
};

}  // namespace

std::unique_ptr<platform::Worker> Win32Threads::startWorker(std::function<void()> body) {
  auto state = std::make_shared<WorkerState>();
  std::thread([state, body = std::move(body)]() mutable {
    body();
    // What the body holds goes before the end is told, so that a waiter that returns may
    // free what the worker used.
    body = nullptr;
    state->finished.store(true, std::memory_order_release);
    SetEvent(state->ended);
  }).detach();
  return std::make_unique<Win32Worker>(state);
}

void Win32Threads::waitFor(platform::Worker& worker) {
  if (worker.finished()) return;
  const HANDLE ended = static_cast<Win32Worker&>(worker).ended();
  FormInputBlock block;
  for (;;) {
    const DWORD woke =
        MsgWaitForMultipleObjectsEx(1, &ended, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woke != WAIT_OBJECT_0 + 1) return;
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        // The loop that ends on it has to see it.
        PostQuitMessage(static_cast<int>(message.wParam));
        return;
      }
      Win32EventLoop::Dispatch(message);
    }
  }
}

}  // namespace win32backend
