// SPDX-License-Identifier: MIT
#include "alarm/alarm_clock.h"

#include <initializer_list>

#include "ui/application.h"
#include "ui/sysutils.h"

namespace alarmclock {

namespace {
// Upper limits for the hour and minute fields; an hour above 12 also turns the AM/PM list off in
// Time24hours.
constexpr int kMaxHour = 12;
constexpr int kMaxMinute = 59;
}  // namespace

AlarmClock::AlarmClock(const Controls& controls, const settings::Languages& languages,
                       WindowHooks hooks, std::function<void(const timemodel::Lateness&)> finish)
    : c_(controls), hooks_(std::move(hooks)), finish_(std::move(finish)), languages_(languages) {
  // Each lambda captures this, but the destructor clears only the application's handler; the
  // controls' handlers stay set.
  c_.alarmstartbtn->OnClick = [this](ui::TObject* s) { alarmstartbtnClick(s); };
  c_.alarmstopbtn->OnClick = [this](ui::TObject* s) { alarmstopbtnClick(s); };
  c_.alarmhhedt->OnChange = [this](ui::TObject* s) { alarmhhedtChange(s); };
  c_.alarmmmedt->OnChange = [this](ui::TObject* s) { alarmmmedtChange(s); };
  c_.alarm1->OnAlarm = [this](ui::TObject* s) { alarm1Alarm(s); };
  Application().OnWallClockChanged = [this](ui::TObject*) { WallClockChanged(); };
}

AlarmClock::~AlarmClock() {
  // The application outlives the window and its alarm clock.
  Application().OnWallClockChanged = {};
}

void AlarmClock::AlarmTimeProc() {
  // The fields go in as typed: "7" and "30" with item 1 give "7:30:00PM"; item 0 is AM and any
  // other item PM.
  AlarmTimeText = c_.alarmhhedt->Text() + ":" + c_.alarmmmedt->Text() + ":00" +
                  (c_.alarmamlist->ItemIndex() == 0 ? "AM" : "PM");
}

void AlarmClock::alarmstartbtnClick(ui::TObject*) {
  AlarmTimeProc();
  // Clicking the options button while the settings panel shows is how a start closes that panel.
  if (c_.settingspgs->Visible()) c_.optionsbtn->Click();
  const bool priority = c_.alarm1chk->Checked();
  c_.alarmstartbtn->Hide();
  c_.alarmstopbtn->Show();
  c_.alarmhhedt->SetEnabled(false);
  c_.alarmmmedt->SetEnabled(false);
  c_.alarmamlist->SetEnabled(false);
  if (priority) {
    c_.timerlist->SetEnabled(false);
    c_.optionsbtn->SetEnabled(false);
    if (hooks_.addTrayIcon) hooks_.addTrayIcon(AlarmTimeText);
  }
  // The check box and the disabled fields are set before the time is parsed, so a parse that
  // throws is undone by alarmstopbtnClick.
  c_.alarmxchk->SetChecked(true);
  try {
    c_.alarm1->SetAlarmTime(AlarmTimeText);
  } catch (...) {
    // A text that is no time leaves nothing half started, to be saved and set again at the
    // next start; the error still reaches the error box.
    alarmstopbtnClick(nullptr);
    throw;
  }
  // The model is armed only after SetAlarmTime has stored the time, since SetActive arms from it;
  // the ring-time tip and the wake request both read this armed model.
  c_.alarm1->SetActive(true);
  c_.alarm1->SetShowObject(c_.alarmstopbtn);
  ShowRingTime();
  ScheduleWake(priority);
  if (priority) {
    hiddenByPriority_ = true;
    if (hooks_.hideWindow) hooks_.hideWindow();
  }
}

void AlarmClock::ShowRingTime() {
  const bool waiting = c_.alarm1->Active();
  c_.alarmstopbtn->SetHint(
      waiting ? ui::StringReplace(languages_.Texts().ringsAt.c_str(), "{time}", AlarmTimeText)
              : "");
}

void AlarmClock::alarmstopbtnClick(ui::TObject*) {
  c_.alarmstartbtn->Show();
  c_.alarmstopbtn->Hide();
  for (ui::TControl* control : std::initializer_list<ui::TControl*>{
           c_.alarmhhedt, c_.alarmmmedt, c_.alarmamlist, c_.timerlist, c_.optionsbtn}) {
    control->SetEnabled(true);
  }
  c_.alarmxchk->SetChecked(false);
  c_.alarm1->SetActive(false);
  // A wake request scheduled by the start or by a clock change goes with the alarm.
  Application().Platform().wake.cancel();
  ShowRingTime();
  hiddenByPriority_ = false;
  // The delete runs even for an alarm without priority, whose start added no icon.
  if (hooks_.deleteTrayIcon) hooks_.deleteTrayIcon(AlarmTimeText);
}

void AlarmClock::alarm1Alarm(ui::TObject*) {
  // Both values are read before the stop, which disarms the model and clears hiddenByPriority_.
  const timemodel::Lateness lateness = c_.alarm1->Model().lateness();
  const bool hidden = hiddenByPriority_;
  alarmstopbtnClick(nullptr);
  // The window went away when the alarm was set; the user sees it again beside the actions.
  if (hidden && hooks_.showWindow) hooks_.showWindow();
  if (finish_) finish_(lateness);
}

void AlarmClock::ClearAbove(ui::TEdit& field, int limit) {
  const std::string text = field.Text();
  // An empty field counts as 0, so it is never cleared; with the hour limit, 13 empties the field
  // and 12 stays.
  const int value = text.empty() ? 0 : ui::StrToInt(text);
  if (value > limit) field.SetText("");
}

void AlarmClock::alarmhhedtChange(ui::TObject*) {
  ClearAbove(*c_.alarmhhedt, kMaxHour);
}

void AlarmClock::alarmmmedtChange(ui::TObject*) {
  ClearAbove(*c_.alarmmmedt, kMaxMinute);
}

void AlarmClock::Time24hours() {
  // A text that is no number came from the settings file, whose load has reported it already;
  // the start-up goes on with the list enabled.
  int hour = 0;
  const std::string text = c_.alarmhhedt->Text();
  if (!text.empty() && !ui::TryStrToInt(text, hour)) hour = 0;
  // An hour above 12 turns the AM/PM list off; an empty or non-numeric text counts as 0 and leaves
  // it on.
  c_.alarmamlist->SetEnabled(hour <= kMaxHour);
}

void AlarmClock::ShowClock() {
  const platform::LocalTime now = Application().Platform().clock.localTime();
  c_.alarmtimelbl->SetCaption(
      ui::TimeToStr(ui::EncodeTime(now.hour, now.minute, now.second, now.millisecond),
                    Application().FormatSettings()));
}

void AlarmClock::WallClockChanged() {
  // The model counts again first, so the rescheduled wake and the clock line use the new wall
  // time; the wake is asked for without priority, so no cannot-wake notice comes from here.
  c_.alarm1->ClockChanged();
  if (c_.alarm1->Active()) ScheduleWake(false);
  ShowClock();
}

void AlarmClock::ScheduleWake(bool priority) {
  const std::optional<platform::LocalTime> at = c_.alarm1->Model().ringsAt();
  if (!at) return;
  platform::Platform& ports = Application().Platform();
  // A granted wake, an alarm without priority or a notice already given ends here, so each alarm
  // clock shows the notice at most once.
  if (ports.wake.schedule(*at) || !priority || toldCannotWake_) return;
  toldCannotWake_ = true;
  const settings::Language& texts = languages_.Texts();
  ports.notifications.show(
      {.title = texts.alarmEndedTitle.c_str(),
       .body = ui::StringReplace(texts.cannotWake.c_str(), "{time}", AlarmTimeText),
       .urgency = platform::NotificationUrgency::normal,
       .actions = {}});
}

void AlarmClock::ShowAutostartFailure(const std::string& message) {
  Application().ShowException(ui::Exception(message));
}

void AlarmClock::StartUpAlarmProc(bool showFailure) {
  // The path is stored before the registration and kept even when it fails.
  ExePathText = Application().ExeName();
  auto failure = Application().Platform().autostart.enable(ExePathText);
  if (failure && showFailure) ShowAutostartFailure(*failure);
}

void AlarmClock::NonStartUpAlarmProc(bool showFailure) {
  auto failure = Application().Platform().autostart.disable();
  if (failure && showFailure) ShowAutostartFailure(*failure);
}

}  // namespace alarmclock
