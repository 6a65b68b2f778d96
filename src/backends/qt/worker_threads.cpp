// SPDX-License-Identifier: MIT
#include "backends/qt/worker_threads.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace qtbackend {

namespace {

struct WorkerState {
  std::atomic<bool> finished{false};
  // The local loops waiting for this worker; touched on the user-interface thread only.
  std::vector<QEventLoop*> waiting;
};

class QtWorker : public platform::Worker {
 public:
  explicit QtWorker(std::shared_ptr<WorkerState> state) : state_(std::move(state)) {}
  bool finished() const override { return state_->finished.load(std::memory_order_acquire); }
  const std::shared_ptr<WorkerState>& state() const { return state_; }

 private:
  std::shared_ptr<WorkerState> state_;
};

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool FormInputBlocker::eventFilter(QObject* receiver, QEvent* event) {
  // Spontaneous events come from the window system, that is from the user; the program's
  // own changes to its windows go on.
  if (!event->spontaneous() || !IsUserInput(event->type()) || !receiver->isWidgetType()) {
    return false;
  }
  if (!windows_.isFormWindow(static_cast<QWidget*>(receiver)->window())) return false;
  // An accepted close event that is filtered out would still close the window.
  event->ignore();
  return true;
}

QtThreads::QtThreads(QtWindowManager& windows, std::shared_ptr<CallQueue> calls)
    : calls_(std::move(calls)), blocker_(windows) {}

std::unique_ptr<platform::Worker> QtThreads::startWorker(std::function<void()> body,
                                                         std::function<void()> onFinished) {
  auto state = std::make_shared<WorkerState>();
  std::thread([state, calls = calls_, body = std::move(body),
               onFinished = std::move(onFinished)]() mutable {
    body();
    // What the body holds goes before the end is told, so that a waiter that returns may
    // free what the worker used.
    body = nullptr;
    state->finished.store(true, std::memory_order_release);
    calls->post([state, onFinished = std::move(onFinished)] {
      for (QEventLoop* loop : state->waiting) loop->quit();
      if (onFinished) onFinished();
    });
  }).detach();
  return std::make_unique<QtWorker>(state);
}

void QtThreads::waitFor(platform::Worker& worker) {
  const std::shared_ptr<WorkerState> state = static_cast<QtWorker&>(worker).state();
  if (worker.finished()) return;
  QEventLoop loop;
  state->waiting.push_back(&loop);
  if (waits_++ == 0) QApplication::instance()->installEventFilter(&blocker_);
  // The worker's end is posted after its flag is set, so an end between the check above and
  // exec() still quits the loop.
  loop.exec();
  if (--waits_ == 0) QApplication::instance()->removeEventFilter(&blocker_);
  state->waiting.erase(std::find(state->waiting.begin(), state->waiting.end(), &loop));
}

}  // namespace qtbackend
