// SPDX-License-Identifier: MIT
// The texts and names the finish actions use, in one place.
#pragma once

namespace actions {

struct Texts {
  // The caption of the finish message box.
  const char* messageCaption = "Horalix MESSAGE";
  // A module that, loaded into our own process, stops the program start.
  const char* appModule = "APP";
};

inline constexpr Texts kTexts{};

}  // namespace actions
