// SPDX-License-Identifier: MIT
// The alarm-clock mode: start and stop, the fields, the clock line, priority through the
// window's hooks, and starts that fail.
#include "alarm_clock_fixture.h"

namespace {

using Hooks = std::vector<std::string>;

TEST_F(AlarmClockTest, AStartLocksTheFieldsAndTheStopButtonCountsDownToTheAlarm) {
  SetClock(19, 29, 58, 500);
  form->settingspgs->Show();
  Start("7", "30", 1);
  EXPECT_FALSE(form->settingspgs->Visible()) << "the start closes the settings panel";
  EXPECT_EQ(form->clock->AlarmTimeText, "7:30:00PM");
  EXPECT_EQ(form->alarm1->AlarmTime(), "07:30:00 PM");
  EXPECT_FALSE(form->alarmstartbtn->Visible());
  EXPECT_TRUE(form->alarmstopbtn->Visible());
  EXPECT_EQ(form->alarmstopbtn->Caption(), "X");
  for (ui::TControl* c :
       std::vector<ui::TControl*>{form->alarmhhedt, form->alarmmmedt, form->alarmamlist}) {
    EXPECT_FALSE(c->Enabled()) << c->Name();
  }
  EXPECT_TRUE(form->timerlist->Enabled());
  EXPECT_TRUE(form->optionsbtn->Enabled());
  EXPECT_TRUE(form->alarmxchk->Checked());
  EXPECT_TRUE(form->alarm1->Active());
  EXPECT_TRUE(form->hooks.empty());

  Wait(1);

  EXPECT_EQ(form->alarmstopbtn->Caption(), "00:00:00");
  EXPECT_EQ(form->hooks, (Hooks{"untray", "finish"}));
  ExpectIdle();
}

TEST_F(AlarmClockTest, AnAlarmTimeThatHasPassedIsSetForTomorrow) {
  SetClock(8, 0, 0);
  Start("7", "30", 0);
  Wait(1);
  EXPECT_EQ(form->alarmstopbtn->Caption(), "23:29:59");
  UserClick(form->alarmstopbtn);
  ExpectIdle();
  EXPECT_EQ(form->hooks, (Hooks{"untray"}));
  // Nothing writes "X" back: a new start shows the last count until its first tick.
  Start("8", "00", 1);
  EXPECT_EQ(form->alarmstopbtn->Caption(), "23:29:59");
  Wait(1);
  EXPECT_EQ(form->alarmstopbtn->Caption(), "11:59:58");
}

// With priority the window goes into the tray while the alarm waits and comes back when it
// fires, before the finish actions.
TEST_F(AlarmClockTest, APriorityAlarmHidesTheWindowBehindATrayIconAndShowsItWhenItFires) {
  Start("10", "01", 0, true);
  EXPECT_EQ(form->hooks, (Hooks{"tray 10:01:00AM", "hide"}));
  EXPECT_FALSE(form->timerlist->Enabled());
  EXPECT_FALSE(form->optionsbtn->Enabled());
  // While it waits, the stop button's tip tells when it rings, in the language of the moment.
  EXPECT_EQ(form->alarmstopbtn->Hint(), "Rings at 10:01:00AM: click to cancel the alarm");
  form->optionslnglist->SetItemIndex(1);
  form->clock->ShowRingTime();
  EXPECT_EQ(form->alarmstopbtn->Hint(), "Зазвонит в 10:01:00AM: нажмите, чтобы отменить будильник");
  form->optionslnglist->SetItemIndex(0);
  Wait(60);
  EXPECT_EQ(form->hooks, (Hooks{"tray 10:01:00AM", "hide", "untray", "show", "finish"}));
  EXPECT_EQ(form->alarmstopbtn->Hint(), "");
  EXPECT_FALSE(form->lateness.told());
  ExpectIdle();

  // The machine slept through the next one: the finish hears how late it fired, and why.
  form->hooks.clear();
  Start("10", "03", 0, true);
  sim.sleep(300000);
  EXPECT_EQ(form->hooks, (Hooks{"tray 10:03:00AM", "hide", "untray", "show", "finish"}));
  EXPECT_EQ(form->lateness.lateMs, 180000);
  EXPECT_TRUE(form->lateness.slept);

  // Stopped by hand, the alarm shows nothing: the user reached the window already.
  form->hooks.clear();
  Start("11", "00", 0, true);
  UserClick(form->alarmstopbtn);
  EXPECT_EQ(form->hooks, (Hooks{"tray 11:00:00AM", "hide", "untray"}));
  ExpectIdle();
}

// A start whose fields make no time shows the error and leaves the mode idle, so no alarm is
// kept half set, saved, or set again at the next start.
TEST_F(AlarmClockTest, AStartThatMakesNoTimeShowsTheErrorAndStaysIdle) {
  struct Case {
    const char *hour, *minute;
    int halfOfDay;
    bool priority;
    const char* message;
    Hooks hooks;
  } cases[] = {
      {"", "", 0, false, "'::00AM' is not a valid time.", {"untray"}},
      {"", "", 1, false, "'::00PM' is not a valid time.", {"untray"}},
      {"0", "30", 0, true, "'0:30:00AM' is not a valid time.", {"tray 0:30:00AM", "untray"}},
      {"7", "", 1, true, "'7::00PM' is not a valid time.", {"tray 7::00PM", "untray"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    sim.messageBoxes.clear();
    form->hooks.clear();
    Start(c.hour, c.minute, c.halfOfDay, c.priority);
    ASSERT_EQ(sim.messageBoxes.size(), 1u);
    EXPECT_EQ(sim.messageBoxes[0].text, c.message);
    EXPECT_EQ(form->hooks, c.hooks);
    ExpectIdle();
    Wait(2);
    EXPECT_EQ(form->alarmstopbtn->Caption(), "X");
  }
}

TEST_F(AlarmClockTest, AnHourAboveTwelveOrAMinuteAboveFiftyNineIsClearedAsItIsTyped) {
  struct Case {
    ui::TEdit* AlarmClockWindow::*field;
    const char* keys;
    const char* shown;
  } cases[] = {{&AlarmClockWindow::alarmhhedt, "13", ""},
               {&AlarmClockWindow::alarmhhedt, "12", "12"},
               {&AlarmClockWindow::alarmmmedt, "60", ""},
               {&AlarmClockWindow::alarmmmedt, "59", "59"}};
  for (const Case& c : cases) {
    ui::TEdit* field = form->*c.field;
    field->SetText("");
    for (const char* k = c.keys; *k; ++k) field->TypeKey(static_cast<char32_t>(*k));
    EXPECT_EQ(field->Text(), c.shown) << c.keys;
  }
  app->HandleEvent([this] { form->alarmhhedt->SetText("ab"); });
  ASSERT_EQ(sim.messageBoxes.size(), 1u);
  EXPECT_EQ(sim.messageBoxes[0].text, "'ab' is not a valid integer value.");
  EXPECT_EQ(form->alarmhhedt->Text(), "ab");
}

TEST_F(AlarmClockTest, TheClockLineShowsTheTimeOfDayEverySecondAndAtOnceWhenTheClockIsSet) {
  EXPECT_EQ(form->alarmtimelbl->Caption(), "loading...");
  Wait(1);
  EXPECT_EQ(form->alarmtimelbl->Caption(), "10:00:01");
  SetClock(17, 45, 30);
  EXPECT_EQ(form->alarmtimelbl->Caption(), "17:45:30");
}

}  // namespace
