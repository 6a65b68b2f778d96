// SPDX-License-Identifier: MIT
#include "backends/qt/ui_thread_calls.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace qtbackend {

CallQueue::CallQueue() : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  if (fd_ < 0) throw std::runtime_error("eventfd failed");
}

CallQueue::~CallQueue() {
  close(fd_);
}

void CallQueue::post(std::function<void()> call) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(std::move(call));
  }
  const std::uint64_t one = 1;
  if (write(fd_, &one, sizeof one) < 0) {
    // Only a counter at its maximum refuses a write, and that one wakes the reader anyway.
  }
}

std::deque<std::function<void()>> CallQueue::take() {
  // The wake-up is cleared before the queue is emptied, so a call posted in between leaves
  // the eventfd readable and is picked up next time.
  std::uint64_t count = 0;
  if (read(fd_, &count, sizeof count) < 0) {
    // EAGAIN: nothing was posted since the last take.
  }
  std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(calls_, {});
}

UiThreadCalls::UiThreadCalls()
    : queue_(std::make_shared<CallQueue>()),
      notifier_(std::make_unique<QSocketNotifier>(queue_->fd(), QSocketNotifier::Read)) {
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                   [this] { runPosted(); });
}

UiThreadCalls::~UiThreadCalls() = default;

void UiThreadCalls::runPosted() {
  for (auto& call : queue_->take()) call();
}

}  // namespace qtbackend
