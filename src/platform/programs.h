// SPDX-License-Identifier: MIT
// Starting other programs.
#pragma once

#include <string>

namespace platform {

// Takes calls from any thread.
class Programs {
 public:
  virtual ~Programs() = default;
  // Starts the program that the command line names, detached from this one. The line is
  // split into words as a shell would split them (quotes respected), but no shell runs it.
  // A program that cannot be started is not reported.
  virtual void startProgram(const std::string& commandLine) = 0;
  // Whether a module of this name is loaded into the program's own process.
  virtual bool moduleLoaded(const std::string& name) = 0;
  // Hands an address ("https:", "mailto:", ...) to the desktop's handler for its scheme: the
  // web browser, the mail program. Not reported when nothing opens it. On the user-interface
  // thread only.
  virtual void openUrl(const std::string& url) = 0;
};

}  // namespace platform
