// SPDX-License-Identifier: MIT
// The timer component: ticks on the user-interface thread while enabled.
#pragma once

#include <cstdint>

#include "platform/timers.h"
#include "ui/control.h"

namespace ui {

class TTimer : public TComponent {
 public:
  TTimer(TForm& owner, std::string name);
  ~TTimer() override;
  std::string ClassName() const override { return "TTimer"; }

  bool Enabled() const { return enabled_; }
  // Enabling starts the interval afresh; disabling drops any tick not yet delivered.
  void SetEnabled(bool v);
  std::uint32_t Interval() const { return interval_; }
  // A new interval while enabled restarts the timer; 0 stops it ticking.
  void SetInterval(std::uint32_t ms);
  void SetOnTimer(TNotifyEvent handler);
  // Ticks missed while the machine slept or the thread was busy: a timer that counts its
  // ticks gets each of them (the default); one that shows the present takes one for all.
  // A change while the timer runs restarts its interval.
  platform::MissedTicks MissedTicks() const { return missed_; }
  void SetMissedTicks(platform::MissedTicks v);
  // True while a platform timer is counting for this component.
  bool Running() const { return id_ != 0; }

 private:
  void Update();
  bool enabled_ = true;
  std::uint32_t interval_ = 1000;
  platform::MissedTicks missed_ = platform::MissedTicks::EachInOrder;
  TNotifyEvent onTimer_;
  platform::TimerId id_ = 0;
};

}  // namespace ui
