// SPDX-License-Identifier: MIT
#include "backends/qt/posix_standard_output.h"

#include <errno.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <string>

namespace qtbackend {

bool PosixStandardOutput::WriteLine(int fd, const std::string& text) {
  const std::string line = text + "\n";
  // A pipe whose reader has gone would raise SIGPIPE and end the program: the signal is held
  // back on this thread for the write, and taken away again if the write raised it.
  sigset_t pipe, previous;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  sigset_t pending;
  sigemptyset(&pending);
  pthread_sigmask(SIG_BLOCK, &pipe, &previous);
  sigpending(&pending);
  const bool pipeWasPending = sigismember(&pending, SIGPIPE) == 1;
  std::size_t written = 0;
  bool ok = true;
  while (written < line.size()) {
    const ssize_t n = ::write(fd, line.data() + written, line.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      if (errno == EPIPE && !pipeWasPending) {
        const timespec now{0, 0};
        while (sigtimedwait(&pipe, nullptr, &now) < 0 && errno == EINTR) {
        }
      }
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return ok;
}

}  // namespace qtbackend
