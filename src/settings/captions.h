// SPDX-License-Identifier: MIT
// The interface texts of both languages.
#pragma once

#include <array>
#include <cstddef>

namespace captions {

constexpr int kEnglish = 0;
constexpr int kRussian = 1;
constexpr std::size_t kStepCount = 50;

// One step of a caption table: the target's name and each language's text. Steps that copy
// a text set earlier (the application title, the window caption) have no text of their own.
struct Step {
  const char* target;
  const char* english;
  const char* russian;
};

// The targets of the two steps that copy a text set earlier.
inline constexpr const char* kApplicationTitle = "Application.Title";
inline constexpr const char* kWindowCaption = "mainform.Caption";

extern const std::array<Step, kStepCount> kCaptionTable;

// Why bar options are disabled where the desktop does not let them apply; they name no
// control, only texts of the current language.
extern const std::array<Step, 2> kWindowLimitTexts;

// Captions that replace those of the table above where the system is not Windows: they name
// the running system ("{system}") instead of Windows, and no Windows version or program kind.
extern const std::array<Step, 3> kOtherSystemCaptions;

}  // namespace captions
