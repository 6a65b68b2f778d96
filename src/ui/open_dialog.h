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
  // Names and patterns alternating, separated by vertical bars.
  std::string Filter;
  std::string FileName;
};

}  // namespace ui
