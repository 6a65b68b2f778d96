// SPDX-License-Identifier: MIT
// The tick-count timer component of the stop-watch. It stays stopped until started.
#pragma once

#include "ui/control.h"

class TAccuTimer : public ui::TComponent {
 public:
  using ui::TComponent::TComponent;
  std::string ClassName() const override { return "TAccuTimer"; }
  bool Enabled() const { return enabled_; }

 private:
  bool enabled_ = false;
};
