// SPDX-License-Identifier: MIT
// The alarm trigger component: counts down to a time of day and then fires its alarm event.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/control.h"
#include "ui/exception.h"
#include "ui/timer.h"

// Raised for a display control of a kind the component cannot write to.
class EAlarmException : public ui::Exception {
 public:
  using ui::Exception::Exception;
};

// Armed, it works out once how long it is until the alarm time (today, or tomorrow when that
// time has passed) and counts the span down by one second a tick, writing the time left into
// ShowObject. The ticks keep to a grid on the steady clock, and a tick that comes late (the
// machine slept, the process was stopped) counts every second that passed since the one
// before, so the alarm fires on the second its count says. A change of the wall clock arms it
// again from the clock (ClockChanged).
class TRealAlarm : public ui::TComponent {
 public:
  TRealAlarm(ui::TForm& owner, std::string name);
  ~TRealAlarm() override;
  std::string ClassName() const override { return "TRealAlarm"; }

  // The alarm time in the form "07:30:00 PM", empty until set. A text of 2 characters gets
  // ":00:00" and one of 5 characters ":00" before it is read as a time; a text that is no
  // time raises "'%s' is not a valid time" and the old time stays. Never arms or disarms.
  const std::string& AlarmTime() const { return FAlarmTime; }
  void SetAlarmTime(const std::string& Value);

  // The control that shows the time left: a label, panel, button or edit; any other kind
  // makes each tick raise EAlarmException. Cleared by the host before the control goes.
  ui::TControl* ShowObject() const { return FShowObject; }
  void SetShowObject(ui::TControl* Value) { FShowObject = Value; }

  // True arms from the clock (again, when armed already); false disarms and keeps the count.
  // Arming with an alarm time that is no time raises, leaving Active true and nothing
  // counting.
  bool Active() const { return FActive; }
  void SetActive(bool Value);

  // Called with the component as sender at the tick whose count reaches zero; the component
  // switches itself off after it returns.
  ui::TNotifyEvent OnAlarm;

  // The wall clock was set or its offset changed: a waiting alarm is armed again from it.
  void ClockChanged();

 private:
  void AlarmTick(ui::TObject* Sender);
  // One second down, with the borrow. A count already at zero stays there: a span under one
  // second fires at the first tick.
  void CountDown();
  void ShowTimeLeft();
  ui::TApplication& Application() const;

  std::unique_ptr<ui::TTimer> FTimer;
  std::string FAlarmTime;
  ui::TControl* FShowObject = nullptr;
  bool FActive = false;
  // The time left when last armed, then counting down; FSec may start at 60.
  std::uint16_t FHour = 0, FMin = 0, FSec = 0, FMSec = 0;
  // Where the tick grid starts on the steady clock, and how many of its seconds are counted.
  std::int64_t armedAtMs_ = 0;
  std::int64_t secondsCounted_ = 0;
};
