// SPDX-License-Identifier: MIT
// The texts the stop-watch shows whatever the interface language.
#pragma once

namespace stopwatch {

struct Texts {
  // Shown in the four fields while a measurement runs.
  const char* runningMark = "<O>";
};

inline constexpr Texts kTexts{};

}  // namespace stopwatch
