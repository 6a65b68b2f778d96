// SPDX-License-Identifier: MIT
// The options' defaults, each stated once: the values the main window's controls are made with
// (which a first start, with no settings file, keeps) and the restore-defaults button sets back.
#pragma once

#include <string>
#include <utility>

#include "platform/environment.h"
#include "settings/system_texts.h"

namespace settings {

// One field per option of the settings file that the restore-defaults button sets, with the
// control it stands for. The mode, the language, the alarm-set flag and the window's place
// have no default to go back to: the button keeps them, and the window is made with its own.
struct Options {
  // The finish actions.
  bool showMessage = true;                    // events1chk
  std::string message = "The time is over!";  // events1edt
  bool playSound = true;                      // events2chk
  // The sound: beeps (events1rbt), otherwise the sound file (events2rbt).
  bool beep = true;
  int beeps = 3;            // events1spe
  std::string soundFile;    // events2edt: the system's, see DefaultOptions
  bool runProgram = false;  // events3chk
  std::string program;      // events3edt: the system's, see DefaultOptions
  bool hangUp = false;      // events4chk
  bool shutDown = false;    // events5chk
  bool closeAtEnd = false;  // events6chk
  // A desktop notification at the end, and the sound repeated until the end is seen.
  bool notify = true;        // alerts1chk
  bool repeatSound = false;  // alerts2chk
  // The bar's view and the start.
  bool onTop = true;            // options1chk
  bool inTheCorner = true;      // options2chk
  bool withHeader = true;       // options3chk
  int barWidth = 3;             // options1trk
  int barTransparency = 0;      // options2trk
  bool startAtOnce = false;     // options4chk
  bool minimizedStart = false;  // options5chk
  // The countdown's duration: a standard one (timerstandchk) from the list, otherwise the
  // custom fields (timercustchk).
  bool standardDuration = true;
  int standardIndex = 0;  // timertimelist: "1 minute"
  std::string hours;      // timerhhedt
  std::string minutes;    // timermmedt
  std::string seconds;    // timerssedt
  // The alarm. Its time is the one the restore-defaults button sets; the window is made with
  // the time's fields empty, so a first start shows no time until the user chooses one.
  std::string alarmHour = "12";    // alarmhhedt
  std::string alarmMinute = "00";  // alarmmmedt
  int alarmHalfDay = 0;            // alarmamlist: AM
  bool alarmPriority = false;      // alarm1chk
};

// The defaults on this system: the sound file and the program are the system's own.
inline Options DefaultOptions(platform::Environment& env) {
  FinishDefaults system = FinishDefaultsFor(env);
  Options options;
  options.soundFile = std::move(system.soundFile);
  options.program = std::move(system.program);
  return options;
}

}  // namespace settings
