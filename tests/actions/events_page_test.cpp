// SPDX-License-Identifier: MIT
// The events page on its own: which fields its check boxes and radio buttons enable, and the
// two file pickers.
#include "actions/events_page.h"

#include <gtest/gtest.h>

#include "sim_window_test.h"

namespace {

// Builds only the controls that EventsPage works on, with the same parents: the radio buttons,
// beep count, its label, the WAV path and its picker sit in the group box, the rest on the window.
class EventsWindow final : public ui::TForm {
 public:
  explicit EventsWindow(ui::TApplication& app) : ui::TForm(app, "eventsform") {
    events1chk = Make<ui::TCheckBox>("events1chk", this);
    // The starting checks (message and sound on, beep radio chosen, program off) are the
    // "defaults" row of the first test.
    events1chk->SetChecked(true);
    events1edt = Make<ui::TEdit>("events1edt", this);
    events2chk = Make<ui::TCheckBox>("events2chk", this);
    events2chk->SetChecked(true);
    events1gbx = Make<ui::TGroupBox>("events1gbx", this);
    events1rbt = Make<ui::TRadioButton>("events1rbt", events1gbx);
    events1rbt->SetChecked(true);
    events1spe = Make<ui::TSpinEdit>("events1spe", events1gbx);
    events1lbl = Make<ui::TLabel>("events1lbl", events1gbx);
    events2rbt = Make<ui::TRadioButton>("events2rbt", events1gbx);
    events2edt = Make<ui::TEdit>("events2edt", events1gbx);
    events2edt->SetText("c:\\sound.wav");
    events1btn = Make<ui::TBitBtn>("events1btn", events1gbx);
    events3chk = Make<ui::TCheckBox>("events3chk", this);
    events3edt = Make<ui::TEdit>("events3edt", this);
    events3edt->SetText("c:\\application.exe");
    events2btn = Make<ui::TBitBtn>("events2btn", this);
    // The two dialogs have no parent. Each filter set here is what the simulator later reports for
    // that picker's call.
    soundopen = Make<ui::TOpenDialog>("soundopen");
    soundopen->Filter = "WAV Files (*.wav)|*.wav;";
    fileopen = Make<ui::TOpenDialog>("fileopen");
    fileopen->Filter = "EXE Files (*.exe)|*.exe";
    // The controls are matched by position, not by name, so the order of this list matters.
    page = std::make_unique<actions::EventsPage>(actions::EventsPage::Controls{
        events1chk, events1edt, events2chk, events1rbt, events1spe, events1lbl, events2rbt,
        events2edt, events1btn, events3chk, events3edt, events2btn, soundopen, fileopen});
    page->SpecProc01Proc();
  }

