// SPDX-License-Identifier: MIT
#include "ui/timer.h"

#include "ui/application.h"
#include "ui/form.h"

namespace ui {

TTimer::TTimer(TForm& owner, std::string name) : TComponent(owner, std::move(name)) {}

TTimer::~TTimer() {
  // A running platform timer is stopped with the component.
  if (id_) Owner().Application().Platform().timers.stopTimer(id_);
}

void TTimer::SetEnabled(bool v) {
  // An unchanged value returns early, so the running interval is not restarted.
  if (v == enabled_) return;
  enabled_ = v;
  Update();
}

void TTimer::SetInterval(std::uint32_t ms) {
  if (ms == interval_) return;
  interval_ = ms;
  Update();
}

void TTimer::SetMissedTicks(platform::MissedTicks v) {
  if (v == missed_) return;
  missed_ = v;
  Update();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
  // A handler cannot be compared, so any new one restarts the timer, and an empty one stops it.
  onTimer_ = std::move(handler);
  Update();
}

void TTimer::Update() {
  auto& timers = Owner().Application().Platform().timers;
  if (id_) {
    timers.stopTimer(id_);
    id_ = 0;
  }
  // Only an enabled timer with a nonzero interval and a handler gets a platform timer; otherwise
  // Running() stays false.
  if (!enabled_ || interval_ == 0 || !onTimer_) return;
  id_ = timers.startTimer(interval_, missed_, [this] {
    Owner().Application().HandleEvent([this] {
      if (onTimer_) onTimer_(this);
    });
  });
}

}  // namespace ui
