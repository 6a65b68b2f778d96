// SPDX-License-Identifier: MIT
#include "alarm/ralarm.h"

#include <cmath>

#include "ui/application.h"
#include "ui/form.h"
#include "ui/stdctrls.h"
#include "ui/sysutils.h"

namespace {

constexpr std::uint32_t kTickMs = 1000;
constexpr const char* kAlarmTimeFormat = "hh:mm:ss AM/PM";

std::int64_t MsOfDay(ui::TDateTime time) {
  // Only the fractional part of the date-time counts; it is scaled by Alarm::kDayMs and rounded to
  // a whole number of milliseconds.
  return std::llround((time - std::floor(time)) * timemodel::Alarm::kDayMs);
}

std::string TwoDigits(unsigned value) {
  // Values below 10 get one leading zero: 7 gives "07", while 123 stays "123".
  return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

TRealAlarm::TRealAlarm(ui::TForm& owner, std::string name)
    : ui::TComponent(owner, std::move(name)),
      FTimer(std::make_unique<ui::TTimer>(owner, "")),
      FTicker(*FTimer),
      FAlarm(owner.Application().Platform().clock, FTicker) {
  FTimer->SetEnabled(false);
  FTimer->SetInterval(kTickMs);
  // One late tick stands for all the seconds it covers; the model counts them from the
  // steady clock.
  FTimer->SetMissedTicks(platform::MissedTicks::OneForAll);
  FTimer->SetOnTimer([this](ui::TObject* sender) { AlarmTick(sender); });
  // The timer starts disabled and SetActive(false) disarms the model and stores the inactive flag.
  SetActive(false);
}

TRealAlarm::~TRealAlarm() = default;

ui::TApplication& TRealAlarm::Application() const {
  return Owner().Application();
}

void TRealAlarm::SetAlarmTime(const std::string& Value) {
  std::string text = Value;
  // Short texts are completed: "07" becomes "07:00:00" and "07:30" becomes "07:30:00"; any other
  // length is parsed as given.
  if (text.size() == 2) {
    text += ":00:00";
  } else if (text.size() == 5) {
    text += ":00";
  }
  const auto& formats = Application().FormatSettings();
  // The time is stored in one fixed format, so SetActive can parse it back with the same format
  // settings.
  FAlarmTime = ui::FormatDateTime(kAlarmTimeFormat, ui::StrToTime(text, formats), formats);
}

void TRealAlarm::SetActive(bool Value) {
  FActive = Value;
  // Every call disarms first, so an active alarm set active again is armed once, from the current
  // FAlarmTime.
  FAlarm.disarm();
  if (!Value) return;
  FAlarm.arm(MsOfDay(ui::StrToTime(FAlarmTime, Application().FormatSettings())));
}

void TRealAlarm::ClockChanged() {
  FAlarm.wallClockChanged();
}

void TRealAlarm::ShowTimeLeft() {
  if (!FShowObject) return;
  // Example: 3,725 seconds left show as 01:02:05 (3725 / 3600 = 1, 3725 / 60 % 60 = 2, 3725 % 60 =
  // 5).
  const auto left = static_cast<unsigned>(FAlarm.secondsLeft());
  const std::string text =
      TwoDigits(left / 3600) + ":" + TwoDigits(left / 60 % 60) + ":" + TwoDigits(left % 60);
  if (auto* label = dynamic_cast<ui::TLabel*>(FShowObject)) {
    label->SetCaption(text);
  } else if (auto* panel = dynamic_cast<ui::TPanel*>(FShowObject)) {
    panel->SetCaption(text);
  } else if (auto* button = dynamic_cast<ui::TButton*>(FShowObject)) {
    button->SetCaption(text);
  } else if (auto* edit = dynamic_cast<ui::TEdit*>(FShowObject)) {
    edit->SetText(text);
  } else {
    // Any other kind of control throws, so the show object must be a label, panel, button or edit.
    throw EAlarmException("Unlisted ShowObject");
  }
}

void TRealAlarm::AlarmTick(ui::TObject*) {
  FAlarm.secondDue();
  ShowTimeLeft();
  // OnAlarm runs before the alarm is deactivated here; the alarm clock's handler stops it already,
  // and SetActive(false) then disarms the model once more.
  if (FAlarm.secondsLeft() == 0) {
    if (OnAlarm) OnAlarm(this);
    SetActive(false);
  }
}
