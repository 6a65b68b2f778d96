// SPDX-License-Identifier: MIT
// The finish sequence: its order, its workers and the waits of the auto-exit.
#include "actions/finish_actions.h"

#include <gtest/gtest.h>

#include "sim_window_test.h"

namespace {

// A window with just the events page's controls, at their states of a first start.
class EventsWindow final : public ui::TForm {
 public:
  // Holds only the controls that FinishActions reads. Their values are those of a first start:
  // message on with its text, sound on with the beep radio and 3 beeps in a range of 1 to 10, and
  // the program, hang-up, shutdown and auto-exit boxes off.
  explicit EventsWindow(ui::TApplication& app) : ui::TForm(app, "eventsform") {
    // Makes a check box on the window in the given state, to keep the list short.
    auto check = [this](const char* name, bool on) {
      auto* box = Make<ui::TCheckBox>(name, this);
      box->SetChecked(on);
      return box;
    };
    auto edit = [this](const char* name, const char* text) {
      auto* field = Make<ui::TEdit>(name, this);
      field->SetText(text);
      return field;
    };
    events1chk = check("events1chk", true);
    events1edt = edit("events1edt", "The time is over!");
    events2chk = check("events2chk", true);
    auto* sound = Make<ui::TGroupBox>("events1gbx", this);
    events1rbt = Make<ui::TRadioButton>("events1rbt", sound);
    events1rbt->SetChecked(true);
    events2rbt = Make<ui::TRadioButton>("events2rbt", sound);
    events1spe = Make<ui::TSpinEdit>("events1spe", sound);
    events1spe->SetRange(1, 10);
    events1spe->SetValue(3);
    events2edt = edit("events2edt", "/home/u/bell.wav");
    events3chk = check("events3chk", false);
    events3edt = edit("events3edt", "mpv alarm.ogg");
    events4chk = check("events4chk", false);
    events5chk = check("events5chk", false);
    events6chk = check("events6chk", false);
    alerts1chk = check("alerts1chk", true);
    alerts2chk = check("alerts2chk", false);
    ListBox1 = Make<ui::TListBox>("ListBox1", this);
    // FinishActions is given the window first, then the controls by position, so this order
    // matters.
    actions = std::make_unique<actions::FinishActions>(actions::FinishActions::Controls{
        this, events1chk, events1edt, events2chk, events1rbt, events1spe, events2rbt, events2edt,
        events3chk, events3edt, events4chk, events5chk, events6chk, alerts1chk, alerts2chk,
        ListBox1});
  }

