// SPDX-License-Identifier: MIT
// Calls handed from other threads to the user-interface thread. A worker thread touches no Qt
// object: it queues the call under a std::mutex and wakes the thread's event loop through an
// eventfd, so every hand-over is one that thread checkers can follow.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class QSocketNotifier;

namespace qtbackend {

// Shared by the user-interface thread and every thread that posts to it.
class CallQueue {
 public:
  CallQueue();
  ~CallQueue();
  CallQueue(const CallQueue&) = delete;
  CallQueue& operator=(const CallQueue&) = delete;

  // From any thread. Calls run in the order posted; a call posted after the runner is gone
  // never runs and is destroyed with the queue.
  void post(std::function<void()> call);
  int fd() const { return fd_; }
  // Clears the wake-up and hands over what was posted.
  std::deque<std::function<void()>> take();

 private:
  int fd_ = -1;
  std::mutex mutex_;
  std::deque<std::function<void()>> calls_;
};

// Runs the queue's calls on the thread that made it, from its event loop.
class UiThreadCalls {
 public:
  UiThreadCalls();
  ~UiThreadCalls();
  UiThreadCalls(const UiThreadCalls&) = delete;
  UiThreadCalls& operator=(const UiThreadCalls&) = delete;

  const std::shared_ptr<CallQueue>& queue() const { return queue_; }

 private:
  void runPosted();

  std::shared_ptr<CallQueue> queue_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace qtbackend
