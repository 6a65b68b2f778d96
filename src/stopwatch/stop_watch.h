// SPDX-License-Identifier: MIT
// The stop-watch mode: a span between two presses shown to the millisecond, and the label with
// the time since the system started.
#pragma once

#include "settings/lang.h"
#include "stopwatch/AccuTime.h"
#include "ui/stdctrls.h"

namespace stopwatch {

class StopWatch {
 public:
  struct Controls {
    // Start and stop share one place; one of them is shown.
    ui::TBitBtn* secondstartbtn;
    ui::TBitBtn* secondstopbtn;
    // Shows the stop-watch's help box.
    ui::TImage* second1img;
    // The span's hours, minutes, seconds and milliseconds.
    ui::TEdit* secondhhedt;
    ui::TEdit* secondmmedt;
    ui::TEdit* secondssedt;
    ui::TEdit* secondmsedt;
    // The uptime label.
    ui::TLabel* windownslbl;
    // Takes the readings of the span and of the uptime.
    TAccuTimer* timer3;
  };

  // Takes the clicks of the buttons and the picture from now on. `languages` gives the texts
  // of the interface language: the uptime label's words and the help box.
  StopWatch(const Controls& controls, const settings::Languages& languages);
  StopWatch(const StopWatch&) = delete;
  StopWatch& operator=(const StopWatch&) = delete;

  void secondstartbtnClick(ui::TObject* Sender);
  void secondstopbtnClick(ui::TObject* Sender);
  void second1imgClick(ui::TObject* Sender);
  // Rebuilds the uptime label from the clock and the current language's words.
  void WindowsTimeProc();

 private:
  Controls c_;
  const settings::Languages& languages_;
  const settings::LanguageStrings& strings_;
};

}  // namespace stopwatch
