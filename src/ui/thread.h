// SPDX-License-Identifier: MIT
// The worker-thread class: a blocking action runs in Execute on a thread of its own.
#pragma once

#include <memory>

#include "platform/threads.h"
#include "ui/control.h"

namespace ui {

class TApplication;

// Made and started by TApplication::CreateThread, which owns it until the program ends: a
// worker is created running. Starting in the constructor cannot work in C++, since the
// derived class's Execute does not exist until its own constructor has finished.
// A worker that still runs when the application goes keeps itself alive to its end.
class TThread : public TObject, public std::enable_shared_from_this<TThread> {
 public:
  explicit TThread(TApplication& app);
  ~TThread() override;
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;

  TApplication& Application() const { return app_; }
  // True once Execute has returned.
  bool Finished() const;
  // On the user-interface thread: returns once Execute has returned. The windows take no
  // input meanwhile, but a message box of the worker is served and timers keep ticking.
  void WaitFor();

  // Runs on the user-interface thread once Execute has returned, from the event loop (a
  // wait's too); set it right after the worker is made.
  TNotifyEvent OnTerminate;

 protected:
  // Runs on the worker's own thread: it may use only data handed to the worker and the
  // ports that take calls from any thread. An error ends it; nothing is shown.
  virtual void Execute() = 0;

 private:
  friend class TApplication;
  void Start();

  TApplication& app_;
  std::unique_ptr<platform::Worker> worker_;
};

}  // namespace ui
