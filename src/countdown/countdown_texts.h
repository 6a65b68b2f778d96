// SPDX-License-Identifier: MIT
// The texts the countdown shows whatever the interface language.
#pragma once

namespace countdown {

struct Texts {
  // The refusal of a custom duration that cannot run.
  const char* chooseTime = "Please, choose time!";
  const char* chooseTimeCaption = "incorrect parameter";
};

inline constexpr Texts kTexts{};

}  // namespace countdown
