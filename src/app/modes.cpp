// SPDX-License-Identifier: MIT
#include "app/modes.h"

#include "app/window_sizes.h"
#include "ui/application.h"
#include "ui/placement.h"

namespace app {

namespace {
// The window's height while the settings pages are shown. ShowOptions and timerlistChange switch
// between it and kClosedHeight.
constexpr int kOpenHeight = 450;
// How close, in pixels, an edge of the window may come to an edge of the work area before it is
// pulled onto that edge.
constexpr int kSnapDistance = 12;
// The scale labels under the transparency track bar: Label1 and Label9 to Label12.
constexpr std::array<std::size_t, 5> kTransparencyScale = {0, 8, 9, 10, 11};
}  // namespace

// The window's abilities are read once, here, so later hints and disabling use what the platform
// reported at construction. The three handlers replace whatever the controls held before.
Modes::Modes(const Controls& controls, std::function<void()> SpecProc01Proc,
             std::function<void()> WindowsTimeProc)
    : c_(controls),
      specProc01Proc_(std::move(SpecProc01Proc)),
      windowsTimeProc_(std::move(WindowsTimeProc)),
      abilities_(c_.window->Application().Platform().windows.abilities()) {
  c_.timerlist->OnChange = [this](ui::TObject* s) { timerlistChange(s); };
  c_.optionsbtn->OnClick = [this](ui::TObject* s) { optionsbtnClick(s); };
  c_.window->OnWindowPosChanging = [this](ui::TObject*, ui::TWindowPos& pos) { EdgeSnapProc(pos); };
}

void Modes::ModeCheck() {
  // Each test reads the mode afresh; a mode that is none of the three leaves the group box
  // that is shown.
  if (c_.timerlist->ItemIndex() == kCountdownMode) {
    c_.timergbx->Show();
    c_.alramgbx->Hide();
    c_.secondgbx->Hide();
  }
  if (c_.timerlist->ItemIndex() == kAlarmClockMode) {
    c_.alramgbx->Show();
    c_.timergbx->Hide();
    c_.secondgbx->Hide();
  }
  if (c_.timerlist->ItemIndex() == kStopWatchMode) {
    c_.secondgbx->Show();
    c_.timergbx->Hide();
    c_.alramgbx->Hide();
  }
}

void Modes::timerlistChange(ui::TObject*) {
  ModeCheck();
  c_.settingspgs->Hide();
  // Changing mode always closes the settings pages and shrinks the window. The stop-watch callback
  // runs only when the new mode is the stop-watch and a callback was given.
  c_.window->SetHeight(kClosedHeight);
  if (c_.timerlist->ItemIndex() == kStopWatchMode && windowsTimeProc_) windowsTimeProc_();
}

bool Modes::ShortCut(const ui::TShortCut& key) {
  const auto ctrl = [&](char letter) {
    return key == ui::TShortCut{.key = static_cast<std::uint16_t>(letter), .ctrl = true};
  };
  ui::TComboBox& modes = *c_.timerlist;
  ui::TBitBtn& options = *c_.optionsbtn;
  for (int mode : {kCountdownMode, kAlarmClockMode, kStopWatchMode}) {
    // For a mode of value k, the key is Ctrl with the digit k plus 1. A matching key is consumed
    // even when the list cannot take focus.
    if (!ctrl(static_cast<char>('1' + mode))) continue;
    if (modes.CanFocus()) modes.UserSelect(mode);
    return true;
  }
  if (ctrl('M')) {
    modes.SetFocus();
    return true;
  }
  const bool toggle = ctrl('O') || key == ui::TShortCut{.key = ui::vkF2};
  // Escape counts only while the pages are open, so it can close them but never open them.
  const bool close = key == ui::TShortCut{.key = ui::vkEscape} && c_.settingspgs->Visible();
  if (!toggle && !close) return false;
  // Pressing the button, rather than calling ShowOptions, keeps the keys and the mouse on one
  // path. The key is reported as handled even when the button cannot take focus.
  if (options.CanFocus()) options.Click();
  return true;
}

void Modes::optionsbtnClick(ui::TObject*) {
  ShowOptions();
  // ShowOptions runs first, so CheckOptionsMode sees the new visibility. When the pages have just
  // been hidden, it does nothing.
  CheckOptionsMode();
}

void Modes::ShowOptions() {
  if (c_.settingspgs->Visible()) {
    c_.settingspgs->Hide();
    c_.window->SetHeight(kClosedHeight);
  } else {
    c_.settingspgs->Show();
    c_.window->SetHeight(kOpenHeight);
  }
}

void Modes::ApplyRow(bool finishActions, bool viewOptions, bool startAtOnce, bool scaleLabels,
                     bool alarmPriority) {
  for (ui::TControl* control : c_.finishActions) control->SetEnabled(finishActions);
  // The blanket enabling above is narrowed again to the actions that are switched on.
  if (finishActions && specProc01Proc_) specProc01Proc_();
  for (ui::TControl* control :
       {static_cast<ui::TControl*>(c_.options1chk), static_cast<ui::TControl*>(c_.options2chk),
        static_cast<ui::TControl*>(c_.options3chk)}) {
    control->SetEnabled(viewOptions);
  }
  c_.options4chk->SetEnabled(startAtOnce);
  // The minimize-on-start option is enabled in every mode.
  c_.options5chk->SetEnabled(true);
  c_.options1trk->SetEnabled(viewOptions);
  c_.options2trk->SetEnabled(viewOptions);
  for (ui::TLabel* label : c_.scaleLabels) label->SetEnabled(scaleLabels);
  c_.alarm1chk->SetVisible(alarmPriority);
  c_.alarmspeclbl->SetVisible(alarmPriority);
}

void Modes::CheckOptionsMode() {
  if (!c_.settingspgs->Visible()) return;
  // In the countdown, everything is enabled except the alarm priority. The alarm clock keeps only
  // the finish actions and the priority, and the stop-watch keeps only the two start options.
  if (c_.timerlist->ItemIndex() == kCountdownMode) ApplyRow(true, true, true, true, false);
  if (c_.timerlist->ItemIndex() == kAlarmClockMode) ApplyRow(true, false, false, false, true);
  if (c_.timerlist->ItemIndex() == kStopWatchMode) ApplyRow(false, false, true, false, false);
  // Runs after the row, so abilities the platform lacks switch off controls that the row has just
  // enabled.
  DisableWhatCannotApply();
}

void Modes::DisableWhatCannotApply() {
  if (!abilities_.place) {
    c_.options1chk->SetEnabled(false);
    c_.options2chk->SetEnabled(false);
  }
  if (!abilities_.translucent) {
    c_.options2trk->SetEnabled(false);
    // The indices are positions in scaleLabels, so only the transparency scale is dimmed, and the
    // bar-width scale is left as the row set it.
    for (std::size_t i : kTransparencyScale) c_.scaleLabels[i]->SetEnabled(false);
  }
}

void Modes::ExplainWindowLimits(const std::string& placementHint,
                                const std::string& translucencyHint) {
  if (!abilities_.place) {
    c_.options1chk->SetHint(placementHint);
    c_.options2chk->SetHint(placementHint);
  }
  if (!abilities_.translucent) c_.options2trk->SetHint(translucencyHint);
  DisableWhatCannotApply();
}

void Modes::EdgeSnapProc(ui::TWindowPos& Message) {
  SnapToEdges(Message, c_.window->Application().Platform().windows.workArea());
}

// Each edge is tested in turn. If the window is wider than the area, both x tests hold and the
// right edge, tested last, decides x. For example, with area.right 1000, cx 240 and x 750, the
// right side 990 is within 12 of 1000, so x becomes 760.
void Modes::SnapToEdges(ui::TWindowPos& pos, const platform::Rect& area) {
  bool snapped = false;
  if (pos.x <= area.left + kSnapDistance) {
    pos.x = area.left;
    snapped = true;
  }
  if (pos.x + pos.cx >= area.right - kSnapDistance) {
    pos.x = area.right - pos.cx;
    snapped = true;
  }
  if (pos.y <= area.top + kSnapDistance) {
    pos.y = area.top;
    snapped = true;
  }
  if (pos.y + pos.cy >= area.bottom - kSnapDistance) {
    pos.y = area.bottom - pos.cy;
    snapped = true;
  }
  // Runs only when at least one edge was snapped, to pull the snapped position back within the
  // area.
  if (snapped) ui::KeepInside(pos, area);
}

}  // namespace app
