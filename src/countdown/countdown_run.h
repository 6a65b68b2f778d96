// SPDX-License-Identifier: MIT
// A countdown run: the bar window, the second ticks with the time left, the end and the stop.
#pragma once

#include <cstdint>
#include <functional>

#include "countdown/duration_entry.h"
#include "platform/taskbar.h"
#include "platform/window_manager.h"
#include "settings/lang.h"
#include "time/countdown.h"
#include "ui/comctrls.h"
#include "ui/form.h"
#include "ui/stdctrls.h"
#include "ui/sysutils.h"
#include "ui/timer.h"
#include "ui/timer_ticker.h"

namespace countdown {

class CountdownRun {
 public:
  struct Controls {
    ui::TForm* window;
    // Shown while idle, hidden during a run.
    ui::TGroupBox* timergbx;
    ui::TComboBox* timerlist;
    ui::TBitBtn* optionsbtn;
    // Starts a run.
    ui::TBitBtn* timerstartbtn;
    // Shown during a run.
    ui::TGauge* progressbar;
    ui::TBitBtn* timerstopbtn;
    // The settings panel, closed by a start.
    ui::TPageControl* settingspgs;
    // The options read at each start.
    ui::TCheckBox* options1chk;
    ui::TCheckBox* options2chk;
    ui::TCheckBox* options3chk;
    ui::TTrackBar* options1trk;
    ui::TTrackBar* options2trk;
    // The wake-ups of the run: its end, and each of its seconds. Their tick handlers are
    // timer1Timer and timer2Timer.
    ui::TTimer* timer1;
    ui::TTimer* timer2;
  };

  // Takes the clicks of the start and stop buttons and the ticks of the two timers from now
  // on. `languages` gives the texts of the interface language; `finish` runs after the window
  // is back at the end of a run (never after a stop).
  CountdownRun(const Controls& controls, DurationEntry& entry, const settings::Languages& languages,
               std::function<void(const timemodel::Lateness&)> finish = {});
  CountdownRun(const CountdownRun&) = delete;
  CountdownRun& operator=(const CountdownRun&) = delete;

  void timerstartbtnClick(ui::TObject* Sender);
  void TimerStartProc();
  void CheckBarWidth();
  void SetBlend(std::uint8_t Alpha, platform::WindowHandle Handle);
  static ui::TDateTime SecondsToTime(std::uint32_t Seconds);
  void timer2Timer(ui::TObject* Sender);
  void timer1Timer(ui::TObject* Sender);
  void timerstopbtnClick(ui::TObject* Sender);
  // Pauses a running countdown, or lets a paused one go on; nothing while idle. A pause stops
  // the bar and the time left and puts "Paused" in the title; the end moves by its length.
  void TogglePause();
  bool Paused() const { return countdown_.state() == timemodel::Countdown::State::paused; }
  // A key pressed in the window before its controls see it: Space pauses or resumes a run.
  // True when the key was used.
  bool ShortCut(const ui::TShortCut& key);

  // Starts a countdown of this many seconds, as the start button would with that duration.
  void StartFor(int seconds);
  // While running: the local date and time it ends at.
  std::optional<platform::LocalTime> EndsAtLocal() const;
  // Runs after each change of the run's state and each second while it runs.
  std::function<void()> OnStateChanged;
  // The user has seen the end: the taskbar button stops asking for attention.
  void EndSeen();
  // The countdown that ended runs again, as long as the window shows the countdown and none
  // runs.
  void Restart();

  // True from a start until the stop or the end.
  bool Running() const { return countdown_.state() != timemodel::Countdown::State::idle; }
  // The run's time: its state, the time left and the instant it ends.
  const timemodel::Countdown& Model() const { return countdown_; }

  // Whole seconds left in the run, as the title shows them.
  std::int32_t SecondsLeft() const { return static_cast<std::int32_t>(countdown_.secondsLeft()); }
  // Height of the bar and the stop button during a run.
  std::int32_t BarHeight() const { return barHeight_; }
  // Where the window stood before the run; the stop puts it back there.
  std::int32_t SavedTop() const { return savedTop_; }
  std::int32_t SavedLeft() const { return savedLeft_; }
  // Takes the window's place now as the one the stop puts it back at: the start does, and the
  // close does when no run has moved the window.
  void SavePlace();

 private:
  void Start(int seconds);
  // The model's events: a second of the run passed; the run is over.
  void ShowSecondPassed();
  void RunEnded(const timemodel::Lateness& lateness);
  const settings::Language& Texts() const { return languages_.Texts(); }
  // The title with the time left, followed by `suffix`.
  void ShowTimeLeft(const std::string& suffix);
  // The bar's tip: the time left and the end's clock time, and how to pause or go on.
  void ShowBarHint();
  // The run's progress on the taskbar button, as the gauge shows it.
  void ShowProgress(platform::ProgressState state);
  ui::TApplication& Application() const { return c_.window->Application(); }

  Controls c_;
  DurationEntry& entry_;
  const settings::Languages& languages_;
  const settings::LanguageStrings& strings_;
  std::function<void(const timemodel::Lateness&)> finish_;
  // The taskbar button shows an end that has not been seen.
  bool endShown_ = false;
  std::int32_t barHeight_ = 0;
  std::int32_t savedTop_ = 0, savedLeft_ = 0;
  ui::TimerTicker endTicker_;
  ui::TimerTicker secondsTicker_;
  timemodel::Countdown countdown_;
};

}  // namespace countdown
