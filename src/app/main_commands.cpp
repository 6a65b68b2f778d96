// SPDX-License-Identifier: MIT
// The main window carries out the commands of the command line: its own start's, and those a
// later start hands over.
#include <cstdio>

#include "app/main.h"
#include "countdown/duration_grammar.h"
#include "ui/exception.h"

namespace {

using app::kAlarmClockMode;
using app::kCountdownMode;
using app::kStopWatchMode;

// Puts a backslash before each double quote and backslash, so a"b becomes "a\"b".
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// A local time as ISO 8601 without a zone: the local wall clock, as the window shows it.
std::string IsoLocal(const platform::LocalTime& t) {
  // snprintf cuts a result longer than the buffer at its end rather than writing past it.
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

}  // namespace

// help and version are handled like show here: the window only comes forward.
platform::InstanceReply Tmainform::RunCommand(const app::Command& command) {
  using K = app::Command::Kind;
  const auto failed = [](const std::string& why) {
    return platform::InstanceReply{app::kExitFailed, why};
  };
  switch (command.kind) {
    case K::show:
    case K::help:
    case K::version:
      alarmTray->ShowWindow();
      return {};
    case K::countdown:
      // A new countdown replaces a running one, which is stopped first.
      if (countdown->Running()) countdown->timerstopbtnClick(this);
      ShowMode(kCountdownMode);
      countdown->StartFor(static_cast<int>(command.seconds));
      return {};
    case K::alarm:
      // A new alarm replaces a waiting one, which is stopped first.
      if (alarm1->Active()) alarmClock->alarmstopbtnClick(this);
      ShowMode(kAlarmClockMode);
      // The fields are filled the way a user would fill them and the start button is clicked, so
      // the alarm starts by the same path as a click. Minute 5 is written "05", and index 1 of the
      // half list stands for PM.
      alarmhhedt->SetText(std::to_string(command.hour));
      alarmmmedt->SetText((command.minute < 10 ? "0" : "") + std::to_string(command.minute));
      alarmamlist->SetItemIndex(command.pm ? 1 : 0);
      alarmstartbtn->Click();
      return {};
    case K::stopwatch:
      ShowMode(kStopWatchMode);
      // A stop-watch that is already running is left running.
      if (!timer3->Model().running()) secondstartbtn->Click();
      return {};
    case K::pause:
    case K::resume: {
      if (!countdown->Running()) return failed("no countdown runs");
      const bool pause = command.kind == K::pause;
      // The pause is toggled only when the state differs, so pausing a countdown that is already
      // paused succeeds and changes nothing.
      if (countdown->Paused() != pause) countdown->TogglePause();
      return {};
    }
    case K::stop:
      // Stops one thing only, trying them in this order: the countdown, then the alarm, then the
      // stop-watch.
      if (countdown->Running()) {
        countdown->timerstopbtnClick(this);
      } else if (alarm1->Active()) {
        alarmClock->alarmstopbtnClick(this);
      } else if (timer3->Model().running()) {
        secondstopbtn->Click();
      } else {
        return failed("nothing runs");
      }
      return {};
    case K::status:
      return {app::kExitOk, StatusLine()};
    case K::quit:
      Close();
      return {};
  }
  return {};
}

void Tmainform::ShowMode(int mode) {
  // Returning early when the mode is already shown spares a repeat of ModeCheck.
  if (timerlist->ItemIndex() == mode) return;
  // The mode list is locked while an alarm with priority waits; a command may still switch.
  timerlist->SetItemIndex(mode);
  modes->ModeCheck();
}

platform::ScriptState Tmainform::State() const {
  static constexpr const char* kModes[] = {"countdown", "alarm", "stopwatch"};
  const int mode = timerlist->ItemIndex();
  platform::ScriptState state;
  // A mode index outside 0 to 2, such as -1 when nothing is selected, is reported as countdown.
  state.mode = mode >= 0 && mode <= kStopWatchMode ? kModes[mode] : kModes[kCountdownMode];
  state.state = !countdown->Running() ? "idle" : countdown->Paused() ? "paused" : "running";
  // The time left is set only while a countdown runs. The end time is set only when the countdown
  // also is not paused.
  state.remainingMs = countdown->Running() ? countdown->Model().remaining() : 0;
  if (countdown->Running() && !countdown->Paused()) {
    if (const std::optional<platform::LocalTime> end = countdown->EndsAtLocal()) {
      state.endsAt = IsoLocal(*end);
    }
  }
  return state;
}

std::string Tmainform::StatusLine() {
  const platform::ScriptState state = State();
  // The alarm's text is reported only while the alarm component is active; otherwise the value is
  // JSON null.
  const std::string alarm = alarm1->Active() ? Quoted(alarmClock->AlarmTimeText) : "null";
  // The keys come in a fixed order. remaining_ms and stopwatch_ms are bare numbers, and ends_at is
  // null when empty.
  return std::string("{\"mode\":") + Quoted(state.mode) + ",\"state\":" + Quoted(state.state) +
         ",\"remaining_ms\":" + std::to_string(state.remainingMs) +
         ",\"ends_at\":" + (state.endsAt.empty() ? "null" : Quoted(state.endsAt)) +
         ",\"alarm\":" + alarm + ",\"stopwatch_ms\":" + std::to_string(timer3->Model().elapsed()) +
         "}";
}

// ConnectHandlers calls this after each change of the countdown's state and each change in the
// mode list.
void Tmainform::PublishState() {
  Application().Platform().scripts.publish(State());
}
