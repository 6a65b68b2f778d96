// SPDX-License-Identifier: MIT
// The process's standard output, written straight to its file descriptor.
#pragma once

#include "platform/shutdown.h"

namespace qtbackend {

// Takes calls from any thread. A closed descriptor or a reader that has gone fails the write
// instead of ending the process.
class PosixStandardOutput final : public platform::StandardOutput {
 public:
  explicit PosixStandardOutput(int fd = 1, int errorFd = 2) : fd_(fd), errorFd_(errorFd) {}
  bool writeLine(const std::string& text) override { return WriteLine(fd_, text); }
  bool writeErrorLine(const std::string& text) override { return WriteLine(errorFd_, text); }

 private:
  static bool WriteLine(int fd, const std::string& text);

  int fd_;
  int errorFd_;
};

}  // namespace qtbackend
