// SPDX-License-Identifier: MIT
#include "countdown/countdown_run.h"

#include "app/window_sizes.h"
#include "countdown/countdown_texts.h"
#include "countdown/duration_grammar.h"
#include "time/local_time.h"
#include "ui/application.h"
#include "ui/exception.h"

namespace countdown {

namespace {

// Heights of the bar and the stop button for options1trk positions 1 to 7, indexed by position
// minus one: position 3 gives 24.
constexpr int kBarHeights[] = {16, 20, 24, 28, 34, 38, 42};
// The end timer counts the whole duration in milliseconds within 32 bits.
constexpr int kNormalWidth = 248;
constexpr int kHeaderlessBarWidth = 243;
// Added to barHeight_ for the window's height. With a frame, a bar of 24 makes the window 49 high;
// without one, 25.
constexpr int kFramedBarExtra = 25;
constexpr int kFramelessBarExtra = 1;

}  // namespace

// countdown_ is declared after both tickers, so it is built after them and can take them by
// reference. Reordering those members would hand it unbuilt tickers.
CountdownRun::CountdownRun(const Controls& controls, DurationEntry& entry,
                           const settings::Languages& languages,
                           std::function<void(const timemodel::Lateness&)> finish)
    : c_(controls),
      entry_(entry),
      languages_(languages),
      strings_(languages.Strings()),
      finish_(std::move(finish)),
      endTicker_(*controls.timer1),
      secondsTicker_(*controls.timer2),
      countdown_(controls.window->Application().Platform().clock, secondsTicker_, endTicker_) {
  // The model reports each second and the end through these handlers, and the timers' ticks only
  // forward to the model.
  countdown_.onSecond = [this] { ShowSecondPassed(); };
  countdown_.onEnd = [this](const timemodel::Lateness& lateness) { RunEnded(lateness); };
  c_.timerstartbtn->OnClick = [this](ui::TObject* s) { timerstartbtnClick(s); };
  c_.timerstopbtn->OnClick = [this](ui::TObject* s) { timerstopbtnClick(s); };
  c_.progressbar->OnClick = [this](ui::TObject*) { TogglePause(); };
  c_.timer1->SetOnTimer([this](ui::TObject* s) { timer1Timer(s); });
  c_.timer2->SetOnTimer([this](ui::TObject* s) { timer2Timer(s); });
}

// Clears any unseen-end flag from the previous run before the new one begins.
void CountdownRun::Start(int seconds) {
  endShown_ = false;
  // The gauge refuses a total below its minimum before anything runs.
  c_.progressbar->SetMaxValue(seconds);
  // Multiplies in 64 bits: the largest allowed duration, 2147483 s, gives 2147483000 ms.
  countdown_.start(std::int64_t{seconds} * 1000);
  TimerStartProc();
}

void CountdownRun::SavePlace() {
  savedTop_ = c_.window->Top();
  savedLeft_ = c_.window->Left();
}

void CountdownRun::timerstartbtnClick(ui::TObject*) {
  // The place is taken before the window moves into its bar form, so the stop can put it back.
  SavePlace();
  // A selected standard item makes TypedDuration return none, so at most one of these two branches
  // starts a run.
  if (auto seconds = entry_.ChosenStandardSeconds()) Start(*seconds);
  // A duration typed into the list's field, in any of the forms the command line takes.
  if (auto typed = entry_.TypedDuration()) {
    const DurationReading reading = ReadDuration(*typed, Texts());
    // The exception carries the reading's localised reason and leaves the window as it was.
    if (!reading.seconds) throw ui::Exception(reading.error);
    // A successful reading is at most kMaxDurationSeconds, so it fits an int.
    Start(static_cast<int>(*reading.seconds));
  }
  if (entry_.CustomChosen()) {
    // Raises the conversion error for a field that is not a whole number, so no run starts.
    entry_.CountCustomTimeProc();
    const std::int32_t seconds = entry_.CustomSeconds;
    // Zero and totals above kMaxDurationSeconds get a message box instead of a run.
    if (seconds == 0 || seconds > kMaxDurationSeconds) {
      Application().Platform().dialogs.messageBox(0, kTexts.chooseTime, kTexts.chooseTimeCaption,
                                                  platform::kMbOk | platform::kMbIconError);
    } else {
      Start(seconds);
    }
  }
}

void CountdownRun::TimerStartProc() {
  ui::TForm& window = *c_.window;
  // Refreshes barHeight_ from the track bar before any height below uses it.
  CheckBarWidth();
  c_.timergbx->Hide();
  c_.timerlist->Hide();
  c_.optionsbtn->Hide();
  c_.progressbar->Show();
  c_.timerstopbtn->Show();
  // Clicking the options button while the settings panel shows closes it for the run.
  if (c_.settingspgs->Visible()) c_.optionsbtn->Click();
  if (c_.options3chk->Checked()) {
    window.SetBorderStyle(ui::TFormBorderStyle::bsSingle);
    window.SetHeight(barHeight_ + kFramedBarExtra);
    c_.progressbar->SetHeight(barHeight_);
    c_.timerstopbtn->SetHeight(barHeight_);
    if (const settings::Language* language = languages_.Selected()) {
      window.SetCaption(language->barCaption.c_str());
    }
  } else {
    window.SetBorderStyle(ui::TFormBorderStyle::bsNone);
    window.SetHeight(barHeight_ + kFramelessBarExtra);
    // Only the frameless form gets a fixed width. The framed form keeps the width it had.
    window.SetWidth(kHeaderlessBarWidth);
    c_.progressbar->SetHeight(barHeight_);
    c_.timerstopbtn->SetHeight(barHeight_);
  }
  // The run starts in the screen's top left corner. The place saved earlier is still what the stop
  // restores.
  if (c_.options2chk->Checked()) {
    window.SetTop(0);
    window.SetLeft(0);
  }
  // The gauge is reset before the hint and the taskbar read it, so both show a fresh run.
  c_.progressbar->SetProgress(0);
  c_.progressbar->SetPaused(false);
  ShowBarHint();
  ShowProgress(platform::ProgressState::normal);
  if (c_.options1chk->Checked()) {
    Application().Platform().windows.setTopmost(window.Handle(), true);
  }
  const int transparency = c_.options2trk->Position();
  // Positions 1 to 4 give alpha 204, 153, 102 or 51; for example, 2 gives 255 minus 102, which is
  // 153. Other positions leave the opacity alone, and the stop sets it back to 255.
  if (transparency >= 1 && transparency <= 4) {
    SetBlend(static_cast<std::uint8_t>(255 - 51 * transparency), window.Handle());
  }
}

void CountdownRun::CheckBarWidth() {
  const int position = c_.options1trk->Position();
  // A position outside 1 to 7 keeps the previous height, which is 0 before any valid position.
  if (position >= 1 && position <= 7) barHeight_ = kBarHeights[position - 1];
}

void CountdownRun::SetBlend(std::uint8_t Alpha, platform::WindowHandle Handle) {
  Application().Platform().windows.setOpacity(Handle, Alpha);
}

ui::TDateTime CountdownRun::SecondsToTime(std::uint32_t Seconds) {
  // Drops whole days: 90061 leaves 3661, which is 1:01:01.
  const std::uint32_t r = Seconds % 86400u;
  return ui::EncodeTime(static_cast<int>(r / 3600u), static_cast<int>(r % 3600u / 60u),
                        static_cast<int>(r % 3600u % 60u), 0);
}

void CountdownRun::timer2Timer(ui::TObject*) {
  countdown_.secondDue();
}

void CountdownRun::ShowSecondPassed() {
  // One step of the gauge per second, and the title, hint and taskbar follow it.
  c_.progressbar->AddProgress(1);
  ShowTimeLeft(strings_.TimeLeftSuffix);
  ShowBarHint();
  ShowProgress(platform::ProgressState::normal);
}

void CountdownRun::ShowProgress(platform::ProgressState state) {
  Application().Platform().taskbar.setProgress(
      c_.window->Handle(), state, c_.progressbar->Progress(), c_.progressbar->MaxValue());
  // Called after every taskbar update, so listeners hear each second and each start, pause, resume
  // and stop.
  if (OnStateChanged) OnStateChanged();
}

void CountdownRun::ShowBarHint() {
  const settings::Language& texts = Texts();
  const std::string left = ui::FormatDuration(static_cast<std::uint32_t>(SecondsLeft()));
  std::string hint;
  if (Paused()) {
    hint = ui::StringReplace(texts.barTimeLeftPaused.c_str(), "{left}", left) + "\n" +
           texts.pausedBarHint.c_str();
  } else {
    // The end as a time of day: the present one and the time left, wrapping at midnight.
    const platform::LocalTime now = Application().Platform().clock.localTime();
    const std::int64_t dayMs = 86400000;
    // At 23:59:30.000 with 60000 ms left, 86370000 plus 60000 is 86430000, which wraps to 30000,
    // so the end shows as 00:00:30.
    const std::int64_t endMs =
        ((now.hour * 3600 + now.minute * 60 + now.second) * std::int64_t{1000} + now.millisecond +
         countdown_.remaining()) %
        dayMs;
    // A TDateTime time of day is the fraction of a day.
    const std::string end = ui::TimeToStr(static_cast<double>(endMs) / dayMs,
                                          Application().Platform().environment.timeFormats());
    hint = ui::StringReplace(ui::StringReplace(texts.barTimeLeft.c_str(), "{left}", left), "{end}",
                             end) +
           "\n" + texts.runningBarHint.c_str();
  }
  c_.progressbar->SetHint(hint);
  // What a screen reader reads as the bar's value: the time left.
  c_.progressbar->SetAccessibleValue(left + (Paused() ? texts.PausedSuffix.c_str() : ""));
}

void CountdownRun::ShowTimeLeft(const std::string& suffix) {
  // The time left is a span, not a time of day: all hours stay, whatever the clock format.
  Application().SetTitle(ui::FormatDuration(static_cast<std::uint32_t>(SecondsLeft())) + suffix);
}

bool CountdownRun::ShortCut(const ui::TShortCut& key) {
  // Plain Space without modifiers, and only while a run is running or paused.
  if (key != ui::TShortCut{.key = ui::vkSpace} || !Running()) return false;
  TogglePause();
  return true;
}

void CountdownRun::TogglePause() {
  using State = timemodel::Countdown::State;
  switch (countdown_.state()) {
    case State::running:
      // Seconds that fell due are counted as the pause begins, so the title is exact.
      countdown_.pause();
      // If pause() leaves the model in another state, the display is left untouched.
      if (countdown_.state() != State::paused) return;
      c_.progressbar->SetPaused(true);
      ShowBarHint();
      ShowProgress(platform::ProgressState::paused);
      ShowTimeLeft(Texts().PausedSuffix.c_str());
      break;
    case State::paused:
      countdown_.resume();
      c_.progressbar->SetPaused(false);
      ShowBarHint();
      ShowProgress(platform::ProgressState::normal);
      ShowTimeLeft(strings_.TimeLeftSuffix);
      break;
    case State::idle:
      break;
  }
}

void CountdownRun::timer1Timer(ui::TObject*) {
  countdown_.endDue();
}

void CountdownRun::RunEnded(const timemodel::Lateness& lateness) {
  // However late the end came (the machine slept through it), the window comes back and the
  // finish actions run.
  timerstopbtnClick(c_.window);
  // The taskbar button asks for attention with the whole done, until the end is seen or the
  // next run.
  const int total = c_.progressbar->MaxValue();
  Application().Platform().taskbar.setProgress(c_.window->Handle(), platform::ProgressState::ended,
                                               total, total);
  // EndSeen clears the attention state only while this flag is set.
  endShown_ = true;
  // The finish actions run last, once the window is already restored.
  if (finish_) finish_(lateness);
}

void CountdownRun::StartFor(int seconds) {
  SavePlace();
  Start(seconds);
}

std::optional<platform::LocalTime> CountdownRun::EndsAtLocal() const {
  if (!Running()) return std::nullopt;
  // Adds the milliseconds left to the present local time.
  return timemodel::AddMs(Application().Platform().clock.localTime(), countdown_.remaining());
}

void CountdownRun::EndSeen() {
  // Ignored after a new start, which also clears the flag.
  if (!endShown_ || Running()) return;
  endShown_ = false;
  ShowProgress(platform::ProgressState::none);
}

void CountdownRun::Restart() {
  // The stop resets the gauge's progress but not its maximum, so MaxValue still holds the last
  // run's total seconds.
  if (Running() || !c_.timergbx->Visible()) return;
  StartFor(c_.progressbar->MaxValue());
}

void CountdownRun::timerstopbtnClick(ui::TObject*) {
  ui::TForm& window = *c_.window;
  window.SetTop(savedTop_);
  window.SetLeft(savedLeft_);
  c_.timerlist->Show();
  c_.timergbx->Show();
  c_.optionsbtn->Show();
  c_.progressbar->Hide();
  c_.timerstopbtn->Hide();
  // Back to the idle layout's size and frame, undoing the bar form.
  window.SetHeight(app::kClosedHeight);
  window.SetWidth(kNormalWidth);
  window.SetBorderStyle(ui::TFormBorderStyle::bsSingle);
  window.SetCaption(strings_.MainCaptionText);
  Application().SetTitle(strings_.AppTitleText);
  c_.progressbar->SetProgress(0);
  c_.progressbar->SetPaused(false);
  // The model is stopped after the layout is restored, so Running() is false from here on.
  countdown_.stop();
  // Full opacity and a normal z-order undo the run's transparency and topmost settings.
  SetBlend(255, window.Handle());
  Application().Platform().windows.setTopmost(window.Handle(), false);
  ShowProgress(platform::ProgressState::none);
}

}  // namespace countdown
