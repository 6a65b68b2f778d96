// SPDX-License-Identifier: MIT
// The alarm priority's tray icon and menu, the window's comings and goings through them, the
// first paint, and the option's help box, on the whole main window.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fixture.h"

namespace {

using Captions = std::vector<std::string>;

class AlarmTrayTest : public MainFormTest {
 protected:
  // Starts the program on the settings file it finds.
  void Start(std::optional<std::string> file) {
    sim.settings.bytes = std::move(file);
    form = nullptr;
    app = std::make_unique<ui::TApplication>(sim.ports(), sim.peers());
    form = app->CreateForm<Tmainform>();
    app->Run();
  }

  // What the alarm clock does to the window at the start of an alarm with priority.
  void StartPriorityAlarm() {
    form->alarmhhedt->SetText("7");
    form->alarmmmedt->SetText("30");
    form->alarmamlist->SetItemIndex(1);
    form->alarm1chk->SetChecked(true);
    form->alarmxchk->SetChecked(true);
    form->alarmClock->AlarmTimeProc();
    const alarmclock::WindowHooks hooks = form->alarmTray->Hooks();
    hooks.addTrayIcon(form->alarmClock->AlarmTimeText);
    hooks.hideWindow();
  }

  void Choose(ui::TMenuItem* item) {
    app->HandleEvent([item] { item->Click(); });
  }

