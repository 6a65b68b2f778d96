// SPDX-License-Identifier: MIT
// The alarm trigger component. It stays inactive until an alarm is set.
#pragma once

#include "ui/control.h"

class TRealAlarm : public ui::TComponent {
 public:
  using ui::TComponent::TComponent;
  std::string ClassName() const override { return "TRealAlarm"; }
  bool Active() const { return active_; }

 private:
  bool active_ = false;
};
