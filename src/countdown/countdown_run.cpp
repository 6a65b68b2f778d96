// SPDX-License-Identifier: MIT
#include "countdown/countdown_run.h"

#include "countdown/countdown_texts.h"
#include "ui/application.h"

namespace countdown {

namespace {

constexpr int kBarHeights[] = {16, 20, 24, 28, 34, 38, 42};
// The end timer counts the whole duration in milliseconds within 32 bits.
constexpr int kMaxCountdownSeconds = 2147483;
constexpr int kNormalWidth = 248;
constexpr int kNormalHeight = 147;
constexpr int kHeaderlessBarWidth = 243;
constexpr int kFramedBarExtra = 25;
constexpr int kFramelessBarExtra = 1;
constexpr unsigned kZOrderOnly =
    platform::kSwpNoSize | platform::kSwpNoMove | platform::kSwpNoActivate;

}  // namespace

CountdownRun::CountdownRun(const Controls& controls, DurationEntry& entry,
                           const settings::Languages& languages, std::function<void()> finish)
    : c_(controls),
      entry_(entry),
      languages_(languages),
      strings_(languages.Strings()),
      finish_(std::move(finish)),
      endTicker_(*controls.timer1),
      secondsTicker_(*controls.timer2),
      countdown_(controls.window->Application().Platform().clock, secondsTicker_, endTicker_) {
  countdown_.onSecond = [this] { ShowSecondPassed(); };
  countdown_.onEnd = [this](std::int64_t lateMs) { RunEnded(lateMs); };
  c_.timerstartbtn->OnClick = [this](ui::TObject* s) { timerstartbtnClick(s); };
  c_.timerstopbtn->OnClick = [this](ui::TObject* s) { timerstopbtnClick(s); };
  c_.timer1->SetOnTimer([this](ui::TObject* s) { timer1Timer(s); });
  c_.timer2->SetOnTimer([this](ui::TObject* s) { timer2Timer(s); });
}

void CountdownRun::Start(int seconds) {
  // The gauge refuses a total below its minimum before anything runs.
  c_.progressbar->SetMaxValue(seconds);
  countdown_.start(std::int64_t{seconds} * 1000);
  TimerStartProc();
}

void CountdownRun::SavePlace() {
  savedTop_ = c_.window->Top();
  savedLeft_ = c_.window->Left();
}

void CountdownRun::timerstartbtnClick(ui::TObject*) {
  SavePlace();
  if (auto seconds = entry_.ChosenStandardSeconds()) Start(*seconds);
  if (entry_.CustomChosen()) {
    entry_.CountCustomTimeProc();
    const std::int32_t seconds = entry_.CustomSeconds;
    if (seconds == 0 || seconds > kMaxCountdownSeconds) {
      Application().Platform().dialogs.messageBox(0, kTexts.chooseTime, kTexts.chooseTimeCaption,
                                                  platform::kMbOk | platform::kMbIconError);
    } else {
      Start(seconds);
    }
  }
}

void CountdownRun::TimerStartProc() {
  ui::TForm& window = *c_.window;
  CheckBarWidth();
  c_.timergbx->Hide();
  c_.timerlist->Hide();
  c_.optionsbtn->Hide();
  c_.progressbar->Show();
  c_.timerstopbtn->Show();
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
    window.SetWidth(kHeaderlessBarWidth);
    c_.progressbar->SetHeight(barHeight_);
    c_.timerstopbtn->SetHeight(barHeight_);
  }
  if (c_.options2chk->Checked()) {
    window.SetTop(0);
    window.SetLeft(0);
  }
  c_.progressbar->SetProgress(0);
  if (c_.options1chk->Checked()) {
    Application().Platform().windows.setWindowPos(window.Handle(), platform::kHwndTopmost,
                                                  window.Left(), window.Top(), window.Width(),
                                                  window.Height(), kZOrderOnly);
  }
  const int transparency = c_.options2trk->Position();
  if (transparency >= 1 && transparency <= 4) {
    SetBlend(static_cast<std::uint8_t>(255 - 51 * transparency), window.Handle());
  }
}

void CountdownRun::CheckBarWidth() {
  const int position = c_.options1trk->Position();
  if (position >= 1 && position <= 7) barHeight_ = kBarHeights[position - 1];
}

void CountdownRun::SetBlend(std::uint8_t Alpha, platform::WindowHandle Handle) {
  auto& windows = Application().Platform().windows;
  const std::uint32_t style = windows.getWindowLong(Handle, platform::kGwlExStyle);
  windows.setWindowLong(Handle, platform::kGwlExStyle, style | platform::kWsExLayered);
  windows.setLayeredWindowAttributes(Handle, 0, Alpha, platform::kLwaAlpha);
}

ui::TDateTime CountdownRun::SecondsToTime(std::uint32_t Seconds) {
  const std::uint32_t r = Seconds % 86400u;
  return ui::EncodeTime(static_cast<int>(r / 3600u), static_cast<int>(r % 3600u / 60u),
                        static_cast<int>(r % 3600u % 60u), 0);
}

void CountdownRun::timer2Timer(ui::TObject*) {
  countdown_.secondDue();
}

void CountdownRun::ShowSecondPassed() {
  c_.progressbar->AddProgress(1);
  // The time left is a span, not a time of day: all hours stay, whatever the clock format.
  Application().SetTitle(ui::FormatDuration(static_cast<std::uint32_t>(SecondsLeft())) +
                         strings_.TimeLeftSuffix);
}

void CountdownRun::timer1Timer(ui::TObject*) {
  countdown_.endDue();
}

void CountdownRun::RunEnded(std::int64_t) {
  // However late the end came (the machine slept through it), the window comes back and the
  // finish actions run.
  timerstopbtnClick(c_.window);
  if (finish_) finish_();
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
  window.SetHeight(kNormalHeight);
  window.SetWidth(kNormalWidth);
  window.SetBorderStyle(ui::TFormBorderStyle::bsSingle);
  window.SetCaption(strings_.MainCaptionText);
  Application().SetTitle(strings_.AppTitleText);
  c_.progressbar->SetProgress(0);
  countdown_.stop();
  SetBlend(255, window.Handle());
  Application().Platform().windows.setWindowPos(window.Handle(), platform::kHwndNoTopmost, 0, 0, 0,
                                                0, kZOrderOnly);
}

}  // namespace countdown
