// SPDX-License-Identifier: MIT
// The caption table's steps: which target each step sets and in what order. Every language
// runs the same steps; only their texts, taken from the language's table, differ.
#pragma once

#include <array>
#include <cstddef>

#include "settings/languages/language.h"

namespace captions {

constexpr std::size_t kStepCount = 53;

// One step: the target's name and the language's text for it. Steps that copy a text set
// earlier (the application title, the window caption) have no text of their own.
struct Step {
  const char* target;
  settings::Text settings::Captions::*text;
};

// The targets of the two steps that copy a text set earlier.
inline constexpr const char* kApplicationTitle = "Application.Title";
inline constexpr const char* kWindowCaption = "mainform.Caption";

extern const std::array<Step, kStepCount> kCaptionTable;

// Where the system is not Windows, these steps take their text from the other-system
// captions instead, with the system's name put in.
struct OtherSystemStep {
  settings::Text settings::Captions::*replaced;
  settings::Text settings::OtherSystemCaptions::*text;
};

extern const std::array<OtherSystemStep, 3> kOtherSystemCaptions;

// What assistive technology (a screen reader) calls a control whose own caption does not name
// it: a text of the language for it, or the caption of the control that labels it.
struct NamedControl {
  const char* target;
  settings::Text settings::Language::*name;
  // The labelling control, where `name` is null.
  const char* label;
};

extern const std::array<NamedControl, 28> kAccessibleNames;

// The tips that tell the keys of what the Tab key does not reach.
struct KeyTip {
  const char* target;
  settings::Text settings::Language::*tip;
};

extern const std::array<KeyTip, 2> kKeyTips;

}  // namespace captions
