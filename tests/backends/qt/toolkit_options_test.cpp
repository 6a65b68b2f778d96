// SPDX-License-Identifier: MIT
// The command line the program reads before Qt starts: Qt's own options go, with their values.
#include "backends/qt/toolkit_options.h"

#include <gtest/gtest.h>

namespace {

TEST(ToolkitOptionsTest, QtsOwnOptionsAndTheirValuesAreLeftOut) {
  struct Case {
    std::vector<std::string> line;
    std::vector<std::string> kept;
  } cases[] = {
      {{"horalix"}, {}},
      {{"horalix", "-platform", "offscreen", "25m"}, {"25m"}},
      {{"horalix", "--status", "-display", ":1", "--watch"}, {"--status", "--watch"}},
      {{"horalix", "-style=fusion", "-reverse", "5", "minutes"}, {"5", "minutes"}},
      {{"horalix", "--alarm", "7:30"}, {"--alarm", "7:30"}},
      {{"horalix", "-platformx"}, {"-platformx"}},  // not Qt's: the program says so
      {{"horalix", "-platform"}, {}},
  };
  for (const Case& c : cases) {
    std::vector<char*> argv;
    for (const std::string& word : c.line) argv.push_back(const_cast<char*>(word.c_str()));
    EXPECT_EQ(qtbackend::WithoutToolkitOptions(static_cast<int>(argv.size()), argv.data()), c.kept)
        << c.line.size();
  }
}

}  // namespace