  ui::TCheckBox *events1chk, *events2chk, *events3chk, *events4chk, *events5chk, *events6chk,
      *alerts1chk, *alerts2chk;
  ui::TEdit *events1edt, *events2edt, *events3edt;
  ui::TRadioButton *events1rbt, *events2rbt;
  ui::TSpinEdit* events1spe;
  ui::TListBox* ListBox1;
  std::unique_ptr<actions::FinishActions> actions;
};

using FinishActionsTest = SimWindowTest<EventsWindow>;

TEST_F(FinishActionsTest, DefaultsBeepThreeTimesAndShowTheMessageOnTop) {
  form->actions->RunFinishActions();
  EXPECT_EQ(sim.pendingWorkers(), 4u) << "three beeps and the message, each on its own thread";
  EXPECT_TRUE(sim.finishLog.empty()) << "nothing is played on the user-interface thread";
  sim.runWorkers();
  EXPECT_EQ(sim.finishLog,
            (std::vector<std::string>{"beep", "beep", "beep", "box The time is over!"}));
  ASSERT_EQ(sim.messageBoxes.size(), 1u);
  EXPECT_EQ(sim.messageBoxes[0].caption, "Horalix MESSAGE");
  // The message box has no owner window (0) and is system-modal, so it is not tied to this
  // program's window.
  EXPECT_EQ(sim.messageBoxes[0].owner, 0);
  EXPECT_EQ(sim.messageBoxes[0].flags, platform::kMbOk | platform::kMbSystemModal);
  EXPECT_FALSE(app->Terminated());
}

TEST_F(FinishActionsTest, ActionsRunInTheirOrderAndAutoExitWaitsForSoundProgramAndMessage) {
  struct Case {
    const char* what;
    bool message, sound, wav, program, hangUp, shutdown, autoExit;
    int beeps;
    // What happened before the finish sequence returned, in order: the hang-up on the spot,
    // then what the auto-exit's waits let run.
    std::vector<std::string> untilClose;
    // Whether the program ends, by the auto-exit, before the sequence returns.
    bool closes;
  } cases[] = {
      {"defaults", true, true, false, false, false, false, false, 3, {}, false},
      {"auto-exit alone closes at once",
       false,
       false,
       false,
       false,
       false,
       false,
       true,
       3,
       {},
       true},
      {"auto-exit waits for the last beep, then the message",
       true,
       true,
       false,
       false,
       false,
       false,
       true,
       2,
       {"beep", "box The time is over!"},
       true},
      {"WAV file, program and message, waited for in this order",
       true,
       true,
       true,
       true,
       false,
       false,
       true,
       3,
       {"file /home/u/bell.wav", "start mpv alarm.ogg", "box The time is over!"},
       true},
      {"no sound: neither beep nor WAV, whatever the radio buttons",
       false,
       false,
       true,
       true,
       false,
       false,
       true,
       3,
       {"start mpv alarm.ogg"},
       true},
      {"shutdown and hang-up are asked for on the spot and not waited for",
       true,
       false,
       false,
       true,
       true,
       true,
       true,
       3,
       {"hang up", "start mpv alarm.ogg", "box The time is over!"},
       true},
  };
  // SetUp runs again for every case, so each case starts from a fresh program and window. The
  // fixture's own SetUp has already run once before the body.
  for (const Case& c : cases) {
    SetUp();
    form->events1chk->SetChecked(c.message);
    form->events2chk->SetChecked(c.sound);
    (c.wav ? form->events2rbt : form->events1rbt)->SetChecked(true);
    form->events1spe->SetValue(c.beeps);
    form->events3chk->SetChecked(c.program);
    form->events4chk->SetChecked(c.hangUp);
    form->events5chk->SetChecked(c.shutdown);
    form->events6chk->SetChecked(c.autoExit);
    // Both logs are cleared after setup, so only this run's actions are compared.
    sim.finishLog.clear();
    sim.dialUp.calls.clear();
    // Run as an event, because the auto-exit's waits happen inside the sequence and Terminated is
    // read once it returns.
    app->HandleEvent([&] { form->actions->RunFinishActions(); });
    std::vector<std::string> asked;
    // A hang-up appears only in the dial-up calls, not in the finish log. It is put first as "hang
    // up" because it happens on the spot, before anything the waits let run.
    if (!sim.dialUp.calls.empty()) asked.push_back("hang up");
    asked.insert(asked.end(), sim.finishLog.begin(), sim.finishLog.end());
    // In the "waits for the last beep" row, two beeps are started but only one is logged before
    // closing. The waits run the last beep's worker and the message, and the first beep stays
    // pending until runWorkers.
    EXPECT_EQ(asked, c.untilClose) << c.what;
    EXPECT_EQ(app->Terminated(), c.closes) << c.what;
    // Set only when shutdown was asked for. The auto-exit does not wait for it, so it is still
    // unfinished when the program closes.
    const TRebootThread* shutdown = form->actions->FRebootThread;
    EXPECT_EQ(shutdown != nullptr, c.shutdown) << c.what;
    if (shutdown) {
      EXPECT_FALSE(shutdown->Finished()) << c.what << ": not waited for";
    }
    // Runs the leftover workers so none carries into the next case.
    sim.runWorkers();
  }
}

TEST_F(FinishActionsTest, TheShutdownStartsBeforeEveryOtherActionOnAWorkerOfItsOwn) {
  form->events5chk->SetChecked(true);
  form->events3chk->SetChecked(true);
  form->events1spe->SetValue(2);
  form->actions->RunFinishActions();
  EXPECT_TRUE(sim.shutdown.calls.empty()) << "nothing is asked on the user-interface thread";
  sim.runWorkers();
  // With every worker run, the log shows the power-off first, then the two beeps, the message, and
  // the program last.
  EXPECT_EQ(sim.finishLog,
            (std::vector<std::string>{"power off", "beep", "beep", "box The time is over!",
                                      "start mpv alarm.ogg"}));
  EXPECT_TRUE(form->actions->FRebootThread->Finished());
}

TEST_F(FinishActionsTest, BeepsAreOnePerWorkerAndTheLastIsKept) {
  form->events1spe->SetValue(10);
  form->events1chk->SetChecked(false);
  form->actions->RunFinishActions();
  // Ten beeps, the spin edit's top value, give ten workers: one per beep.
  EXPECT_EQ(sim.pendingWorkers(), 10u);
  // Holds only the last beep's worker, the one the auto-exit waits on in the test above.
  ui::TThread* last = form->actions->FEventThread;
  sim.runWorkers();
  EXPECT_EQ(sim.finishLog, std::vector<std::string>(10, "beep"));
  EXPECT_TRUE(last->Finished());
}

TEST_F(FinishActionsTest, TheProgramStartStopsWhenItsModuleIsLoadedAndUsesLongLinesWhole) {
  // The command is 157 characters, 7 for "player " plus 150, showing it is passed whole.
  const std::string longLine = "player " + std::string(150, 'x');
  form->events1chk->SetChecked(false);
  form->events2chk->SetChecked(false);
  form->events3chk->SetChecked(true);
  form->events3edt->SetText(longLine);
  form->actions->RunFinishActions();
  sim.runWorkers();
  EXPECT_EQ(sim.finishLog, (std::vector<std::string>{"start " + longLine}));
  // Once a module named APP is marked loaded, a second run starts nothing.
  sim.loadedModules.insert("APP");
  sim.finishLog.clear();
  form->actions->RunFinishActions();
  sim.runWorkers();
  EXPECT_TRUE(sim.finishLog.empty());
}

}  // namespace
