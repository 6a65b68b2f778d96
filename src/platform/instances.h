// SPDX-License-Identifier: MIT
// One running copy of the program per settings file: a later start hands its request to the
// copy that runs already instead of opening a second window over the same settings.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What the running copy answers a request: an exit status for the later copy, and a text for
// its standard output (or standard error, when the status is not 0).
struct InstanceReply {
  int status = 0;
  std::string output;
};

class Instances {
 public:
  // A later copy's request, with its command-line arguments; the reply goes back to it.
  using RequestHandler = std::function<InstanceReply(const std::vector<std::string>& arguments)>;

  virtual ~Instances() = default;
  // Makes this process the running copy for the settings file at `settingsPath` until it
  // ends. False when another running copy holds that file already. Where the claim cannot
  // be checked at all, the program runs as the only copy.
  virtual bool claim(const std::string& settingsPath) = 0;
  // Hands the request to the running copy that holds the claim and returns its reply; nothing
  // when that copy could not be reached in a few seconds. Needs no display: a command line
  // may be run where there is none.
  virtual std::optional<InstanceReply> handOver(const std::vector<std::string>& arguments) = 0;
  // Requests of later copies arrive here, on the user-interface thread.
  virtual void setRequestHandler(RequestHandler handler) = 0;
};

}  // namespace platform
