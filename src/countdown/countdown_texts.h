// SPDX-License-Identifier: MIT
// The texts the countdown shows, in one place.
#pragma once

#include <array>

namespace countdown {

struct Texts {
  // The refusal of a custom duration that cannot run.
  const char* chooseTime = "Please, choose time!";
  const char* chooseTimeCaption = "incorrect parameter";
  // The window caption of the bar window with its header, by language index.
  std::array<const char*, 2> barCaption = {"In progress...", "В процессе..."};
};

inline constexpr Texts kTexts{};

}  // namespace countdown
