// SPDX-License-Identifier: MIT
// The alarm trigger on its own: the alarm time's forms, arming for today or tomorrow, the
// count shown in each kind of control, and firing on its second whatever the clock does.
#include "alarm/ralarm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim_window_test.h"
#include "ui/comctrls.h"
#include "ui/stdctrls.h"

namespace {

class AlarmWindow final : public ui::TForm {
 public:
  explicit AlarmWindow(ui::TApplication& app) : ui::TForm(app, "alarmform") {
    label = Make<ui::TLabel>("label", this);
    panel = Make<ui::TPanel>("panel", this);
    button = Make<ui::TButton>("button", this);
    bitbtn = Make<ui::TBitBtn>("bitbtn", this);
    edit = Make<ui::TEdit>("edit", this);
    edit->OnChange = [this](ui::TObject*) { ++editChanges; };
    check = Make<ui::TCheckBox>("check", this);
    alarm1 = Make<TRealAlarm>("alarm1");
    alarm1->OnAlarm = [this, &app](ui::TObject* sender) {
      EXPECT_EQ(sender, alarm1);
      firedAtMs.push_back(app.Platform().clock.steadyMs());
    };
    alarm1->SetShowObject(label);
    app.OnWallClockChanged = [this](ui::TObject*) { alarm1->ClockChanged(); };
  }

