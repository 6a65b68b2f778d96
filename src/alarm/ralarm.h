// SPDX-License-Identifier: MIT
// The alarm trigger component: counts down to a time of day and then fires its alarm event.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "time/alarm.h"
#include "ui/control.h"
#include "ui/exception.h"
#include "ui/timer.h"
#include "ui/timer_ticker.h"

// Raised for a display control of a kind the component cannot write to.
class EAlarmException : public ui::Exception {
 public:
  using ui::Exception::Exception;
};

// Armed, it works out once how long it is until the alarm time (today, or tomorrow when that
// time has passed) and counts the span down by one second a tick, writing the time left into
// ShowObject. The count is an alarm model's: the ticks keep to a grid on the steady clock, and
// a tick that comes late (the machine slept, the process was stopped) counts every second that
// passed since the one before, so the alarm fires on the second its count says. A change of the
// wall clock arms it again from the clock (ClockChanged).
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

  // The alarm's time: the time of day armed for, when it fires and the time left.
  const timemodel::Alarm& Model() const { return FAlarm; }

 private:
  void AlarmTick(ui::TObject* Sender);
  void ShowTimeLeft();
  ui::TApplication& Application() const;

  std::unique_ptr<ui::TTimer> FTimer;
  std::string FAlarmTime;
  ui::TControl* FShowObject = nullptr;
  bool FActive = false;
  // FTimer wakes the model; its ticks count the model's seconds down.
  ui::TimerTicker FTicker;
  timemodel::Alarm FAlarm;
};
