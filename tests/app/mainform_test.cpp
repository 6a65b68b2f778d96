// SPDX-License-Identifier: MIT
// The main window as created: its components, its first state and its close sequence.
#include <gtest/gtest.h>

#include <set>

#include "fixture.h"

namespace {

using MainFormLayoutTest = MainFormTest;

// A control's place in the window's client area, as a user sees it.
ui::TControl* AbsoluteAt(ui::TControl* control, int& x, int& y) {
  // Both outputs are reset first, so a null control gives 0, 0.
  x = y = 0;
  // Offsets are summed up to the form but not including it, so the result is relative to the
  // client area and not the screen.
  for (ui::TControl* c = control; c && c->Kind() != ui::ControlKind::Form; c = c->Parent()) {
    x += c->Left();
    y += c->Top();
  }
  return control;
}

TEST_F(MainFormLayoutTest, EveryComponentIsThereOnceAndLiesInsideItsParent) {
  // 104 components, and 104 distinct names below, so no name is used twice.
  EXPECT_EQ(form->ComponentCount(), 104);
  std::set<std::string> names;
  for (const auto& c : form->Components()) names.insert(c->Name());
  EXPECT_EQ(names.size(), 104u) << "component names repeat";
  // The window's client area with the settings panel open.
  const int clientWidth = 242, clientHeight = 450 - 25;
  for (const auto& component : form->Components()) {
    auto* c = dynamic_cast<ui::TControl*>(component.get());
    if (!c || c == form->ListBox1) continue;  // the list of dial-up entries is never seen
    ASSERT_NE(c->Parent(), nullptr) << c->Name();
    const bool onForm = c->Parent() == form;
    // Controls placed on the form are checked against the client area; any other control against
    // its parent's own size.
    const int width = onForm ? clientWidth : c->Parent()->Width();
    const int height = onForm ? clientHeight : c->Parent()->Height();
    EXPECT_GE(c->Left(), 0) << c->Name();
    EXPECT_GE(c->Top(), 0) << c->Name();
    // The right and bottom edges may touch the parent's edge but not pass it.
    EXPECT_LE(c->Left() + c->Width(), width)
        << c->Name() << " sticks out of " << c->Parent()->Name();
    EXPECT_LE(c->Top() + c->Height(), height)
        << c->Name() << " sticks out of " << c->Parent()->Name();
  }
  // Page order is the tab order a user sees on the settings panel.
  EXPECT_EQ(form->settingspgs->Pages(),
            (std::vector<ui::TTabSheet*>{form->eventspage, form->optionspage, form->helppage,
                                         form->alertspage}));
  EXPECT_EQ(form->alarmpopup->Items(),
            (std::vector<ui::TMenuItem*>{form->Show1, form->Hide1, form->Close1}));
  // Class names are checked by name lookup too, so these components can be found under the names
  // they carry.
  for (const auto& [name, kind] :
       std::vector<std::pair<std::string, std::string>>{{"timer1", "TTimer"},
                                                        {"timer3", "TAccuTimer"},
                                                        {"alarm1", "TRealAlarm"},
                                                        {"fileopen", "TOpenDialog"},
                                                        {"Close1", "TMenuItem"}}) {
    ASSERT_NE(form->FindComponent(name), nullptr) << name;
    EXPECT_EQ(form->FindComponent(name)->ClassName(), kind);
  }
}

TEST_F(MainFormLayoutTest, ControlsStandWhereAUserSeesThem) {
  // Places in the window's client area (the panel's pages inside its frame, below its tabs):
  // what a user clicks and reads.
  struct Seen {
    ui::TControl* control;
    const char* kind;
    int x, y, w, h;
  } seen[] = {
      {form->timerlist, "TComboBox", 1, 0, 240, 22},
      {form->timerstandchk, "TRadioButton", 9, 36, 80, 17},
      {form->timertimelist, "TComboBox", 97, 32, 137, 21},
      {form->timercustchk, "TRadioButton", 9, 61, 97, 17},
      {form->timerhhedt, "TEdit", 97, 58, 41, 21},
      {form->timermmedt, "TEdit", 145, 58, 41, 21},
      {form->timerssedt, "TEdit", 193, 58, 41, 21},
      {form->timerstartbtn, "TBitBtn", 97, 87, 137, 25},
      {form->optionsbtn, "TBitBtn", 8, 87, 81, 25},
      {form->progressbar, "TGauge", 0, 0, 207, 24},
      {form->timerstopbtn, "TBitBtn", 207, 0, 35, 25},
      {form->alarmhhedt, "TEdit", 49, 54, 41, 21},
      {form->alarmamlist, "TComboBox", 145, 54, 89, 21},
      {form->windownslbl, "TLabel", 4, 28, 234, 13},
      {form->secondmsedt, "TEdit", 193, 54, 41, 21},
      {form->settingspgs, "TPageControl", 0, 128, 241, 295},
      {form->events3edt, "TEdit", 12, 328, 185, 21},
      {form->options1trk, "TTrackBar", 12, 268, 217, 18},
      {form->Label12, "TLabel", 210, 337, 20, 13},
      {form->alarm1chk, "TCheckBox", 17, 398, 212, 14},
      {form->optionslnglist, "TComboBox", 78, 207, 153, 21},
      {form->about3btn, "TButton", 4, 391, 232, 25},
  };
  for (const Seen& s : seen) {
    int x, y;
    AbsoluteAt(s.control, x, y);
    EXPECT_EQ(s.control->ClassName(), s.kind) << s.control->Name();
    // Comparing all four numbers as one vector reports place and size together when any one of
    // them is off.
    EXPECT_EQ(std::vector<int>({x, y, s.control->Width(), s.control->Height()}),
              std::vector<int>({s.x, s.y, s.w, s.h}))
        << s.control->Name();
  }
}

TEST_F(MainFormLayoutTest, StartsWithTheStatesOfAFirstStart) {
  EXPECT_EQ(form->Left(), 315);
  EXPECT_EQ(form->Top(), 122);
  EXPECT_EQ(form->Width(), 248);
  EXPECT_EQ(form->Height(), 147);
  EXPECT_EQ(form->ClientWidth(), 242);
  // 248 − 242 and 147 − 122 are the frame: 6 across and 25 down.
  EXPECT_EQ(form->ClientHeight(), 122);
  EXPECT_EQ(form->BorderStyle(), ui::TFormBorderStyle::bsSingle);
  // No mode is selected yet the list shows its text, so a first start shows no item chosen.
  EXPECT_EQ(form->timerlist->ItemIndex(), -1);
  EXPECT_EQ(form->timerlist->Text(), "TIMER");
  EXPECT_EQ(form->timertimelist->ItemIndex(), 0);
  EXPECT_EQ(form->timertimelist->Text(), "1 minute");
  EXPECT_TRUE(form->timerstandchk->Checked());
  EXPECT_FALSE(form->timercustchk->Checked());
  EXPECT_TRUE(form->timergbx->Visible());
  EXPECT_FALSE(form->alramgbx->Visible());
  EXPECT_FALSE(form->secondgbx->Visible());
  EXPECT_FALSE(form->settingspgs->Visible());
  EXPECT_FALSE(form->progressbar->Visible());
  EXPECT_FALSE(form->timerstopbtn->Visible());
  // Only timer4 runs at first start; the countdown's timer1 waits with its one-second interval
  // set.
  EXPECT_FALSE(form->timer1->Enabled());
  EXPECT_FALSE(form->timer2->Enabled());
  EXPECT_TRUE(form->timer4->Enabled());
  EXPECT_EQ(form->timer1->Interval(), 1000u);
  EXPECT_FALSE(form->alarm1->Active());
  EXPECT_FALSE(form->timer3->Enabled());
  EXPECT_EQ(form->options1trk->Position(), 3);
  EXPECT_EQ(form->options2trk->Position(), 0);
  EXPECT_EQ(form->events1spe->Value(), 3);
  EXPECT_EQ(form->events1edt->Text(), "The time is over!");
  EXPECT_EQ(form->events2edt->Text(), "c:\\sound.wav");
  EXPECT_EQ(form->events3edt->Text(), "c:\\application.exe");
  for (ui::TCheckBox* on : {form->events1chk, form->events2chk, form->options1chk,
                            form->options2chk, form->options3chk}) {
    EXPECT_TRUE(on->Checked()) << on->Name();
  }
  for (ui::TCheckBox* off :
       {form->events3chk, form->events4chk, form->events5chk, form->events6chk, form->options4chk,
        form->options5chk, form->alarm1chk, form->alarmxchk}) {
    EXPECT_FALSE(off->Checked()) << off->Name();
  }
  EXPECT_EQ(form->timerhhedt->MaxLength(), 2);
  // The stop-watch's millisecond field shows values and takes no typing.
  EXPECT_TRUE(form->secondmsedt->ReadOnly());
  EXPECT_EQ(form->soundopen->Filter, "WAV Files (*.wav)|*.wav;");
  EXPECT_TRUE(form->alarmTray->FirstPaintPending);
  EXPECT_EQ(mainform, form);
  // The English table ran at creation: no placeholder is left in view.
  EXPECT_EQ(form->Caption(), "Horalix");
  EXPECT_EQ(app->Title(), "Horalix");
  EXPECT_EQ(form->timerstartbtn->Caption(), ">>");
  EXPECT_TRUE(sim.messageBoxes.empty());
}

TEST_F(MainFormLayoutTest, StartImmediatelyRunsTheCountdownOnlyInTheTimerMode) {
  form->options4chk->SetChecked(true);
  // FormCreate is run again for each mode: with options4chk checked, -1, 1 and 2 start nothing.
  for (int mode : {-1, 1, 2}) {
    form->timerlist->SetItemIndex(mode);
    form->FormCreate(form);
    EXPECT_FALSE(form->countdown->Running()) << mode;
  }
  form->timerlist->SetItemIndex(0);
  form->options5chk->SetChecked(true);
  // Only mode 0 starts the countdown; with options5chk also checked the window also ends
  // minimized.
  form->FormCreate(form);
  EXPECT_TRUE(form->countdown->Running());
  EXPECT_TRUE(form->progressbar->Visible());
  EXPECT_EQ(form->WindowState(), ui::TWindowState::wsMinimized);
}

TEST_F(MainFormLayoutTest, AStartUpErrorSkipsTheRemainingSteps) {
  form->options4chk->SetChecked(true);
  form->options5chk->SetChecked(true);
  form->timerlist->SetItemIndex(0);
  form->timercustchk->SetChecked(true);
  // "x5" is not a number, so reading the custom seconds throws during FormCreate.
  form->timerssedt->SetText("x5");
  form->alarmTray->FirstPaintPending = false;
  // Run through HandleEvent, so the exception becomes one message box and not a failed test.
  app->HandleEvent([this] { form->FormCreate(form); });
  ASSERT_EQ(sim.messageBoxes.size(), 1u);
  EXPECT_EQ(sim.messageBoxes[0].text, "'x5' is not a valid integer value.");
  // The window is not minimized and the flag set false above is still false: the steps after the
  // failing read did not run.
  EXPECT_EQ(form->WindowState(), ui::TWindowState::wsNormal);
  EXPECT_FALSE(form->alarmTray->FirstPaintPending);
  EXPECT_FALSE(form->countdown->Running());
}

// The close sequence puts the window where the user had it, whenever the close comes.
TEST_F(MainFormLayoutTest, CloseSavesThePlaceTheWindowHadBeforeTheCountdown) {
  struct Case {
    const char* when;
    double secondsIntoRun;  // < 0: no countdown runs
  } cases[] = {{"idle", -1}, {"first second", 0.5}, {"after first tick", 1.5}};
  for (const Case& c : cases) {
    // SetUp gives each case a fresh window and sim, so one close does not leak into the next case.
    SetUp();
    form->SetBounds(400, 300, form->Width(), form->Height());
    if (c.secondsIntoRun >= 0) {
      StartStandard(0);
      // A running countdown moves the window to Left 0, so the close has to restore the place
      // saved before that.
      ASSERT_EQ(form->Left(), 0) << c.when;
      Wait(c.secondsIntoRun);
    }
    app->HandleEvent([this] { form->Close(); });
    EXPECT_EQ(form->countdown->SavedLeft(), 400) << c.when;
    EXPECT_EQ(form->countdown->SavedTop(), 300) << c.when;
    EXPECT_EQ(form->Left(), 400) << c.when;
    EXPECT_EQ(form->Top(), 300) << c.when;
    // Height 147 is the collapsed window, whatever the countdown did to it.
    EXPECT_EQ(form->Height(), 147) << c.when;
    EXPECT_FALSE(form->countdown->Running()) << c.when;
    EXPECT_TRUE(app->Terminated()) << c.when;
  }
}

// The display's server ends under the program (a crashed or ended X session): the settings
// are saved as the close would save them, with the window's place where the user put it, and
// no window is asked or touched, as none is left.
TEST_F(MainFormLayoutTest, ALostDisplaySavesWhatTheCloseWouldWithNoWindowCall) {
  struct Case {
    const char* when;
    bool countdown;
    bool alarm;
    bool writable;
  } cases[] = {{"idle", false, false, true},
               {"countdown running", true, false, true},
               {"alarm set", false, true, true},
               {"file not writable", false, false, false}};
  for (const Case& c : cases) {
    SetUp();
    // The stored bytes are cleared first, so the unwritable case can show that nothing was written
    // at all.
    sim.settings.bytes.reset();
    sim.settings.writable = c.writable;
    form->SetBounds(400, 300, form->Width(), form->Height());
    if (c.countdown) StartStandard(0);
    if (c.alarm) {
      form->alarmhhedt->SetText("7");
      form->alarmmmedt->SetText("30");
      form->alarmamlist->SetItemIndex(1);
      UserClick(form->alarmstartbtn);
      ASSERT_TRUE(form->alarm1->Active());
    }
    const auto windowCalls = sim.windowCalls.size();
    const auto boxes = sim.messageBoxes.size();
    sim.loseDisplay();
    // Counts taken before the loss must not grow: no window is asked or changed and no box is
    // shown.
    EXPECT_EQ(sim.windowCalls.size(), windowCalls) << c.when;
    EXPECT_EQ(sim.messageBoxes.size(), boxes) << c.when;
    if (!c.writable) {
      EXPECT_FALSE(sim.settings.bytes.has_value()) << c.when;
      continue;
    }
    // The -1 default tells a missing entry apart from a real value; the two entries must hold the
    // place 400, 300.
    EXPECT_EQ(sim.settings.readInteger("$y567g", "hh00ffx0", -1), 400) << c.when;
    EXPECT_EQ(sim.settings.readInteger("$y567g", "hh00ffx1", -1), 300) << c.when;
    // The third entry is 1 only when an alarm was set at the moment the display was lost.
    EXPECT_EQ(sim.settings.readInteger("$y568g", "hh01ffxx7", -1), c.alarm ? 1 : 0) << c.when;
    ASSERT_FALSE(sim.autostart.calls.empty()) << c.when;
    // Autostart is enabled with the program's path when an alarm is set and disabled otherwise.
    EXPECT_EQ(sim.autostart.calls.back(), c.alarm ? "enable " + sim.exePath : "disable") << c.when;
  }
}

TEST_F(MainFormLayoutTest, TheCountdownSpeaksTheChosenLanguage) {
  app->HandleEvent([this] { form->optionslnglist->UserSelect(1); });
  StartStandard(0);
  EXPECT_EQ(form->Caption(), "В процессе...");
  Wait(1);
  // After one of the 60 seconds the title shows 0:00:59 left in the chosen language.
  EXPECT_EQ(app->Title(), "0:00:59 - Осталось");
  UserClick(form->timerstopbtn);
  // A stop brings both the caption and the title back to the program's name in that language.
  EXPECT_EQ(form->Caption(), "Хораликс");
  EXPECT_EQ(app->Title(), "Хораликс");
}

TEST_F(MainFormLayoutTest, DigitFieldsOfBothModesTakeTwoDigitsAtMost) {
  for (ui::TEdit* field :
       {form->timerhhedt, form->timermmedt, form->timerssedt, form->alarmhhedt, form->alarmmmedt}) {
    for (char32_t key : {U'a', U'-', U'+', U' ', U'\t', U'\r', U'٣', U'1', U'x', U'2', U'3'}) {
      // Letters, signs, whitespace and a non-ASCII digit are refused; of 1, 2, 3 only two fit, so
      // the field holds "12".
      field->TypeKey(key);
    }
    EXPECT_EQ(field->Text(), "12") << field->Name();
    // Key 8 is Backspace, which is still taken at the length limit and removes the last digit.
    field->TypeKey(8);
    EXPECT_EQ(field->Text(), "1") << field->Name();
  }
  EXPECT_TRUE(sim.messageBoxes.empty());
}

// The Tab key walks the shown controls row by row, skipping the mode list and the options
// button, which are no tab stops.
TEST_F(MainFormLayoutTest, TabWalksTheShownControlsInReadingOrder) {
  auto path = [this] {
    std::vector<std::string> names;
    // A null start gives the first tab stop; the walk ends when it wraps back to it or finds none.
    const ui::TControl* first = form->FindNextControl(nullptr, true, true);
    for (const ui::TControl* at = first; at;) {
      names.push_back(at->Name());
      at = form->FindNextControl(at, true, true);
      if (at == first) break;
    }
    return names;
  };
  EXPECT_EQ(path(),
            (std::vector<std::string>{"timerstandchk", "timertimelist", "timercustchk",
                                      "timerhhedt", "timermmedt", "timerssedt", "timerstartbtn"}));
  UserClick(form->timerstartbtn);
  // While the countdown runs, the stop button is the only shown tab stop.
  EXPECT_EQ(path(), (std::vector<std::string>{"timerstopbtn"}));
  UserClick(form->timerstopbtn);
  form->settingspgs->Show();  // the panel on its first page, the finish actions
  // The fields of the actions that are off (the WAV file, the program) are disabled.
  EXPECT_EQ(path(), (std::vector<std::string>{
                        "timerstandchk", "timertimelist", "timercustchk", "timerhhedt",
                        "timermmedt", "timerssedt", "timerstartbtn", "settingspgs", "events1chk",
                        "events1edt", "events2chk", "events1rbt", "events1spe", "events2rbt",
                        "events3chk", "events4chk", "events5chk", "events6chk"}));
}

// The end of a countdown hands over to the finish actions with the window already back.
TEST_F(MainFormLayoutTest, TheEndOfACountdownRunsTheFinishActions) {
  StartStandard(0);
  // At 59.999 s nothing is done, even with the workers run.
  Wait(59.999);
  sim.runWorkers();
  EXPECT_TRUE(sim.finishLog.empty());
  Wait(0.001);
  // At 60 s the window is already back to 147 before any worker runs a finish action.
  EXPECT_EQ(form->Height(), 147);
  sim.runWorkers();
  EXPECT_EQ(sim.finishLog,
            (std::vector<std::string>{"beep", "beep", "beep", "box The time is over!"}));
  UserClick(form->timerstartbtn);
  UserClick(form->timerstopbtn);
  sim.runWorkers();
  // Starting and stopping again adds nothing: the log stays at the four entries of the end.
  EXPECT_EQ(sim.finishLog.size(), 4u) << "a stop runs no finish action";
}

// An end that came late says so under the message, in the window's language: a countdown the
// machine slept through, an alarm whose process was stopped; an end on time adds nothing.
TEST_F(MainFormLayoutTest, ALateEndTellsHowLateUnderTheMessage) {
  StartStandard(0);
  Wait(5);
  // 5 s into a 60 s run, 180 s of sleep puts the end at 185 s, 125 s late, shown as 2 min.
  sim.sleep(180000);
  sim.runWorkers();
  EXPECT_EQ(sim.finishLog.back(),
            "box The time is over!\r\nEnded 2 min late: the computer was asleep.");

  app->HandleEvent([this] { form->optionslnglist->UserSelect(1); });
  StartStandard(0);
  // A 62.6 s stall against a 60 s end is 2.6 s late, shown as 3 s in the chosen language.
  sim.stall(62600);
  sim.runWorkers();
  EXPECT_EQ(sim.finishLog.back(), "box The time is over!\r\nЗавершено с опозданием на 3 с.");

  StartStandard(0);
  // A 62 s stall, 2 s past the end, adds no lateness line.
  sim.stall(62000);
  sim.runWorkers();
  EXPECT_EQ(sim.finishLog.back(), "box The time is over!");
}

}  // namespace
