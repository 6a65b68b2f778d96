// A countdown run: the bar window, the second ticks with the time left, the end and the stop.
#include <algorithm>

#include "app/main.h"
#include "settings/captions.h"

namespace {

constexpr int kStandardSeconds[] = {60,   120,  180,  300,  600,   900,   1200,  1800,
                                    2700, 3600, 5400, 7200, 10800, 18000, 43200, 86400};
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

constexpr const char* kChooseTimeText = "Please, choose time!";
constexpr const char* kChooseTimeCaption = "incorrect parameter";

}  // namespace

void Tmainform::timerstartbtnClick(ui::TObject*) {
  SavedTop = Top();
  SavedLeft = Left();
  auto start = [this](int seconds) {
    timer1->SetInterval(static_cast<std::uint32_t>(seconds) * 1000u);
    progressbar->SetMaxValue(seconds);
    SecondsLeft = progressbar->MaxValue();
    timer2->SetEnabled(true);
    TimerStartProc();
  };
  const int item = timertimelist->ItemIndex();
  if (timerstandchk->Checked() && item >= 0 &&
      item < static_cast<int>(std::size(kStandardSeconds))) {
    start(kStandardSeconds[item]);
  }
  if (timercustchk->Checked()) {
    CountCustomTimeProc();
    if (CustomSeconds == 0 || CustomSeconds > kMaxCountdownSeconds) {
      Application().Platform().dialogs.messageBox(0, kChooseTimeText, kChooseTimeCaption,
                                                  platform::kMbOk | platform::kMbIconError);
    } else {
      start(CustomSeconds);
    }
  }
}

void Tmainform::TimerStartProc() {
  CheckBarWidth();
  timergbx->Hide();
  timerlist->Hide();
  optionsbtn->Hide();
  progressbar->Show();
  timerstopbtn->Show();
  if (settingspgs->Visible()) optionsbtn->Click();
  if (options3chk->Checked()) {
    SetBorderStyle(ui::TFormBorderStyle::bsSingle);
    SetHeight(BarHeight + kFramedBarExtra);
    progressbar->SetHeight(BarHeight);
    timerstopbtn->SetHeight(BarHeight);
    if (const char* caption = captions::BarCaption(optionslnglist->ItemIndex()))
      SetCaption(caption);
  } else {
    SetBorderStyle(ui::TFormBorderStyle::bsNone);
    SetHeight(BarHeight + kFramelessBarExtra);
    SetWidth(kHeaderlessBarWidth);
    progressbar->SetHeight(BarHeight);
    timerstopbtn->SetHeight(BarHeight);
  }
  if (options2chk->Checked()) {
    SetTop(0);
    SetLeft(0);
  }
  progressbar->SetProgress(0);
  timer1->SetEnabled(true);
  auto& windows = Application().Platform().windows;
  if (options1chk->Checked()) {
    windows.setWindowPos(Handle(), platform::kHwndTopmost, Left(), Top(), Width(), Height(),
                         kZOrderOnly);
  }
  const int transparency = options2trk->Position();
  if (transparency >= 1 && transparency <= 4)
    SetBlend(static_cast<std::uint8_t>(255 - 51 * transparency), Handle());
}

void Tmainform::CheckBarWidth() {
  const int position = options1trk->Position();
  if (position >= 1 && position <= 7) BarHeight = kBarHeights[position - 1];
}

void Tmainform::SetBlend(std::uint8_t Alpha, platform::WindowHandle Handle) {
  auto& windows = Application().Platform().windows;
  const std::uint32_t style = windows.getWindowLong(Handle, platform::kGwlExStyle);
  windows.setWindowLong(Handle, platform::kGwlExStyle, style | platform::kWsExLayered);
  windows.setLayeredWindowAttributes(Handle, 0, Alpha, platform::kLwaAlpha);
}

ui::TDateTime Tmainform::SecondsToTime(std::uint32_t Seconds) {
  const std::uint32_t r = Seconds % 86400u;
  return ui::EncodeTime(static_cast<int>(r / 3600u), static_cast<int>(r % 3600u / 60u),
                        static_cast<int>(r % 3600u % 60u), 0);
}

void Tmainform::timer2Timer(ui::TObject*) {
  progressbar->AddProgress(1);
  SecondsLeft = SecondsLeft - 1;
  // The time left is a span, not a time of day: all hours stay, whatever the clock format.
  Application().SetTitle(ui::FormatDuration(static_cast<std::uint32_t>(std::max(SecondsLeft, 0))) +
                         TimeLeftSuffix);
}

void Tmainform::timer1Timer(ui::TObject*) {
  timerstopbtnClick(this);
  // The finish actions join here.
}

void Tmainform::timerstopbtnClick(ui::TObject*) {
  SetTop(SavedTop);
  SetLeft(SavedLeft);
  timerlist->Show();
  timergbx->Show();
  optionsbtn->Show();
  progressbar->Hide();
  timerstopbtn->Hide();
  SetHeight(kNormalHeight);
  SetWidth(kNormalWidth);
  SetBorderStyle(ui::TFormBorderStyle::bsSingle);
  SetCaption(MainCaptionText);
  Application().SetTitle(AppTitleText);
  progressbar->SetProgress(0);
  timer1->SetEnabled(false);
  timer2->SetEnabled(false);
  SetBlend(255, Handle());
  Application().Platform().windows.setWindowPos(Handle(), platform::kHwndNoTopmost, 0, 0, 0, 0,
                                                kZOrderOnly);
}
