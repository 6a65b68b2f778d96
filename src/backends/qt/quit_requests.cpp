// SPDX-License-Identifier: MIT
#include "backends/qt/quit_requests.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <stdexcept>

namespace qtbackend {

namespace {

std::atomic<int> gQuitFd{-1};

// Runs in the signal's context: only the write, which is safe there.
void OnQuitSignal(int) {
  const int savedErrno = errno;
  const int fd = gQuitFd.load();
  if (fd >= 0) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(fd, &one, sizeof one);
  }
  errno = savedErrno;
}

void Catch(int signal, struct sigaction& previous) {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, &previous);
}

}  // namespace

QuitRequests::QuitRequests(std::function<void()> onQuit)
    : onQuit_(std::move(onQuit)), fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  if (fd_ < 0) throw std::runtime_error("eventfd failed");
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                   [this] { takeSignals(); });
  gQuitFd = fd_;
  Catch(SIGTERM, previousTerm_);
  Catch(SIGHUP, previousHup_);
  Catch(SIGINT, previousInt_);
  // The session ends after this request: the close sequence saves what it must now.
  sessionRequest_ = QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, notifier_.get(),
                                     [this](QSessionManager&) { onQuit_(); });
  // Qt's loop ends for a reason of its own, such as the session manager's "Die". A program that
  // asked for the end itself has closed already. (A display whose connection broke ends the
  // process without ending the loop: the event loop's display-lost handler covers that.)
  loopEnd_ = QObject::connect(qApp, &QCoreApplication::aboutToQuit, notifier_.get(),
                              [this] { onQuit_(); });
}

QuitRequests::~QuitRequests() {
  QObject::disconnect(sessionRequest_);
  QObject::disconnect(loopEnd_);
  sigaction(SIGTERM, &previousTerm_, nullptr);
  sigaction(SIGHUP, &previousHup_, nullptr);
  sigaction(SIGINT, &previousInt_, nullptr);
  gQuitFd = -1;
  notifier_.reset();
  ::close(fd_);
}

void QuitRequests::takeSignals() {
  std::uint64_t count = 0;
  // Several signals before the loop came round ask for one close.
  if (::read(fd_, &count, sizeof count) != sizeof count) return;
  onQuit_();
}

}  // namespace qtbackend
