// SPDX-License-Identifier: MIT
// What the program says in one interface language: every text that differs between the
// languages. Each language fills one table in a file of its own; a table that leaves a text
// out, or leaves one empty, does not compile.
#pragma once

#include <array>

namespace settings {

// One text of a language, taken from a string literal when the program is compiled. It has
// no default, so a table that omits it fails to compile, and it refuses a null or empty text.
class Text {
 public:
  consteval Text(const char* text) : text_(Checked(text)) {}
  constexpr const char* c_str() const { return text_; }

 private:
  static consteval const char* Checked(const char* text) {
    // Reaching the throw makes the constant evaluation, and so the build, fail.
    if (text == nullptr || text[0] == '\0') throw "a language's text is missing";
    return text;
  }

  const char* text_;
};

// A help box with no owner window, an OK button and the information icon.
struct HelpBox {
  Text caption;
  // Lines end in CR LF, all but the last; an empty line leaves a blank line in the box.
  Text text;
};

// The main window's texts, one for each step of the caption table that has a text of its own,
// named after the step's target and in the order the steps run.
struct Captions {
  Text AppTitleText;
  Text MainCaptionText;
  Text TimeLeftSuffix;
  Text optionsbtn;
  Text secondstartbtn;
  Text timerstartbtn;
  Text alarmstartbtn;
  Text timercustchk;
  Text timerstandchk;
  Text helppage;
  Text optionspage;
  Text eventspage;
  Text events1chk;
  Text events2chk;
  Text events3chk;
  Text events4chk;
  Text events5chk;
  Text events6chk;
  Text events1rbt;
  Text events2rbt;
  Text events1gbx;
  Text events2gbx;
  Text events1lbl;
  Text options1chk;
  Text options2chk;
  Text options3chk;
  Text options4chk;
  Text options5chk;
  Text optionsviewgbx;
  Text timerevents1gbx;
  Text timerevents2gbx;
  Text optionsrestorebtn;
  Text optionslnglbl;
  Text alarm2lbl;
  Text UptimeLabelText;
  Text DaySuffix;
  Text HourSuffix;
  Text MinuteSuffix;
  Text SecondSuffix;
  Text alarm1chk;
  Text about3btn;
  Text p3langgbx;
  Text p3chk1gbx;
  Text p3btn1gbx;
  Text p3langlbl;
  Text p3chk1lbl;
  Text p3btn1lbl;
  Text p3pblbl;
  Text alertspage;
  Text alerts1chk;
  Text alerts2chk;
};

// Captions that replace those above where the system is not Windows: they name the running
// system ("{system}") instead of Windows, and no Windows version or program kind.
struct OtherSystemCaptions {
  Text events3chk;
  Text timerevents2gbx;
  Text UptimeLabelText;
};

struct Language {
  // The language's name as the language list shows it.
  Text name;
  Captions captions;
  OtherSystemCaptions otherSystem;
  // Why bar options are disabled where the desktop does not let them apply.
  Text PlacementHint;
  Text TranslucencyHint;
  // The window caption of the bar window with its header.
  Text barCaption;
  // A paused countdown: what follows the time left in the title, and the bar's tip that tells
  // how to go on; the bar's tip while it runs tells how to pause.
  Text PausedSuffix;
  Text pausedBarHint;
  Text runningBarHint;
  // The first line of the bar's tip: the time left ("{left}") and the clock time of the end
  // ("{end}"); while paused, the time left alone.
  Text barTimeLeft;
  Text barTimeLeftPaused;
  // The tip of the alarm's stop button while it counts down: the time it rings ("{time}").
  Text ringsAt;
  // The line an end adds when it came late ("{late}": the lateness with its unit), and when the
  // machine slept meanwhile; the units of seconds, minutes and hours.
  Text endedLate;
  Text endedLateAsleep;
  Text secondsShort;
  Text minutesShort;
  Text hoursShort;
  // The line the message adds when no sound can be heard.
  Text noSoundLine;
  // The desktop notification of an end: its titles, and its buttons.
  Text countdownEndedTitle;
  Text alarmEndedTitle;
  Text dismissAction;
  Text restartAction;
  // Said once when an alarm with priority waits and the system cannot wake the computer for it
  // ("{time}": the alarm time).
  Text cannotWake;
  // Why a text is no countdown's duration ("{text}": the text; "{max}": the longest one).
  Text notADuration;
  Text durationTooShort;
  Text durationTooLong;
  HelpBox alarmPriorityHelp;
  HelpBox stopWatchHelp;
  // What a screen reader calls the time fields that have no label of their own: the hours of
  // the custom duration, the alarm time and the stop-watch;
  Text hoursName;
  // their minutes;
  Text minutesName;
  // the seconds of the custom duration and the stop-watch;
  Text secondsName;
  // and the stop-watch's milliseconds.
  Text millisecondsName;
  // What a screen reader calls the alarm's list of the half of the day.
  Text amPmName;
  // What a screen reader calls the mode list.
  Text modeListName;
  // The mode list's tip: the keys that choose a mode and the one that reaches the list.
  Text modeListTip;
  // The options button's tip: the keys that show and hide the options.
  Text optionsTip;
  // What a screen reader calls the buttons that show only a sign: ">>" starts, "X" stops, and
  // "..." looks for a file.
  Text startName;
  Text stopName;
  Text browseName;
};

// One file each, named after the language. Another language is one more such file (and its
// line in the build's source list), declared here and put into the list below.
extern const Language kEnglish;
extern const Language kRussian;
extern const Language kGerman;
extern const Language kFrench;
extern const Language kSpanish;
extern const Language kItalian;
extern const Language kPortugueseBrazil;
extern const Language kPolish;
extern const Language kUkrainian;
extern const Language kSimplifiedChinese;

// The languages the language list offers, in its order: the settings file stores the chosen
// language by its place here, so a new language goes at the end.
inline constexpr std::array kLanguages{
    &kEnglish, &kRussian,          &kGerman, &kFrench,    &kSpanish,
    &kItalian, &kPortugueseBrazil, &kPolish, &kUkrainian, &kSimplifiedChinese};

}  // namespace settings
