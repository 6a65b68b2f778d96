// SPDX-License-Identifier: MIT
// The command line: what a start asks of the program, or of the copy that runs already.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The exit statuses of a command.
inline constexpr int kExitOk = 0;
// The command could not be carried out (no copy runs, nothing to pause, ...).
inline constexpr int kExitFailed = 1;
// The command line itself is wrong.
inline constexpr int kExitUsage = 2;

struct Command {
  enum class Kind {
    // No command: the program starts, or the running copy comes forward.
    show,
    countdown,
    alarm,
    stopwatch,
    pause,
    resume,
    stop,
    status,
    quit,
    help,
    version,
  };
  Kind kind = Kind::show;
  // A countdown's length.
  std::int64_t seconds = 0;
  // An alarm's time as the alarm fields take it: hour 1 to 12, minute, and the half of the day.
  int hour = 0;
  int minute = 0;
  bool pm = false;
  // With status: a line each second until the run ends.
  bool watch = false;
};

struct ParsedCommand {
  std::optional<Command> command;
  // Why the line is wrong; empty when it is right.
  std::string error;
};

// Reads the arguments after the program's name. A duration may span several arguments
// ("5 minutes"); options may be written "--alarm 7:30" or "--alarm=7:30".
ParsedCommand ParseCommand(const std::vector<std::string>& arguments);

// An alarm time: "7:30", "7:30am", "7:30 PM", "19:30", "0:05"; none when it is not one.
std::optional<Command> ReadAlarmTime(const std::string& text);

// The arguments that carry a command to the running copy, and back: one word per part.
std::vector<std::string> CommandWords(const Command& command);

// The text of --help, naming the program as `name`.
std::string HelpText(const std::string& name);

}  // namespace app
