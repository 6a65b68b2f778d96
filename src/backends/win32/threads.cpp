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

// lParam: a std::function<void()>* the window's owner takes over.
constexpr UINT kWorkerEndedMessage = WM_APP + 1;

using Call = std::function<void()>;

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

Win32Threads::Win32Threads()
    : ends_(
          [this](UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
            result = 0;
            return deliverEnd(message, lParam);
          },
          L"HoralixWorkerEnds", L""),
      target_(std::make_shared<Target>()) {
  target_->window = ends_.hwnd();
}

Win32Threads::~Win32Threads() {
  {
    const std::lock_guard lock(target_->lock);
    target_->window = nullptr;
  }
  MSG left{};
  while (PeekMessageW(&left, ends_.hwnd(), kWorkerEndedMessage, kWorkerEndedMessage, PM_REMOVE)) {
    delete reinterpret_cast<Call*>(left.lParam);
  }
}

bool Win32Threads::deliverEnd(UINT message, LPARAM lParam) {
  if (message != kWorkerEndedMessage) return false;
  const std::unique_ptr<Call> call(reinterpret_cast<Call*>(lParam));
  if (*call) (*call)();
  return true;
}

std::unique_ptr<platform::Worker> Win32Threads::startWorker(std::function<void()> body,
                                                            std::function<void()> onFinished) {
  auto state = std::make_shared<WorkerState>();
  std::thread([state, target = target_, body = std::move(body),
               onFinished = std::move(onFinished)]() mutable {
    body();
    // What the body holds goes before the end is told, so that a waiter that returns may
    // free what the worker used.
    body = nullptr;
    state->finished.store(true, std::memory_order_release);
    // Posted before the event is set, so that a wait that wakes on the event finds it queued.
    auto call = std::make_unique<Call>(std::move(onFinished));
    {
      const std::lock_guard lock(target->lock);
      if (target->window && PostMessageW(target->window, kWorkerEndedMessage, 0,
                                         reinterpret_cast<LPARAM>(call.get()))) {
        call.release();
      }
    }
    SetEvent(state->ended);
  }).detach();
  return std::make_unique<Win32Worker>(state);
}

void Win32Threads::runQueuedEnds() {
  MSG end{};
  while (PeekMessageW(&end, ends_.hwnd(), kWorkerEndedMessage, kWorkerEndedMessage, PM_REMOVE)) {
    Win32EventLoop::Dispatch(end);
  }
}

void Win32Threads::waitFor(platform::Worker& worker) {
  // Once the event is set the worker's end is queued: it runs before the wait returns, with
  // any other worker's end queued before it.
  const HANDLE ended = static_cast<Win32Worker&>(worker).ended();
  if (WaitForSingleObject(ended, 0) == WAIT_OBJECT_0) {
    runQueuedEnds();
    return;
  }
  FormInputBlock block;
  for (;;) {
    const DWORD woke =
        MsgWaitForMultipleObjectsEx(1, &ended, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woke == WAIT_OBJECT_0) {
      runQueuedEnds();
      return;
    }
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