  ui::TCheckBox* events1chk;
  ui::TEdit* events1edt;
  ui::TCheckBox* events2chk;
  ui::TGroupBox* events1gbx;
  ui::TRadioButton* events1rbt;
  ui::TSpinEdit* events1spe;
  ui::TLabel* events1lbl;
  ui::TRadioButton* events2rbt;
  ui::TEdit* events2edt;
  ui::TBitBtn* events1btn;
  ui::TCheckBox* events3chk;
  ui::TEdit* events3edt;
  ui::TBitBtn* events2btn;
  ui::TOpenDialog* soundopen;
  ui::TOpenDialog* fileopen;
  std::unique_ptr<actions::EventsPage> page;
};

using EventsPageTest = SimWindowTest<EventsWindow>;

struct EnabledCase {
  const char* name;
  // Each row's nine booleans follow this member order: four inputs, then the five expected states.
  bool message, sound, wavFile, program;
  // Enabled: the message text; the radio buttons; the beep count and its unit; the WAV file's
  // path and picker; the program's command line and picker.
  bool messageText, radios, beepCount, wavPath, commandLine;
};

TEST_F(EventsPageTest, TheBoxesAndRadioButtonsEnableTheFieldsTheyGovern) {
  // The "no sound, WAV file" row shows that with sound off, the radios and both sound fields are
  // disabled even though the WAV radio is chosen. The radio choice only matters while sound is on.
  const EnabledCase cases[] = {
      {"defaults", true, true, false, false, true, true, true, false, false},
      {"WAV file", true, true, true, false, true, true, false, true, false},
      {"no sound, beep", true, false, false, false, true, false, false, false, false},
      {"no sound, WAV file", true, false, true, false, true, false, false, false, false},
      {"no message, program", false, true, false, true, false, true, true, false, true},
  };
  for (const EnabledCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every box reaches its state through a user's click.
    form->events3chk->SetChecked(!c.program);
    UserClick(form->events3chk);
    form->events1chk->SetChecked(!c.message);
    UserClick(form->events1chk);
    // A radio button is clicked rather than toggled, since clicking a chosen radio keeps it
    // chosen.
    UserClick(c.wavFile ? form->events2rbt : form->events1rbt);
    form->events2chk->SetChecked(!c.sound);
    // The click order is the same for every row: program box, message box, radio, then the sound
    // box last.
    UserClick(form->events2chk);
    EXPECT_EQ(form->events1edt->Enabled(), c.messageText);
    EXPECT_EQ(form->events1rbt->Enabled(), c.radios);
    EXPECT_EQ(form->events2rbt->Enabled(), c.radios);
    EXPECT_EQ(form->events1spe->Enabled(), c.beepCount);
    EXPECT_EQ(form->events1lbl->Enabled(), c.beepCount);
    EXPECT_EQ(form->events2edt->Enabled(), c.wavPath);
    EXPECT_EQ(form->events1btn->Enabled(), c.wavPath);
    EXPECT_EQ(form->events3edt->Enabled(), c.commandLine);
    EXPECT_EQ(form->events2btn->Enabled(), c.commandLine);
  }
}

TEST_F(EventsPageTest, TheSoundPickerPutsTheChosenPathAndACancelChangesNothing) {
  // Two scripted answers, one for each picker run: a chosen path, then nullopt, a cancel.
  sim.scriptedFiles = {std::string("/home/ann/sounds/gong one.wav"), std::nullopt};
  UserClick(form->events1btn);
  EXPECT_EQ(form->events2edt->Text(), "/home/ann/sounds/gong one.wav") << "a path, not a command";
  UserClick(form->events1btn);
  EXPECT_EQ(form->events2edt->Text(), "/home/ann/sounds/gong one.wav");
  ASSERT_EQ(sim.openFileCalls.size(), 2u);
  EXPECT_EQ(sim.openFileCalls[0].filter, "WAV Files (*.wav)|*.wav;");
  // The picker is owned by the window's handle.
  EXPECT_EQ(sim.openFileCalls[0].owner, form->Handle());
  // The second run starts at the path now in the edit, so the picker is seeded from the field.
  EXPECT_EQ(sim.openFileCalls[1].initialFile, "/home/ann/sounds/gong one.wav");
}

TEST_F(EventsPageTest, TheProgramPickerQuotesAPathThatAShellWouldSplit) {
  const std::pair<std::string, std::string> cases[] = {
      {"/usr/bin/xclock", "/usr/bin/xclock"},
      {"/opt/My Apps/run me", "\"/opt/My Apps/run me\""},
      {"/opt/a\tb", "\"/opt/a\tb\""},
      {"/opt/say \"hi\"/x$y`z\\", "\"/opt/say \\\"hi\\\"/x\\$y\\`z\\\\\""},
      {"/opt/it's", "\"/opt/it's\""},
  };
  for (const auto& [chosen, commandLine] : cases) {
    // One scripted answer per run, so each click consumes exactly its own case.
    sim.scriptedFiles = {chosen};
    UserClick(form->events2btn);
    EXPECT_EQ(form->events3edt->Text(), commandLine);
  }
  // A cancel leaves the last quoted command line in place.
  sim.scriptedFiles = {std::nullopt};
  UserClick(form->events2btn);
  EXPECT_EQ(form->events3edt->Text(), "\"/opt/it's\"");
  EXPECT_EQ(sim.openFileCalls.back().filter, "EXE Files (*.exe)|*.exe");
}

}  // namespace
