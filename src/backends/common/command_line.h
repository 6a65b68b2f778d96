// SPDX-License-Identifier: MIT
// Splitting a command line into words as a POSIX shell does, without running a shell.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace backends {

// Blanks separate words; single quotes keep everything up to the next single quote; double
// quotes keep everything up to the next double quote, where a backslash escapes only $, `,
// ", \ and a line break; outside quotes a backslash keeps the next character. Nothing is
// expanded. An unclosed quote gives nothing, as a shell refuses it.
std::optional<std::vector<std::string>> SplitCommandLine(const std::string& line);

}  // namespace backends
