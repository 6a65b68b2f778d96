// SPDX-License-Identifier: MIT
// The command line: each command, its arguments, and the lines that are wrong.
#include "app/commands.h"

#include <gtest/gtest.h>

namespace {

using app::Command;
using K = Command::Kind;

// Fields a case leaves out stay 0 or false, so each case lists only what its command sets.
TEST(CommandsTest, ReadsEveryCommand) {
  struct Case {
    std::vector<std::string> words;
    K kind;
    std::int64_t seconds = 0;
    int hour = 0, minute = 0;
    bool pm = false, watch = false;
  } cases[] = {
      {{}, K::show},
      {{"25m"}, K::countdown, 1500},
      {{"5", "minutes"}, K::countdown, 300},
      {{"1:30:00"}, K::countdown, 5400},
      {{"--alarm", "7:30"}, K::alarm, 0, 7, 30, false},
      {{"--alarm=7:30pm"}, K::alarm, 0, 7, 30, true},
      {{"--alarm", "7:30 PM"}, K::alarm, 0, 7, 30, true},
      {{"--alarm", "19:30"}, K::alarm, 0, 7, 30, true},
      {{"--alarm", "0:05"}, K::alarm, 0, 12, 5, false},
      {{"--alarm", "12:00"}, K::alarm, 0, 12, 0, true},
      {{"--alarm", "12am"}, K::alarm, 0, 12, 0, false},
      {{"--stopwatch"}, K::stopwatch},
      {{"--pause"}, K::pause},
      {{"--resume"}, K::resume},
      {{"--stop"}, K::stop},
      {{"--status"}, K::status},
      {{"--status", "--watch"}, K::status, 0, 0, 0, false, true},
      {{"--watch", "--status"}, K::status, 0, 0, 0, false, true},
      {{"--quit"}, K::quit},
      {{"--help"}, K::help},
      {{"-h"}, K::help},
      {{"--version"}, K::version},
      {{"-V"}, K::version},
  };
  for (const Case& c : cases) {
    std::string line;
    // The words are joined with spaces only to label the trace of a failing case.
    for (const std::string& w : c.words) line += w + " ";
    SCOPED_TRACE(line);
    const app::ParsedCommand parsed = app::ParseCommand(c.words);
    ASSERT_TRUE(parsed.command) << parsed.error;
    const Command& got = *parsed.command;
    EXPECT_EQ(got.kind, c.kind);
    EXPECT_EQ(got.seconds, c.seconds);
    EXPECT_EQ(got.hour, c.hour);
    EXPECT_EQ(got.minute, c.minute);
    EXPECT_EQ(got.pm, c.pm);
    EXPECT_EQ(got.watch, c.watch);
    // What goes to the running copy reads back as the same command.
    const app::ParsedCommand again = app::ParseCommand(app::CommandWords(got));
    ASSERT_TRUE(again.command);
    EXPECT_EQ(again.command->kind, got.kind);
    EXPECT_EQ(again.command->seconds, got.seconds);
    EXPECT_EQ(again.command->hour, got.hour);
    EXPECT_EQ(again.command->minute, got.minute);
    EXPECT_EQ(again.command->pm, got.pm);
    EXPECT_EQ(again.command->watch, got.watch);
  }
}

TEST(CommandsTest, AWrongLineSaysWhatIsWrong) {
  struct Case {
    std::vector<std::string> words;
    std::string error;
  } cases[] = {
      {{"25x"}, "'25x' is not a duration: use e.g. 90s, 25m, 1h30m or 1:30:00"},
      {{"0"}, "'0' is too short: a countdown lasts at least 1 second"},
      {{"--frobnicate"}, "unknown option '--frobnicate' (see --help)"},
      {{"--pause", "--resume"}, "one command at a time (see --help)"},
      {{"5m", "--stop"}, "one command at a time (see --help)"},
      {{"--watch"}, "--watch goes with --status (see --help)"},
      {{"--alarm"}, "--alarm needs a time, e.g. 7:30am or 19:30 (see --help)"},
      {{"--alarm", "25:00"},
       "'25:00' is not a time of day: use e.g. 7:30am, 7:30pm or 19:30 (see --help)"},
      {{"--alarm", "13:00pm"},
       "'13:00pm' is not a time of day: use e.g. 7:30am, 7:30pm or 19:30 (see --help)"},
      {{"--alarm", "7"}, "'7' is not a time of day: use e.g. 7:30am, 7:30pm or 19:30 (see --help)"},
      {{"--alarm", "7:60"},
       "'7:60' is not a time of day: use e.g. 7:30am, 7:30pm or 19:30 (see --help)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words.front());
    const app::ParsedCommand parsed = app::ParseCommand(c.words);
    EXPECT_FALSE(parsed.command);
    EXPECT_EQ(parsed.error, c.error);
  }
}

}  // namespace
