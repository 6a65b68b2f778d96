// SPDX-License-Identifier: MIT
// Starting the program with the user's session.
#pragma once

#include <optional>
#include <string>

namespace platform {

// Where the system keeps the registration (a desktop entry of the session, a Run value of the
// registry) and where it turns when the first place cannot be written are the port's
// concern. Each call returns what went wrong, worded for the user's error box, or nothing
// when it worked; neither blocks for long nor asks the user anything.
class Autostart {
 public:
  virtual ~Autostart() = default;
  // From the next session on, the system starts the executable at this full path, in place
  // of any earlier registration of the program.
  virtual std::optional<std::string> enable(const std::string& executablePath) = 0;
  // From the next session on, the system starts no copy of the program. Nothing to undo is
  // no failure.
  virtual std::optional<std::string> disable() = 0;
};

}  // namespace platform
