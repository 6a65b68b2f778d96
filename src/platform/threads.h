// SPDX-License-Identifier: MIT
// Worker threads for blocking actions, and the user-interface thread's wait for them.
#pragma once

#include <functional>
#include <memory>

namespace platform {

// A started worker. Dropping the handle leaves the thread running to its end.
class Worker {
 public:
  virtual ~Worker() = default;
  // True once the worker's function has returned.
  virtual bool finished() const = 0;
};

class Threads {
 public:
  virtual ~Threads() = default;
  // Starts a thread that runs body once; body must not throw. The thread may call only the
  // ports that say they take calls from any thread (the message box). Once body has returned,
  // onFinished (when given) runs on the user-interface thread, from its event loop (a wait's
  // too), never inside this call; it does not run when the application has gone first.
  virtual std::unique_ptr<Worker> startWorker(std::function<void()> body,
                                              std::function<void()> onFinished) = 0;
  // Returns once the worker has ended, at once when it has already. Meanwhile the
  // user-interface thread goes on serving what the worker and the running timers need (the
  // worker's message box, paints, timer ticks), while the application's windows take no
  // input from the user. So a worker that waits for its box to be answered cannot deadlock
  // the wait.
  virtual void waitFor(Worker& worker) = 0;
};

}  // namespace platform
