// SPDX-License-Identifier: MIT
// The main window: its components, the subsystems it composes, and its start-up and close.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actions/events_page.h"
#include "actions/finish_actions.h"
#include "alarm/alarm_clock.h"
#include "alarm/alarm_tray.h"
#include "app/commands.h"
#include "app/main_components.h"
#include "app/modes.h"
#include "countdown/countdown_run.h"
#include "countdown/duration_entry.h"
#include "settings/lang.h"
#include "settings/settings_file.h"
#include "stopwatch/stop_watch.h"
#include "ui/application.h"
#include "ui/form.h"

class Tmainform final : public ui::TForm, public MainComponents {
 public:
  explicit Tmainform(ui::TApplication& app);
  ~Tmainform() override;
  std::string ClassName() const override { return "Tmainform"; }

  // Start-up and close.
  void FormCreate(ui::TObject* Sender);
  void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
  // Every second: the lines that show the present (the uptime and the clock).
  void timer4Timer(ui::TObject* Sender);
  // Shows the about box and waits until it closes.
  void about3btnClick(ui::TObject* Sender);
  // The program was started again on the same settings file: its command runs here (with none,
  // the window comes forward, shown and restored if it waited hidden behind the tray icon or
  // minimized), and the reply goes back to the later copy.
  platform::InstanceReply AnotherStart(const std::vector<std::string>& arguments);
  // Carries out a command of the command line: starts a countdown, sets the alarm, pauses, tells
  // the state, closes the window... The reply is the one a later copy gets: its exit status
  // and a line for the standard output (or, when it failed, the standard error).
  platform::InstanceReply RunCommand(const app::Command& command);
  // One line of JSON: the mode, the countdown's state, time left and end, the alarm's time
  // and the stop-watch's span.
  std::string StatusLine();
  // What scripts read: the mode and the countdown's state, time left and end.
  platform::ScriptState State() const;
  // Tells the scripts' interface the state now.
  void PublishState();
  // A countdown or an alarm ended: the finish actions run, the message telling how late the
  // end came when it did.
  void FinishRun(actions::End::Kind kind, const timemodel::Lateness& lateness);
  // The display went away (its server ended) and the program ends right after: what the
  // close sequence would save is saved, with no window touched.
  void DisplayLost(ui::TObject* Sender);

  // The subsystems, each with its own state, handed the controls it works on.
  std::unique_ptr<settings::Languages> languages;
  std::unique_ptr<countdown::DurationEntry> durationEntry;
  std::unique_ptr<countdown::CountdownRun> countdown;
  std::unique_ptr<actions::FinishActions> finishActions;
  std::unique_ptr<actions::EventsPage> eventsPage;
  std::unique_ptr<app::Modes> modes;
  std::unique_ptr<settings::SettingsFile> settingsFile;
  std::unique_ptr<alarmclock::AlarmClock> alarmClock;
  std::unique_ptr<stopwatch::StopWatch> stopWatch;
  std::unique_ptr<alarmclock::AlarmTray> alarmTray;

  // Variables of the main window's own.

 private:
  // Each subsystem takes the events of its own controls as it is made.
  void CreateSubsystems();
  // The window's own events, and those whose handlers reach more than one subsystem.
  void ConnectHandlers();
  // Tells, in the current language, why bar options that the desktop does not let apply are
  // disabled.
  void ExplainWindowLimits();
  // Shows the mode (0 countdown, 1 alarm clock, 2 stop-watch) as the mode list would.
  void ShowMode(int mode);
};

// The one main window while it exists.
extern Tmainform* mainform;
