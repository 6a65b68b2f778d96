// SPDX-License-Identifier: MIT
// The alarm-clock mode: setting and stopping the alarm, its fields, the clock line, and the
// autostart that brings a waiting alarm back with the next session.
#pragma once

#include <functional>
#include <string>

#include "alarm/ralarm.h"
#include "alarm/window_hooks.h"
#include "settings/lang.h"
#include "ui/comctrls.h"
#include "ui/form.h"
#include "ui/stdctrls.h"

// Not "alarm": that would clash with the POSIX function of the same name.
namespace alarmclock {

class AlarmClock {
 public:
  struct Controls {
    ui::TForm* window;
    // The clock line.
    ui::TLabel* alarmtimelbl;
    // The alarm time: hour, minute, AM or PM.
    ui::TEdit* alarmhhedt;
    ui::TEdit* alarmmmedt;
    ui::TComboBox* alarmamlist;
    // Start, and stop with the time left, in the same place.
    ui::TBitBtn* alarmstartbtn;
    ui::TBitBtn* alarmstopbtn;
    // Checked while an alarm is set; the settings file carries it to the next start.
    ui::TCheckBox* alarmxchk;
    // The alarm priority.
    ui::TCheckBox* alarm1chk;
    // Locked while a priority alarm waits.
    ui::TComboBox* timerlist;
    ui::TBitBtn* optionsbtn;
    // The settings panel, closed by a start.
    ui::TPageControl* settingspgs;
    TRealAlarm* alarm1;
  };

  // What the window does for the alarm: its tray icon and whether it is on screen.
  using WindowHooks = alarmclock::WindowHooks;

  // Takes the buttons' clicks, the fields' changes, the alarm's firing and the changes of the
  // wall clock from now on. `finish` runs the finish actions after an alarm has fired and
  // stopped, told how late it fired.
  // `languages` gives the texts of the interface language.
  AlarmClock(const Controls& controls, const settings::Languages& languages, WindowHooks hooks,
             std::function<void(const timemodel::Lateness&)> finish);
  ~AlarmClock();
  AlarmClock(const AlarmClock&) = delete;
  AlarmClock& operator=(const AlarmClock&) = delete;

  void AlarmTimeProc();
  void alarmstartbtnClick(ui::TObject* Sender);
  // While an alarm waits, the stop button's tip tells when it rings, in the language of the
  // moment; the language's change calls it again.
  void ShowRingTime();
  void alarmstopbtnClick(ui::TObject* Sender);
  void alarm1Alarm(ui::TObject* Sender);
  void alarmhhedtChange(ui::TObject* Sender);
  void alarmmmedtChange(ui::TObject* Sender);
  void Time24hours();
  // The clock line: the local time of day in the user's long time format.
  void ShowClock();
  // The wall clock was set or its offset changed: a waiting alarm counts from it again, and
  // the clock line shows it at once.
  void WallClockChanged();
  // At close, after the settings are saved: with an alarm armed the program starts with the
  // next session, otherwise it does not. A failure is shown (unless `showFailure` is false,
  // when nothing can be shown any more) and ends nothing: the close goes on.
  void StartUpAlarmProc(bool showFailure = true);
  void NonStartUpAlarmProc(bool showFailure = true);

  // The alarm time as built from the fields, e.g. "7:30:00PM"; the tray icon's tip.
  std::string AlarmTimeText;
  // The executable's path as last registered to start with the session.
  std::string ExePathText;

 private:
  // Reads a field as a number (empty is 0) and clears it above the limit.
  static void ClearAbove(ui::TEdit& field, int limit);
  void ShowAutostartFailure(const std::string& message);
  // Asks the system to wake the computer for the waiting alarm; where it cannot, an alarm
  // with priority says so once.
  void ScheduleWake(bool priority);
  ui::TApplication& Application() const { return c_.window->Application(); }

  Controls c_;
  WindowHooks hooks_;
  // The start hid the window for the alarm priority; the alarm shows it again.
  bool hiddenByPriority_ = false;
  // The program has said that it cannot wake the computer.
  bool toldCannotWake_ = false;
  std::function<void(const timemodel::Lateness&)> finish_;
  const settings::Languages& languages_;
};

}  // namespace alarmclock