  bool Shown() const {
    return form->Visible() && form->WindowState() == ui::TWindowState::wsNormal;
  }
  std::string Raised() const { return "SetForegroundWindow " + std::to_string(form->Handle()); }
};

TEST_F(AlarmTrayTest, PriorityStartPutsTheAlarmTimeIntoTheIconsTipAndEveryStopDeletesIt) {
  StartPriorityAlarm();
  EXPECT_FALSE(form->Visible());
  ASSERT_TRUE(sim.trayIcon);
  EXPECT_EQ(sim.trayIcon->window, form->Handle());
  EXPECT_EQ(sim.trayIcon->tip, "Alarm time:7:30:00PM");
  const alarmclock::WindowHooks hooks = form->alarmTray->Hooks();
  hooks.deleteTrayIcon("7:30:00PM");
  hooks.deleteTrayIcon("7:30:00PM");  // a stop with no icon asks all the same
  EXPECT_FALSE(sim.trayIcon);
  EXPECT_EQ(sim.trayCalls, (Captions{"add 1 Alarm time:7:30:00PM", "delete 1 Alarm time:7:30:00PM",
                                     "delete 1 Alarm time:7:30:00PM"}));
}

// Every record the program hands the notification area carries the alarm as it is at that
// moment: a stop deletes with the alarm it stops, not with the last one that had an icon, and
// a close before any alarm was set has the tip's prefix alone.
TEST_F(AlarmTrayTest, EveryTrayRecordCarriesThePresentAlarmTime) {
  auto run = [this](const char* hour, const char* minute, int amPm, bool priority) {
    form->alarmhhedt->SetText(hour);
    form->alarmmmedt->SetText(minute);
    form->alarmamlist->SetItemIndex(amPm);
    form->alarm1chk->SetChecked(priority);
    app->HandleEvent([this] { form->alarmstartbtn->Click(); });
    app->HandleEvent([this] { form->alarmstopbtn->Click(); });
  };
  run("7", "30", 1, true);
  run("8", "15", 0, false);
  app->HandleEvent([this] { form->Close(); });
  EXPECT_EQ(sim.trayCalls,
            (Captions{"add 1 Alarm time:7:30:00PM", "delete 1 Alarm time:7:30:00PM",
                      "delete 1 Alarm time:8:15:00AM", "delete 1 Alarm time:8:15:00AM"}));

  sim.trayCalls.clear();
  Start(std::nullopt);
  app->HandleEvent([this] { form->Close(); });
  EXPECT_EQ(sim.trayCalls, (Captions{"delete 1 Alarm time:"}));
}

// A click shows the window and brings it to the front; the menu request opens the menu at the
// cursor with the opposite of the window's state and "Exit".
TEST_F(AlarmTrayTest, IconClicksShowTheWindowOrOpenItsMenuAtTheCursor) {
  struct Case {
    const char* name;
    bool hiddenBefore;
    platform::TrayAction action;
    bool shownAfter;
    std::optional<Captions> menu;
  } cases[] = {
      {"left on hidden", true, platform::TrayAction::Activate, true, std::nullopt},
      {"left on shown", false, platform::TrayAction::Activate, true, std::nullopt},
      {"right on hidden", true, platform::TrayAction::ContextMenu, false,
       Captions{"Show window", "Exit"}},
      {"right on shown", false, platform::TrayAction::ContextMenu, true,
       Captions{"Hide window", "Exit"}},
  };
  for (const Case& c : cases) {
    SetUp();
    StartPriorityAlarm();
    if (!c.hiddenBefore) form->Show();
    sim.windowCalls.clear();
    sim.popups.clear();
    sim.cursor = {1010, 745};
    sim.clickTrayIcon(c.action);
    EXPECT_EQ(Shown(), c.shownAfter) << c.name;
    if (c.menu) {
      ASSERT_EQ(sim.popups.size(), 1u) << c.name;
      EXPECT_EQ(sim.popups[0].captions, *c.menu) << c.name;
      EXPECT_EQ(sim.popups[0].x, 1010) << c.name;
      EXPECT_EQ(sim.popups[0].y, 745) << c.name;
    } else {
      EXPECT_TRUE(sim.popups.empty()) << c.name;
    }
    // Both raise the window: the menu is opened with the window in the foreground.
    EXPECT_EQ(sim.windowCalls, Captions{Raised()}) << c.name;
  }
}

TEST_F(AlarmTrayTest, MenuItemsHideAndShowTheWindowAndTheMenuFollows) {
  StartPriorityAlarm();
  Choose(form->Show1);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(sim.windowCalls.back(), Raised());
  sim.clickTrayIcon(platform::TrayAction::ContextMenu);
  Choose(form->Hide1);
  EXPECT_FALSE(form->Visible());
  sim.clickTrayIcon(platform::TrayAction::ContextMenu);
  ASSERT_EQ(sim.popups.size(), 2u);
  EXPECT_EQ(sim.popups[0].captions, (Captions{"Hide window", "Exit"}));
  EXPECT_EQ(sim.popups[1].captions, (Captions{"Show window", "Exit"}));
}

// A later start of the program on the same settings brings this window forward: shown again
// when it waits behind the tray icon, restored when minimized, raised when it is in view. The
// alarm and its icon stay.
TEST_F(AlarmTrayTest, AnotherStartBringsTheWindowForwardWhereverItWaits) {
  StartPriorityAlarm();
  ASSERT_TRUE(sim.startAnotherCopy());
  EXPECT_TRUE(Shown());
  EXPECT_EQ(sim.windowCalls.back(), Raised());
  EXPECT_TRUE(sim.trayIcon) << "the alarm still waits with its icon";

  app->HandleEvent([this] { form->SetWindowState(ui::TWindowState::wsMinimized); });
  sim.windowCalls.clear();
  ASSERT_TRUE(sim.startAnotherCopy());
  EXPECT_TRUE(Shown());
  EXPECT_EQ(sim.windowCalls, Captions{Raised()});
}

// "Exit" while an alarm with priority waits ends the program through the close sequence,
// which removes the icon; the next start hides the window after its first paint.
TEST_F(AlarmTrayTest, ExitClosesThroughTheCloseSequenceAndTheNextStartHidesAtTheFirstPaint) {
  StartPriorityAlarm();
  sim.clickTrayIcon(platform::TrayAction::ContextMenu);
  Choose(form->Close1);
  EXPECT_TRUE(app->Terminated());
  EXPECT_EQ(sim.settings.saves, 1);
  EXPECT_FALSE(sim.trayIcon);
  EXPECT_EQ(sim.trayCalls.back(), "delete 1 Alarm time:7:30:00PM");

  Start(sim.settings.bytes);
  EXPECT_TRUE(form->alarmxchk->Checked());
  EXPECT_TRUE(form->Visible()) << "the application shows its main window";
  app->HandleEvent([this] { form->Paint(); });
  EXPECT_FALSE(form->Visible());
}

// The first paint ends the wait for it whatever it finds, so only an alarm with priority that
// was waiting at the start hides the window; a window shown later (from the icon, or after
// the option was ticked) stays at every paint.
TEST_F(AlarmTrayTest, OnlyTheFirstPaintHidesTheWindowAndOnlyForAResumedPriorityAlarm) {
  struct Case {
    const char* name;
    bool alarmSet, priority;
    bool hiddenByFirstPaint;
  } cases[] = {
      {"priority alarm resumed", true, true, true},
      {"alarm without priority", true, false, false},
      {"no alarm", false, true, false},
  };
  for (const Case& c : cases) {
    SetUp();
    form->alarmhhedt->SetText("7");
    form->alarmmmedt->SetText("30");
    form->alarmxchk->SetChecked(c.alarmSet);
    form->alarm1chk->SetChecked(c.priority);
    app->HandleEvent([this] { form->Close(); });
    Start(sim.settings.bytes);
    app->HandleEvent([this] { form->Paint(); });
    EXPECT_EQ(form->Visible(), !c.hiddenByFirstPaint) << c.name;

    // Now an alarm with priority waits, whether resumed, started or ticked on.
    form->alarmxchk->SetChecked(true);
    form->alarm1chk->SetChecked(true);
    form->alarmTray->Hooks().addTrayIcon("7:30:00PM");
    sim.clickTrayIcon(platform::TrayAction::Activate);
    for (int paint = 0; paint < 2; ++paint) app->HandleEvent([this] { form->Paint(); });
    EXPECT_TRUE(Shown()) << c.name;
  }
}

// Where the desktop has no notification area, a window hidden for an alarm with priority
// could never come back: it is minimized instead. The alarm's firing brings it back either way.
TEST_F(AlarmTrayTest, WithoutANotificationAreaPriorityMinimizesAndTheAlarmRestores) {
  for (bool area : {true, false}) {
    SetUp();
    sim.trayAvailable = area;
    StartPriorityAlarm();
    EXPECT_EQ(form->Visible(), !area) << area;
    EXPECT_EQ(form->WindowState(),
              area ? ui::TWindowState::wsNormal : ui::TWindowState::wsMinimized)
        << area;
    sim.windowCalls.clear();
    form->alarmTray->Hooks().showWindow();
    EXPECT_TRUE(Shown()) << area;
    EXPECT_EQ(sim.windowCalls, Captions{Raised()}) << area;

    // The resumed alarm's first paint follows the same rule.
    form->alarmTray->FirstPaintPending = true;
    app->HandleEvent([this] { form->Paint(); });
    EXPECT_EQ(form->Visible(), !area) << area;
    EXPECT_EQ(form->WindowState() == ui::TWindowState::wsMinimized, !area) << area;
  }
}

TEST_F(AlarmTrayTest, HelpLabelShowsTheBoxInTheLanguageChosenAndNothingForAnother) {
  const std::string english =
      "!Alarm-Priority! Help Topic\r\n\r\nThis function is a special function of alarmclock.\r\n"
      "When checkbox checked, programm minimizes to SysTray\r\nand other functions not "
      "avaliable during the period\r\nof alarmclock working";
  const std::string russian =
      "Справка по !Alarm-Приоритет!\r\n\r\nДанная функция является специальным параметром\r\n"
      "будильника. Если флажок отмечен, то при запуске\r\nбудильника все остальные функции "
      "станут недоступны\r\nна время его работы, а программа минимизируется\r\nв System Tray";
  struct Case {
    int language;
    std::optional<std::string> text;
    const char* caption;
  } cases[] = {
      {0, english, "Help: Alarmclock"},
      {1, russian, "Помощь: Будильник"},
      {-1, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    sim.messageBoxes.clear();
    form->optionslnglist->SetItemIndex(c.language);
    UserClick(form->alarmspeclbl);
    if (!c.text) {
      EXPECT_TRUE(sim.messageBoxes.empty()) << c.language;
      continue;
    }
    ASSERT_EQ(sim.messageBoxes.size(), 1u) << c.language;
    const sim::MessageBoxCall& box = sim.messageBoxes[0];
    EXPECT_EQ(box.text, *c.text);
    EXPECT_EQ(box.caption, c.caption);
    EXPECT_EQ(box.flags, platform::kMbOk | platform::kMbIconInformation);
    EXPECT_EQ(box.owner, 0);
  }
}

}  // namespace
