// SPDX-License-Identifier: MIT
// The session's requests that the program quit: SIGTERM (a shutdown or logout ends the
// session's processes with it), SIGHUP and SIGINT, the session manager's request to save
// before the session ends, and the end of Qt's loop that the program did not ask for. Each one
// reaches the user-interface thread as a call, which must do nothing once the program closed.
#pragma once

#include <signal.h>

#include <QMetaObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace qtbackend {

// Made on the user-interface thread, after the QApplication; one at a time. The previous
// signal dispositions come back when it goes.
class QuitRequests {
 public:
  explicit QuitRequests(std::function<void()> onQuit);
  ~QuitRequests();
  QuitRequests(const QuitRequests&) = delete;
  QuitRequests& operator=(const QuitRequests&) = delete;

 private:
  void takeSignals();

  std::function<void()> onQuit_;
  int fd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  struct sigaction previousTerm_ {};
  struct sigaction previousHup_ {};
  struct sigaction previousInt_ {};
  QMetaObject::Connection sessionRequest_;
  QMetaObject::Connection loopEnd_;
};

}  // namespace qtbackend
