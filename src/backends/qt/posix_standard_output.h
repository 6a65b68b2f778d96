// SPDX-License-Identifier: MIT
// The process's standard output, written straight to its file descriptor.
#pragma once

#include "platform/shutdown.h"

namespace qtbackend {

// Takes calls from any thread. A closed descriptor or a reader that has gone fails the write
// instead of ending the process.
class PosixStandardOutput final : public platform::StandardOutput {
 public:
  explicit PosixStandardOutput(int fd = 1) : fd_(fd) {}
  bool writeLine(const std::string& text) override;

 private:
  int fd_;
};

}  // namespace qtbackend
