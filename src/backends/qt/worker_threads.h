// SPDX-License-Identifier: MIT
// Worker threads on std::thread, and a wait on the user-interface thread that keeps its
// event loop running while the form windows refuse the user's input.
#pragma once

#include <QObject>
#include <memory>

#include "backends/qt/qt_window_manager.h"
#include "backends/qt/ui_thread_calls.h"
#include "platform/threads.h"

namespace qtbackend {

// Swallows the user's input to the form windows; other windows (a worker's message box)
// stay usable.
class FormInputBlocker : public QObject {
 public:
  explicit FormInputBlocker(QtWindowManager& windows) : windows_(windows) {}

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  QtWindowManager& windows_;
};

// Made on the user-interface thread, after the QApplication.
class QtThreads : public platform::Threads {
 public:
  QtThreads(QtWindowManager& windows, std::shared_ptr<CallQueue> calls);

  std::unique_ptr<platform::Worker> startWorker(std::function<void()> body,
                                                std::function<void()> onFinished) override;
  // Runs a local event loop until the worker ends; returns early only when the application
  // quits meanwhile.
  void waitFor(platform::Worker& worker) override;

 private:
  std::shared_ptr<CallQueue> calls_;
  FormInputBlocker blocker_;
  int waits_ = 0;
};

}  // namespace qtbackend
