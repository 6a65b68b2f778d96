// SPDX-License-Identifier: MIT
// The standard output of the shutdown's "Error " lines: written whole where it can be, and a
// failure, never the end of the process, where it cannot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "backends/qt/posix_standard_output.h"

namespace {

TEST(PosixStandardOutputTest, WritesTheLineOrReportsAnOutputThatCannotTakeIt) {
  enum class Reader { Reading, Gone, NoDescriptor };
  struct Case {
    const char* what;
    Reader reader;
    bool written;
  } cases[] = {
      {"a pipe that is read", Reader::Reading, true},
      {"a pipe whose reader has gone", Reader::Gone, false},
      {"a descriptor that is closed", Reader::NoDescriptor, false},
  };
  for (const Case& c : cases) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    if (c.reader == Reader::Gone) close(fds[0]);
    if (c.reader == Reader::NoDescriptor) close(fds[1]);
    qtbackend::PosixStandardOutput output(fds[1]);
    EXPECT_EQ(output.writeLine("Error "), c.written) << c.what;
    if (c.reader == Reader::Reading) {
      char text[16] = {};
      EXPECT_EQ(read(fds[0], text, sizeof text), 7) << c.what;
      EXPECT_EQ(std::string(text), "Error \n") << c.what;
    }
    if (c.reader != Reader::Gone) close(fds[0]);
    if (c.reader != Reader::NoDescriptor) close(fds[1]);
  }
}

}  // namespace
