// SPDX-License-Identifier: MIT
#include "ui/thread.h"

#include "ui/application.h"

namespace ui {

TThread::TThread(TApplication& app) : app_(app) {}

TThread::~TThread() = default;

bool TThread::Finished() const {
  return worker_ && worker_->finished();
}

void TThread::WaitFor() {
  if (worker_) app_.Platform().threads.waitFor(*worker_);
}

void TThread::Start() {
  worker_ = app_.Platform().threads.startWorker(
      [self = shared_from_this()] {
        try {
          self->Execute();
        } catch (...) {
          // A worker has no one to report an error to: it simply ends.
        }
      },
      [self = weak_from_this()] {
        if (auto thread = self.lock(); thread && thread->OnTerminate) {
          thread->OnTerminate(thread.get());
        }
      });
}

}  // namespace ui
