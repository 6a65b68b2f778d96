// SPDX-License-Identifier: MIT
// What makes an end noticed besides the finish actions: the desktop notification, the sound
// that repeats until the end is seen, the word that no sound can be heard, and the taskbar's
// call for attention, each gone once the user has seen the end.
#include <gtest/gtest.h>

#include <algorithm>

#include "fixture.h"

namespace {

class EndRemindersTest : public MainFormTest {
 protected:
  // A one-minute countdown run to its end.
  void RunAMinute() {
    StartStandard(0);
    Wait(60);
  }
  // The notifications shown so far, as the sim records them.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const std::string& call : sim.notificationCalls) {
      if (call.rfind("show ", 0) == 0) shown.push_back(call);
    }
    return shown;
  }
  std::size_t Beeps() const {
    return static_cast<std::size_t>(std::count(sim.finishLog.begin(), sim.finishLog.end(), "beep"));
  }
};

// A countdown's notification offers the same countdown again; an alarm's asks to stay until
// answered; both carry the message with the lines it adds, in the window's language.
TEST_F(EndRemindersTest, EveryEndIsNotifiedWithTheMessageAndItsLines) {
  RunAMinute();
  EXPECT_EQ(Shown(), (std::vector<std::string>{
                         "show 1 Countdown finished|The time is over!|normal|dismiss,restart"}));

  app->HandleEvent([this] { form->optionslnglist->UserSelect(1); });
  sim.soundOutput = false;
  app->HandleEvent([this] { form->timerlist->UserSelect(1); });
  form->alarmhhedt->SetText("10");
  form->alarmmmedt->SetText("05");
  form->alarmamlist->SetItemIndex(0);
  UserClick(form->alarmstartbtn);
  sim.sleep(4 * 60 * 1000);
  sim.runWorkers();
  const std::string lines =
      "The time is over!\r\nЗвук не удалось воспроизвести: не найдено устройство вывода "
      "звука.";
  EXPECT_EQ(sim.finishLog.back(), "box " + lines);
  EXPECT_EQ(Shown().back(),
            "show 2 Будильник|The time is over!\nЗвук не удалось воспроизвести: не найдено "
            "устройство вывода звука.|critical|dismiss")
      << "an alarm on time adds no lateness line";

  form->alerts1chk->SetChecked(false);
  sim.soundOutput = true;
  RunAMinute();
  EXPECT_EQ(Shown().size(), 2u) << "switched off, no notification is shown";
}

// However the user sees the end (the box, or either answer of the notification), the other
// reminders go with it, and the taskbar button stops asking for attention.
TEST_F(EndRemindersTest, SeeingTheEndAnywhereDismissesEveryReminder) {
  struct Case {
    const char* how;
    std::string key;  // the notification's answer; none means the box is answered
  } cases[] = {
      {"box answered", "-"},
      {"Dismiss", "dismiss"},
      {"notification closed", platform::kNotificationClosed},
      {"notification clicked", "default"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    sim.messageBoxes.clear();
    sim.notificationCalls.clear();
    RunAMinute();
    EXPECT_EQ(sim.taskbarCalls.back(), "ended 60/60");
    ASSERT_FALSE(sim.notificationsShown.empty());
    const platform::NotificationId id = sim.notificationsShown.begin()->first;
    if (c.key != "-") {
      ASSERT_TRUE(sim.answerNotification(id, c.key));
    }
    sim.runWorkers();
    ASSERT_EQ(sim.messageBoxes.size(), 1u);
    EXPECT_EQ(sim.messageBoxes[0].dismissed, c.key != "-") << "the box closes with the answer";
    EXPECT_EQ(sim.taskbarCalls.back(), "none");
    const bool closedByProgram = sim.notificationCalls.back() == "close " + std::to_string(id);
    EXPECT_EQ(closedByProgram, c.key == "-") << "an answered notification has left already";
    EXPECT_TRUE(sim.notificationsShown.empty());
  }
}

TEST_F(EndRemindersTest, RestartRunsTheSameCountdownAgain) {
  StartStandard(2);  // 3 minutes
  Wait(180);
  sim.answerNotification(1, "restart");
  EXPECT_TRUE(form->timerstopbtn->Visible());
  EXPECT_EQ(form->progressbar->MaxValue(), 180);
  EXPECT_EQ(sim.taskbarCalls.back(), "normal 0/180");
  sim.runWorkers();
  EXPECT_TRUE(sim.messageBoxes.back().dismissed);
  Wait(180);
  EXPECT_EQ(sim.taskbarCalls.back(), "ended 180/180") << "the restarted run ends in its time";
}

// The repeating sound plays its rounds one after another with a second between them, until the
// end is seen or ten minutes have passed. (The simulated box is answered as soon as its worker
// runs, so the notification alone stands for what is on screen here.)
TEST_F(EndRemindersTest, TheRepeatedSoundNeverOverlapsAndStopsWhenTheEndIsSeen) {
  form->alerts2chk->SetChecked(true);
  form->events1chk->SetChecked(false);
  RunAMinute();
  EXPECT_EQ(sim.pendingWorkers(), 3u) << "three beeps";
  sim.runWorkers();
  EXPECT_EQ(Beeps(), 3u);
  Wait(0.999);
  EXPECT_EQ(sim.pendingWorkers(), 0u) << "the pause between rounds";
  Wait(0.001);
  EXPECT_EQ(sim.pendingWorkers(), 3u);
  Wait(5);
  EXPECT_EQ(sim.pendingWorkers(), 3u) << "no round starts while one plays";
  sim.runWorkers();
  EXPECT_EQ(Beeps(), 6u);
  sim.answerNotification(1, "dismiss");
  Wait(60);
  sim.runWorkers();
  EXPECT_EQ(Beeps(), 6u) << "the dismissal ends the repeats";

  form->events2rbt->SetChecked(true);
  form->events2edt->SetText("/sounds/bell.wav");
  sim.finishLog.clear();
  RunAMinute();
  for (int round = 0; round < 700; ++round) {
    sim.runWorkers();
    Wait(1);
  }
  const auto plays =
      std::count(sim.finishLog.begin(), sim.finishLog.end(), "file /sounds/bell.wav");
  EXPECT_EQ(plays, 600) << "ten minutes of one-second rounds, then silence";
}

// Without a box or a notification nothing could end the repeats: the sound plays once.
TEST_F(EndRemindersTest, AnsweringTheBoxEndsTheRepeats) {
  form->alerts2chk->SetChecked(true);
  const std::size_t idleTimers = sim.runningTimers();
  RunAMinute();
  sim.runWorkers();
  Wait(10);
  sim.runWorkers();
  EXPECT_EQ(Beeps(), 3u);
  EXPECT_EQ(sim.runningTimers(), idleTimers) << "no pause between rounds is left waiting";
}

TEST_F(EndRemindersTest, WithNothingToDismissTheSoundPlaysOnce) {
  form->alerts2chk->SetChecked(true);
  form->alerts1chk->SetChecked(false);
  form->events1chk->SetChecked(false);
  RunAMinute();
  sim.runWorkers();
  Wait(10);
  sim.runWorkers();
  EXPECT_EQ(Beeps(), 3u);
}

}  // namespace
