// SPDX-License-Identifier: MIT
// The alarm clock in the whole main window: the finish actions, the modes, the start-up that
// sets a waiting alarm again, and the autostart at close.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/main.h"
#include "backends/sim/sim_platform.h"
#include "ui/application.h"

namespace {

class AlarmMainFormTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(std::nullopt); }

  // Starts the program on a settings file with this text; none means no file.
  void Start(std::optional<std::string> file) {
    sim.settings.bytes = std::move(file);
    form = nullptr;
    app.reset();
    app = std::make_unique<ui::TApplication>(sim.ports(), sim.peers());
    form = app->CreateForm<Tmainform>();
    app->Run();
  }

  void Wait(double seconds) { sim.advance(static_cast<std::int64_t>(seconds * 1000)); }
  void UserClick(ui::TControl* control) {
    app->HandleEvent([control] { control->Click(); });
  }
  void SetAlarm(const std::string& hour, const std::string& minute, int halfOfDay) {
    form->alarmhhedt->SetText(hour);
    form->alarmmmedt->SetText(minute);
    form->alarmamlist->SetItemIndex(halfOfDay);
    UserClick(form->alarmstartbtn);
  }
  void Close() {
    app->HandleEvent([this] { form->Close(); });
  }

  sim::SimPlatform sim;
  std::unique_ptr<ui::TApplication> app;
  Tmainform* form = nullptr;
};

// Without priority the user may switch modes while the alarm waits; it fires in any mode and
// runs the same finish actions as the end of a countdown.
TEST_F(AlarmMainFormTest, AnAlarmFiresInAnyModeAndRunsTheFinishActions) {
  app->HandleEvent([this] { form->timerlist->UserSelect(1); });
  SetAlarm("10", "01", 0);
  app->HandleEvent([this] { form->timerlist->UserSelect(0); });
  EXPECT_TRUE(form->timergbx->Visible());
  Wait(59.999);
  sim.runWorkers();
  EXPECT_TRUE(sim.finishLog.empty());
  Wait(0.001);
  sim.runWorkers();
  EXPECT_EQ(sim.finishLog,
            (std::vector<std::string>{"beep", "beep", "beep", "box The time is over!"}));
  EXPECT_TRUE(form->alarmstartbtn->Visible());
  EXPECT_FALSE(form->alarmxchk->Checked());
}

// While the alarm waits, its stop button tells when it rings, in the language the user picks
// meanwhile; an alarm that slept through its time says so under its message.
TEST_F(AlarmMainFormTest, TheWaitingAlarmTellsItsTimeAndALateOneHowLate) {
  app->HandleEvent([this] { form->timerlist->UserSelect(1); });
  SetAlarm("10", "01", 0);
  EXPECT_EQ(form->alarmstopbtn->Hint(), "Rings at 10:01:00AM: click to cancel the alarm");
  app->HandleEvent([this] { form->optionslnglist->UserSelect(1); });
  EXPECT_EQ(form->alarmstopbtn->Hint(), "Зазвонит в 10:01:00AM: нажмите, чтобы отменить будильник");
  sim.sleep(3 * 3600 * 1000);
  sim.runWorkers();
  EXPECT_EQ(sim.finishLog.back(),
            "box The time is over!\r\nЗавершено с опозданием на 3 ч: компьютер спал.");
  EXPECT_EQ(form->alarmstopbtn->Hint(), "");
}

// With auto-exit the program closes only after the message box's worker has ended.
TEST_F(AlarmMainFormTest, AnAlarmWithAutoExitClosesOnceTheMessageIsDone) {
  form->events6chk->SetChecked(true);
  SetAlarm("10", "01", 0);
  Wait(60);
  EXPECT_EQ(sim.finishLog.back(), "box The time is over!");
  EXPECT_TRUE(app->Terminated());
  EXPECT_EQ(sim.autostart.calls, (std::vector<std::string>{"disable"}));
}

TEST_F(AlarmMainFormTest, AChangeOfTheWallClockReachesTheWaitingAlarm) {
  SetAlarm("10", "05", 0);
  Wait(3);
  sim.setLocalTime({2026, 12, 16, 10, 4, 50, 0});
  EXPECT_EQ(form->alarmtimelbl->Caption(), "10:04:50");
  Wait(9.999);
  EXPECT_TRUE(form->alarm1->Active());
  Wait(0.001);
  EXPECT_FALSE(form->alarm1->Active());
  EXPECT_FALSE(form->alarmxchk->Checked());
}

