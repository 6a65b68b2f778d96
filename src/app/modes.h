// SPDX-License-Identifier: MIT
// The three modes of the main window, the settings panel with what it offers in each mode,
// and the window's snapping to the edges of the work area.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/window_manager.h"
#include "ui/comctrls.h"
#include "ui/form.h"
#include "ui/stdctrls.h"

namespace app {

// The modes, as the items of the mode list and as the settings file stores them.
inline constexpr int kCountdownMode = 0;
inline constexpr int kAlarmClockMode = 1;
inline constexpr int kStopWatchMode = 2;

class Modes {
 public:
  struct Controls {
    ui::TForm* window;
    // The mode list and the group box of each mode.
    ui::TComboBox* timerlist;
    ui::TGroupBox* timergbx;
    ui::TGroupBox* alramgbx;
    ui::TGroupBox* secondgbx;
    // The settings panel, and the button that opens and closes it.
    ui::TPageControl* settingspgs;
    ui::TBitBtn* optionsbtn;
    // The finish actions, enabled or disabled together: the check boxes events1chk to
    // events6chk, the edits events1edt to events3edt, the buttons events1btn and events2btn,
    // the radio buttons events1rbt and events2rbt, events1spe and events1lbl; and the alerts
    // alerts1chk and alerts2chk.
    std::array<ui::TControl*, 17> finishActions;
    ui::TCheckBox* options1chk;
    ui::TCheckBox* options2chk;
    ui::TCheckBox* options3chk;
    ui::TCheckBox* options4chk;
    ui::TCheckBox* options5chk;
    ui::TTrackBar* options1trk;
    ui::TTrackBar* options2trk;
    // The scale labels of the two track bars, Label1 to Label12.
    std::array<ui::TLabel*, 12> scaleLabels;
    // The alarm priority and its help label.
    ui::TCheckBox* alarm1chk;
    ui::TLabel* alarmspeclbl;
  };

  // Takes the mode list's changes, the options button's clicks and the window's moves from
  // now on. `SpecProc01Proc` sets the finish actions' fields by their check boxes;
  // `WindowsTimeProc` rebuilds the uptime line, and may be empty.
  Modes(const Controls& controls, std::function<void()> SpecProc01Proc,
        std::function<void()> WindowsTimeProc = {});
  Modes(const Modes&) = delete;
  Modes& operator=(const Modes&) = delete;

  void ModeCheck();
  void timerlistChange(ui::TObject* Sender);
  // The window's keys for what the Tab key does not reach: Ctrl+1, Ctrl+2 and Ctrl+3 choose a
  // mode as the mode list would, Ctrl+M gives the list the focus, Ctrl+O and F2 open or close
  // the options as their button does, and Escape closes them. A key does nothing while its
  // control cannot be used (hidden during a countdown, disabled while an alarm with priority
  // waits). True when the key was taken.
  bool ShortCut(const ui::TShortCut& key);
  void optionsbtnClick(ui::TObject* Sender);
  void ShowOptions();
  void CheckOptionsMode();
  // Where the desktop does not let the program place its windows or make them see-through,
  // the bar options that cannot apply are disabled, with a hint that tells why, in every
  // mode. Called again with the texts of a new language.
  void ExplainWindowLimits(const std::string& placementHint, const std::string& translucencyHint);
  // The window is about to take a place and size: a place within the snap distance of an
  // edge of the work area goes onto that edge, and once snapped the window stays inside, its
  // title bar at least when it is taller than the work area.
  void EdgeSnapProc(ui::TWindowPos& Message);
  static void SnapToEdges(ui::TWindowPos& pos, const platform::Rect& area);

 private:
  // Enables or disables the panel's controls of one row of the mode table.
  void ApplyRow(bool finishActions, bool viewOptions, bool startAtOnce, bool scaleLabels,
                bool alarmPriority);
  // Disables the bar options that the desktop does not let apply.
  void DisableWhatCannotApply();

  Controls c_;
  std::function<void()> specProc01Proc_;
  std::function<void()> windowsTimeProc_;
  platform::WindowAbilities abilities_;
};

}  // namespace app
