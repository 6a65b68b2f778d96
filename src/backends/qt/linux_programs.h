// SPDX-License-Identifier: MIT
// Starting programs on Linux.
#pragma once

#include "platform/programs.h"

namespace qtbackend {

// Starts programs detached (their own session; never waited for, never a zombie), with the
// command line split as a shell would split it and no shell run. startProgram is safe on any
// thread: it touches no Qt object.
class LinuxPrograms : public platform::Programs {
 public:
  void startProgram(const std::string& commandLine) override;
  // No library of ours is loaded under a module name on Linux.
  bool moduleLoaded(const std::string&) override { return false; }
  // Through Qt's desktop services: the desktop portal or xdg-open, whichever the session has.
  void openUrl(const std::string& url) override;
};

}  // namespace qtbackend
