// SPDX-License-Identifier: MIT
// The program's interface for scripts and desktop tools: commands in, the countdown's state out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/instances.h"

namespace platform {

// What scripts may read.
struct ScriptState {
  // "countdown", "alarm" or "stopwatch": the mode the window shows.
  std::string mode = "countdown";
  // The countdown's: "idle", "running" or "paused".
  std::string state = "idle";
  std::int64_t remainingMs = 0;
  // The local date and time the countdown ends at, ISO 8601; empty when none.
  std::string endsAt;
  bool operator==(const ScriptState&) const = default;
};

class ScriptInterface {
 public:
  // A command as command-line words; the reply is what a later copy would get.
  using CommandHandler = std::function<InstanceReply(const std::vector<std::string>& words)>;

  virtual ~ScriptInterface() = default;
  // Offers the interface from now on, its commands going to the handler.
  virtual void setCommandHandler(CommandHandler handler) = 0;
  // The state now; told at each change and each second while a countdown runs. A state equal
  // to the last one tells the readers nothing.
  virtual void publish(const ScriptState& state) = 0;
};

}  // namespace platform
