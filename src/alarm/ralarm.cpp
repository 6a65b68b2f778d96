// SPDX-License-Identifier: MIT
#include "alarm/ralarm.h"

#include <algorithm>
#include <cmath>

#include "ui/application.h"
#include "ui/form.h"
#include "ui/stdctrls.h"
#include "ui/sysutils.h"

namespace {

constexpr std::uint32_t kTickMs = 1000;
constexpr std::int64_t kMsPerDay = 86400000;
constexpr const char* kAlarmTimeFormat = "hh:mm:ss AM/PM";
// The last second of the day; the second from it to midnight is added to the count.
constexpr const char* kLastSecondOfDay = "11:59:59 PM";

std::int64_t MsOfDay(ui::TDateTime time) {
  return std::llround((time - std::floor(time)) * kMsPerDay);
}

std::string TwoDigits(unsigned value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

TRealAlarm::TRealAlarm(ui::TForm& owner, std::string name)
    : ui::TComponent(owner, std::move(name)), FTimer(std::make_unique<ui::TTimer>(owner, "")) {
  FTimer->SetEnabled(false);
  FTimer->SetInterval(kTickMs);
  // One late tick stands for all the seconds it covers; AlarmTick counts them from the
  // steady clock.
  FTimer->SetMissedTicks(platform::MissedTicks::OneForAll);
  FTimer->SetOnTimer([this](ui::TObject* sender) { AlarmTick(sender); });
  SetActive(false);
}

TRealAlarm::~TRealAlarm() = default;

ui::TApplication& TRealAlarm::Application() const {
  return Owner().Application();
}

void TRealAlarm::SetAlarmTime(const std::string& Value) {
  std::string text = Value;
  if (text.size() == 2) {
    text += ":00:00";
  } else if (text.size() == 5) {
    text += ":00";
  }
  const auto& formats = Application().FormatSettings();
  FAlarmTime = ui::FormatDateTime(kAlarmTimeFormat, ui::StrToTime(text, formats), formats);
}

void TRealAlarm::SetActive(bool Value) {
  FActive = Value;
  if (!Value) {
    FTimer->SetEnabled(false);
    return;
  }
  FTimer->SetEnabled(false);
  const auto& formats = Application().FormatSettings();
  const std::int64_t alarm = MsOfDay(ui::StrToTime(FAlarmTime, formats));
  auto& clock = Application().Platform().clock;
  const platform::LocalTime now = clock.localTime();
  const std::int64_t nowMs =
      MsOfDay(ui::EncodeTime(now.hour, now.minute, now.second, now.millisecond));
  const bool tomorrow = nowMs >= alarm;
  const std::int64_t span =
      tomorrow ? alarm + (MsOfDay(ui::StrToTime(kLastSecondOfDay, formats)) - nowMs)
               : alarm - nowMs;
  FHour = static_cast<std::uint16_t>(span / 3600000);
  FMin = static_cast<std::uint16_t>(span / 60000 % 60);
  FSec = static_cast<std::uint16_t>(span / 1000 % 60);
  FMSec = static_cast<std::uint16_t>(span % 1000);
  if (tomorrow) ++FSec;
  armedAtMs_ = clock.steadyMs();
  secondsCounted_ = 0;
  FTimer->SetEnabled(true);
}

void TRealAlarm::ClockChanged() {
  if (FTimer->Enabled()) SetActive(true);
}

void TRealAlarm::CountDown() {
  if (FHour == 0 && FMin == 0 && FSec == 0) return;
  if (FSec > 0) {
    --FSec;
    return;
  }
  FSec = 59;
  if (FMin > 0) {
    --FMin;
    return;
  }
  FMin = 59;
  if (FHour > 0) --FHour;
}

void TRealAlarm::ShowTimeLeft() {
  if (!FShowObject) return;
  const std::string text = TwoDigits(FHour) + ":" + TwoDigits(FMin) + ":" + TwoDigits(FSec);
  if (auto* label = dynamic_cast<ui::TLabel*>(FShowObject)) {
    label->SetCaption(text);
  } else if (auto* panel = dynamic_cast<ui::TPanel*>(FShowObject)) {
    panel->SetCaption(text);
  } else if (auto* button = dynamic_cast<ui::TButton*>(FShowObject)) {
    button->SetCaption(text);
  } else if (auto* edit = dynamic_cast<ui::TEdit*>(FShowObject)) {
    edit->SetText(text);
  } else {
    throw EAlarmException("Unlisted ShowObject");
  }
}

void TRealAlarm::AlarmTick(ui::TObject*) {
  // Every tick counts at least its own second; a late one also those it stands for.
  const std::int64_t due = (Application().Platform().clock.steadyMs() - armedAtMs_) / kTickMs;
  const std::int64_t seconds = std::max<std::int64_t>(1, due - secondsCounted_);
  secondsCounted_ += seconds;
  for (std::int64_t i = 0; i < seconds; ++i) CountDown();
  ShowTimeLeft();
  if (FHour == 0 && FMin == 0 && FSec == 0) {
    if (OnAlarm) OnAlarm(this);
    SetActive(false);
  }
}
