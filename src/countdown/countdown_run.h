// SPDX-License-Identifier: MIT
// A countdown run: the bar window, the second ticks with the time left, the end and the stop.
#pragma once

#include <cstdint>
#include <functional>

#include "countdown/duration_entry.h"
#include "platform/window_manager.h"
#include "settings/lang.h"
#include "ui/comctrls.h"
#include "ui/form.h"
#include "ui/stdctrls.h"
#include "ui/sysutils.h"
#include "ui/timer.h"

namespace countdown {

class CountdownRun {
 public:
  struct Controls {
    ui::TForm* window;
    // Shown while idle, hidden during a run.
    ui::TGroupBox* timergbx;
    ui::TComboBox* timerlist;
    ui::TBitBtn* optionsbtn;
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
    // The end timer and the second tick.
    ui::TTimer* timer1;
    ui::TTimer* timer2;
  };

  // `languages` gives the texts of the interface language; `finish` runs after the window is
  // back at the end of a run (never after a stop).
  CountdownRun(const Controls& controls, DurationEntry& entry, const settings::Languages& languages,
               std::function<void()> finish = {});

  void timerstartbtnClick(ui::TObject* Sender);
  void TimerStartProc();
  void CheckBarWidth();
  void SetBlend(std::uint8_t Alpha, platform::WindowHandle Handle);
  static ui::TDateTime SecondsToTime(std::uint32_t Seconds);
  void timer2Timer(ui::TObject* Sender);
  void timer1Timer(ui::TObject* Sender);
  void timerstopbtnClick(ui::TObject* Sender);

  // True from a start until the stop or the end.
  bool Running() const { return c_.timer2->Enabled(); }

  // Seconds left in the run.
  std::int32_t SecondsLeft = 0;
  // Height of the bar and the stop button during a run.
  std::int32_t BarHeight = 0;
  // Where the window stood before the run; the stop puts it back there. The close sequence
  // also writes them.
  std::int32_t SavedTop = 0, SavedLeft = 0;

 private:
  void Start(int seconds);
  ui::TApplication& Application() const { return c_.window->Application(); }

  Controls c_;
  DurationEntry& entry_;
  const settings::Languages& languages_;
  const settings::LanguageStrings& strings_;
  std::function<void()> finish_;
};

}  // namespace countdown