  ui::TLabel* label;
  ui::TPanel* panel;
  ui::TButton* button;
  ui::TBitBtn* bitbtn;
  ui::TEdit* edit;
  ui::TCheckBox* check;
  TRealAlarm* alarm1;
  int editChanges = 0;
  // When each alarm came, on the steady clock.
  std::vector<std::int64_t> firedAtMs;
};

class RealAlarmTest : public SimWindowTest<AlarmWindow> {
 protected:
  void SetClock(int h, int m, int s, int ms = 0) { sim.setLocalTime({2026, 12, 16, h, m, s, ms}); }
  void Arm(const std::string& alarmTime) {
    app->HandleEvent([&] {
      form->alarm1->SetAlarmTime(alarmTime);
      form->alarm1->SetActive(true);
    });
  }
  std::int64_t Now() { return sim.steadyMs(); }
  // A fresh window on the same simulated machine, its clock at 10:00:00.
  void Restart() {
    app.reset();
    sim.messageBoxes.clear();
    SetClock(10, 0, 0);
    SetUp();
  }
};

TEST_F(RealAlarmTest, AlarmTimeTakesEveryFormOfATimeAndKeepsTheTwelveHourForm) {
  struct Case {
    const char* text;
    const char* stored;
  } cases[] = {{"19", "07:00:00 PM"},         {"19:30", "07:30:00 PM"},
               {"7:30", "07:30:00 AM"},       {"12", "12:00:00 PM"},
               {"0", "12:00:00 AM"},          {"7:30:00PM", "07:30:00 PM"},
               {"12:05:00 AM", "12:05:00 AM"}};
  for (const Case& c : cases) {
    form->alarm1->SetAlarmTime(c.text);
    EXPECT_EQ(form->alarm1->AlarmTime(), c.stored) << c.text;
  }
}

TEST_F(RealAlarmTest, ATextThatIsNoTimeIsRefusedNamingItAsReadAndTheOldTimeStays) {
  form->alarm1->SetAlarmTime("7:30:00PM");
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {{"25", "'25:00:00' is not a valid time"},
               {":30:00AM", "':30:00AM' is not a valid time"},
               {"0:30:00AM", "'0:30:00AM' is not a valid time"},
               {"", "'' is not a valid time"}};
  for (const Case& c : cases) {
    try {
      form->alarm1->SetAlarmTime(c.text);
      ADD_FAILURE() << c.text << " was taken";
    } catch (const ui::Exception& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(form->alarm1->AlarmTime(), "07:30:00 PM") << c.text;
  }
}

// The count starts from the whole seconds to the alarm time today, or to the same time
// tomorrow with the second before midnight added; the alarm fires at the tick that brings it
// to zero, and a span under one second fires at the first tick.
TEST_F(RealAlarmTest, ArmedForTodayOrTomorrowItShowsTheCountAndFiresAtItsTick) {
  struct Case {
    int h, m, s, ms;
    const char* alarm;
    const char* firstTick;
    std::int64_t firesAfterSeconds;
  } cases[] = {
      {9, 59, 58, 300, "10:00:00 AM", "00:00:00", 1},
      {9, 59, 59, 800, "10:00:00 AM", "00:00:00", 1},
      {19, 29, 58, 500, "7:30:00PM", "00:00:00", 1},
      {10, 0, 0, 0, "10:00:00 AM", "23:59:59", 86400},
      {22, 15, 30, 0, "10:00:00 PM", "23:44:29", 85470},
      {8, 0, 0, 0, "7:30:00AM", "23:29:59", 84600},
      {10, 0, 0, 0, "10:00:10 AM", "00:00:09", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alarm);
    Restart();
    SetClock(c.h, c.m, c.s, c.ms);
    const std::int64_t armedAt = Now();
    Arm(c.alarm);
    Wait(1);
    EXPECT_EQ(form->label->Caption(), c.firstTick);
    if (c.firesAfterSeconds > 1) {
      EXPECT_TRUE(form->firedAtMs.empty());
      Wait(static_cast<double>(c.firesAfterSeconds) - 1.001);
      EXPECT_TRUE(form->firedAtMs.empty());
      Wait(0.001);
    }
    ASSERT_EQ(form->firedAtMs.size(), 1u);
    EXPECT_EQ(form->firedAtMs[0] - armedAt, c.firesAfterSeconds * 1000);
    EXPECT_EQ(form->label->Caption(), "00:00:00");
    EXPECT_FALSE(form->alarm1->Active());
    Wait(5);
    EXPECT_EQ(form->firedAtMs.size(), 1u);
    EXPECT_TRUE(sim.messageBoxes.empty());
  }
}

TEST_F(RealAlarmTest, TheCountGoesIntoLabelsPanelsButtonsAndEditsOrNowhere) {
  for (const char* name : {"", "label", "panel", "button", "bitbtn", "edit"}) {
    SCOPED_TRACE(name);
    Restart();
    auto* shown = static_cast<ui::TControl*>(form->FindComponent(name));
    form->alarm1->SetShowObject(shown);
    Arm("10:00:03 AM");
    Wait(1);
    for (ui::TControl* control : std::vector<ui::TControl*>{form->label, form->panel, form->button,
                                                            form->bitbtn, form->edit}) {
      EXPECT_EQ(control->Caption(), control == shown ? "00:00:02" : "") << control->Name();
    }
    Wait(2);
    EXPECT_EQ(form->firedAtMs.size(), 1u);
    EXPECT_EQ(form->editChanges, shown == form->edit ? 3 : 0);
  }
}

// A control of another kind makes every tick fail, so the alarm never fires while it is set.
TEST_F(RealAlarmTest, AnUnlistedShowObjectFailsEveryTickAndTheAlarmNeverFires) {
  form->alarm1->SetShowObject(form->check);
  Arm("10:00:02 AM");
  Wait(4);
  ASSERT_EQ(sim.messageBoxes.size(), 4u);
  EXPECT_EQ(sim.messageBoxes[0].text, "Unlisted ShowObject.");
  EXPECT_TRUE(form->firedAtMs.empty());
  EXPECT_TRUE(form->alarm1->Active());
  EXPECT_EQ(form->check->Caption(), "");
}

TEST_F(RealAlarmTest, WithoutAnAlarmHandlerItOnlySwitchesItselfOff) {
  form->alarm1->OnAlarm = nullptr;
  Arm("10:00:02 AM");
  Wait(2);
  EXPECT_FALSE(form->alarm1->Active());
  EXPECT_EQ(sim.runningTimers(), 0u);
}

TEST_F(RealAlarmTest, SwitchedOffItKeepsItsCountAndSwitchedOnItCountsAfreshFromTheClock) {
  Arm("10:00:10 AM");
  Wait(3);
  EXPECT_EQ(form->label->Caption(), "00:00:07");
  form->alarm1->SetActive(false);
  Wait(20);
  EXPECT_EQ(form->label->Caption(), "00:00:07");
  EXPECT_TRUE(form->firedAtMs.empty());
  // 10:00:23 now: the alarm time has passed, so it is for tomorrow.
  form->alarm1->SetActive(true);
  Wait(1);
  EXPECT_EQ(form->label->Caption(), "23:59:46");
}

TEST_F(RealAlarmTest, ArmingWithoutAValidAlarmTimeFailsAndNothingCounts) {
  app->HandleEvent([this] { form->alarm1->SetActive(true); });
  ASSERT_EQ(sim.messageBoxes.size(), 1u);
  EXPECT_EQ(sim.messageBoxes[0].text, "'' is not a valid time.");
  EXPECT_TRUE(form->alarm1->Active());
  Wait(3);
  EXPECT_EQ(form->label->Caption(), "");
}

// The wall clock set by hand, by time synchronisation or by daylight saving time: a waiting
// alarm counts again from the clock and fires at its time of day.
TEST_F(RealAlarmTest, AChangeOfTheWallClockArmsAWaitingAlarmAgainFromIt) {
  struct Case {
    const char* step;
    int h, m, s;
    std::int64_t firesAfterChange;
  } cases[] = {{"forward", 10, 0, 50, 10}, {"back", 9, 0, 10, 3650}, {"none", 10, 0, 10, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Restart();
    Arm("10:01:00 AM");
    Wait(10.5);
    const std::int64_t changedAt = Now();
    SetClock(c.h, c.m, c.s);
    Wait(static_cast<double>(c.firesAfterChange));
    ASSERT_EQ(form->firedAtMs.size(), 1u);
    EXPECT_EQ(form->firedAtMs[0] - changedAt, c.firesAfterChange * 1000);
  }
  Restart();
  app->HandleEvent([this] { form->alarm1->SetAlarmTime("10:01:00 AM"); });
  SetClock(10, 0, 59);
  Wait(5);
  EXPECT_TRUE(form->firedAtMs.empty()) << "an alarm that is off stays off";
}

// Ticks that could not come while the machine slept or the process was stopped are made up
// at once: the alarm fires on its second, or at the wake-up when its second passed meanwhile.
TEST_F(RealAlarmTest, AfterASleepTheCountCatchesUpAndTheAlarmFiresOnItsSecond) {
  std::int64_t armedAt = Now();
  Arm("10:00:30 AM");
  Wait(5);
  sim.stall(10000);
  EXPECT_EQ(form->label->Caption(), "00:00:15");
  Wait(14.999);
  EXPECT_TRUE(form->firedAtMs.empty());
  Wait(0.001);
  ASSERT_EQ(form->firedAtMs.size(), 1u);
  EXPECT_EQ(form->firedAtMs[0] - armedAt, 30000);

  Restart();
  armedAt = Now();
  Arm("10:00:30 AM");
  Wait(5.5);
  sim.stall(40000);
  ASSERT_EQ(form->firedAtMs.size(), 1u);
  EXPECT_EQ(form->firedAtMs[0] - armedAt, 45500);
  EXPECT_EQ(form->label->Caption(), "00:00:00");
}

}  // namespace
