// SPDX-License-Identifier: MIT
// File dialog components.
#pragma once

#include <string>

#include "ui/control.h"

namespace ui {

class TOpenDialog : public TComponent {
 public:
  using TComponent::TComponent;
  std::string ClassName() const override { return "TOpenDialog"; }
  // Shows the dialog over the owner form, starting at FileName. True when the user chose a
  // file, whose full path is then in FileName; a cancel changes nothing.
  bool Execute();
  // Names and patterns alternating, separated by vertical bars.
  std::string Filter;
  std::string FileName;
  std::string Title;
};

}  // namespace ui