// The close registers the program with the session while an alarm waits and withdraws the
// registration otherwise; a registration that fails is shown once and the close finishes.
TEST_F(AlarmMainFormTest, TheCloseRegistersTheProgramWithTheSessionOnlyWhileAnAlarmWaits) {
  struct Case {
    bool waiting;
    std::optional<std::string> failure;
    std::vector<std::string> calls;
  } cases[] = {
      {true, std::nullopt, {"enable /opt/horalix/horalix"}},
      {false, std::nullopt, {"disable"}},
      {true,
       "Unable to write to /home/u/.config/autostart/horalix.desktop",
       {"enable /opt/horalix/horalix"}},
      {false, "Unable to remove /home/u/.config/autostart/horalix.desktop", {"disable"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calls[0] + (c.failure ? " failing" : ""));
    Start(std::nullopt);
    sim.autostart.calls.clear();
    sim.autostart.failure = c.failure;
    sim.messageBoxes.clear();
    sim.settings.saves = 0;
    if (c.waiting) SetAlarm("7", "30", 1);
    Close();
    EXPECT_EQ(sim.autostart.calls, c.calls);
    EXPECT_TRUE(app->Terminated());
    EXPECT_EQ(sim.settings.saves, 1);
    ASSERT_EQ(sim.messageBoxes.size(), c.failure ? 1u : 0u);
    if (c.failure) {
      EXPECT_EQ(sim.messageBoxes[0].text, *c.failure + ".");
    }
  }
  sim.autostart.failure.reset();
}

// An alarm that waited at the last close is set again at the next start, in whatever mode,
// from the clock of that moment.
TEST_F(AlarmMainFormTest, AnAlarmWaitingAtCloseIsSetAgainAtTheNextStart) {
  SetAlarm("7", "30", 1);
  Close();
  EXPECT_EQ(sim.autostart.registered, "/opt/horalix/horalix");

  sim.setLocalTime({2026, 12, 17, 19, 29, 50, 0});
  Start(sim.settings.bytes);

  EXPECT_TRUE(form->alarm1->Active());
  EXPECT_FALSE(form->alarmstartbtn->Visible());
  EXPECT_TRUE(form->Visible());
  EXPECT_FALSE(form->alramgbx->Visible()) << "the mode list selects no mode yet";
  Wait(10);
  EXPECT_EQ(form->alarmstopbtn->Caption(), "00:00:00");
  EXPECT_FALSE(form->alarm1->Active());
  Close();
  EXPECT_EQ(sim.autostart.registered, std::nullopt);
}

// An alarm the start cannot set again (a field that is no number, a time that is none) is not
// lost: the file keeps the alarm's keys as they were, so every start tells the user again,
// until the user changes one of the alarm's fields.
TEST_F(AlarmMainFormTest, AnAlarmThatCannotBeSetAgainAtStartUpStaysInTheFileUntilChanged) {
  struct Case {
    const char* hour;
    const char* minute;
    const char* error;
  } cases[] = {
      {"0", "30", "'0:30:00AM' is not a valid time."},
      {"zz", "30", "'zz:30:00AM' is not a valid time."},
      {"13", "61", "'::00AM' is not a valid time."},
  };
  auto key = [this](const char* section, const char* name) {
    return sim.settings.readString(section, name, "(none)");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hour) + ":" + c.minute);
    const std::string file = std::string("[$y567g]\nhh00ffx6=0\n[$y568g]\nhh01ffxx7=1\n") +
                             "[$y569g]\nhh02ffx3=" + c.hour + "\nhh02ffx4=" + c.minute + "\n";
    sim.messageBoxes.clear();
    sim.autostart.calls.clear();
    Start(file);
    ASSERT_FALSE(sim.messageBoxes.empty());
    EXPECT_EQ(sim.messageBoxes.back().text, c.error);
    EXPECT_FALSE(form->alarmxchk->Checked());
    EXPECT_TRUE(form->alarmstartbtn->Visible());
    Close();
    EXPECT_EQ(sim.autostart.calls, (std::vector<std::string>{"disable"}));
    EXPECT_EQ(key("$y568g", "hh01ffxx7"), "1");
    EXPECT_EQ(key("$y569g", "hh02ffx3"), c.hour);
    EXPECT_EQ(key("$y569g", "hh02ffx4"), c.minute);
    EXPECT_EQ(key("$y567g", "hh00ffx6"), "0");

    // The next start tells the user again; a change of one field saves the fields as shown.
    const std::size_t boxes = sim.messageBoxes.size();
    Start(sim.settings.bytes);
    EXPECT_GT(sim.messageBoxes.size(), boxes);
    EXPECT_FALSE(form->alarm1->Active());
    form->alarmmmedt->SetText("15");
    Close();
    EXPECT_EQ(key("$y568g", "hh01ffxx7"), "0");
    EXPECT_EQ(key("$y569g", "hh02ffx3"), form->alarmhhedt->Text());
    EXPECT_EQ(key("$y569g", "hh02ffx4"), "15");
  }
}

}  // namespace

namespace {

// While an alarm waits the system is asked to wake the computer at its time, on the day it
// rings; a stop or the ring withdraws the request, and a wall clock set meanwhile renews it.
TEST_F(AlarmMainFormTest, AWaitingAlarmAsksTheSystemToWakeTheComputer) {
  SetAlarm("9", "30", 0);  // already past today: tomorrow
  UserClick(form->alarmstopbtn);
  SetAlarm("10", "01", 0);
  sim.setLocalTime({2026, 12, 16, 9, 0, 0, 0});
  Wait(3660);
  EXPECT_EQ(sim.wakeCalls, (std::vector<std::string>{"wake 2026-12-17 09:30:00", "cancel",
                                                     "wake 2026-12-16 10:01:00",
                                                     "wake 2026-12-16 10:01:00", "cancel"}));
  EXPECT_TRUE(sim.notificationCalls.empty() ||
              sim.notificationCalls.front().find("cannot be woken") == std::string::npos);
}

// Where the computer cannot be woken, an alarm with priority (the window hidden, the user
// likely away) says so once; one without priority stays quiet.
TEST_F(AlarmMainFormTest, AnAlarmWithPrioritySaysOnceThatItCannotWakeTheComputer) {
  sim.canWake = false;
  SetAlarm("10", "01", 0);
  UserClick(form->alarmstopbtn);
  EXPECT_TRUE(sim.notificationCalls.empty());
  form->alarm1chk->SetChecked(true);
  SetAlarm("11", "15", 0);
  ASSERT_EQ(sim.notificationCalls.size(), 1u);
  EXPECT_EQ(sim.notificationCalls[0],
            "show 1 Alarm|This computer cannot be woken from sleep for the alarm: keep it awake "
            "until 11:15:00AM for the alarm to ring on time.|normal|");
  UserClick(form->alarmstopbtn);
  SetAlarm("11", "15", 0);
  EXPECT_EQ(sim.notificationCalls.size(), 1u);
}

}  // namespace
