// SPDX-License-Identifier: MIT
// The program start's command line is split into words as a shell would, without a shell.
#include "backends/common/command_line.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

// Quotes and backslashes only group and escape here: $HOME, *.wav, ~ and ; come out as plain
// words, '' gives an empty word, and quoted pieces touching other text join it into one word.
TEST(SplitCommandLineTest, SplitsLikeAShellWithoutExpandingAnything) {
  struct Case {
    const char* line;
    Words words;
  } cases[] = {
      {"xterm", {"xterm"}},
      {"  mpv   --volume=50\talarm.ogg ", {"mpv", "--volume=50", "alarm.ogg"}},
      {"\"/opt/My Player/player\" 'a b' c\\ d", {"/opt/My Player/player", "a b", "c d"}},
      {"echo \"say \\\"hi\\\" \\n\"", {"echo", "say \"hi\" \\n"}},
      {"echo '' x", {"echo", "", "x"}},
      {"echo $HOME *.wav ~ ; rm -rf /", {"echo", "$HOME", "*.wav", "~", ";", "rm", "-rf", "/"}},
      {"a'b c'd", {"ab cd"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    const auto words = backends::SplitCommandLine(c.line);
    ASSERT_TRUE(words) << c.line;
    EXPECT_EQ(*words, c.words) << c.line;
  }
  // A quote left open fails the split, also when its closing double quote is escaped by a
  // backslash.
  for (const char* unclosed : {"player 'a b", "player \"a b", "x \"a\\\""}) {
    EXPECT_FALSE(backends::SplitCommandLine(unclosed)) << unclosed;
  }
}

}  // namespace
