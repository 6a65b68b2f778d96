// SPDX-License-Identifier: MIT
// A countdown run: the bar window, the ticks with the time left, the end and the stop.
#include <gtest/gtest.h>

#include <algorithm>

#include "countdown/countdown_fixture.h"

namespace {

TEST_F(CountdownTest, OneMinuteRunsTicksAndEndsWithTheWindowBack) {
  form->SetBounds(400, 300, form->Width(), form->Height());
  sim.titles.clear();  // the title set at creation is not the run's
  StartStandard(0);
  EXPECT_EQ(form->timer1->Interval(), 60000u);
  EXPECT_TRUE(form->timer1->Enabled());
  EXPECT_TRUE(form->timer2->Enabled());
  EXPECT_EQ(form->progressbar->MaxValue(), 60);
  EXPECT_EQ(form->run->SecondsLeft(), 60);
  EXPECT_TRUE(form->progressbar->Visible());
  EXPECT_TRUE(form->timerstopbtn->Visible());
  EXPECT_FALSE(form->timergbx->Visible());
  EXPECT_FALSE(form->timerlist->Visible());
  EXPECT_FALSE(form->optionsbtn->Visible());
  EXPECT_EQ(form->Caption(), "In progress...");
  EXPECT_EQ(app->Title(), "Horalix");  // the title changes with the first tick

  Wait(1);
  EXPECT_EQ(form->progressbar->Progress(), 1);
  EXPECT_EQ(form->progressbar->ProgressText(), "1%");
  EXPECT_EQ(app->Title(), "0:00:59 - Time Left");
  EXPECT_EQ(form->Caption(), "In progress...");

  Wait(58.999);
  EXPECT_TRUE(Running());
  EXPECT_EQ(app->Title(), "0:00:01 - Time Left");
  Wait(0.001);
  EXPECT_FALSE(Running());
  EXPECT_EQ(sim.runningTimers(), 0u);
  EXPECT_EQ(form->Left(), 400);
  EXPECT_EQ(form->Top(), 300);
  EXPECT_EQ(form->Width(), 248);
  EXPECT_EQ(form->Height(), 147);
  EXPECT_EQ(form->Caption(), "Horalix");
  EXPECT_EQ(app->Title(), "Horalix");
  EXPECT_TRUE(form->timergbx->Visible());
  EXPECT_FALSE(form->progressbar->Visible());
  EXPECT_EQ(form->progressbar->Progress(), 0);
  EXPECT_FALSE(sim.window(form->Handle()).topmost);
  EXPECT_EQ(sim.window(form->Handle()).alpha, 255);
  // One title a second, the last tick's at the very end, then the plain title again.
  ASSERT_EQ(sim.titles.size(), 61u);
  EXPECT_EQ(sim.titles[0], "0:00:59 - Time Left");
  EXPECT_EQ(sim.titles[59], "0:00:00 - Time Left");
  EXPECT_EQ(sim.titles[60], "Horalix");
  EXPECT_EQ(form->finishes, 1) << "the finish actions follow the end";
  Wait(3600);  // the end happened once
  EXPECT_EQ(app->Title(), "Horalix");
  EXPECT_EQ(form->finishes, 1);
}

// The machine sleeps through the end of a run: at the wake-up the title runs through the
// seconds it missed, then the window comes back and the finish actions run, once.
TEST_F(CountdownTest, ARunThatASleepOutlastedEndsAtTheWakeUp) {
  const std::int64_t startedAt = sim.steadyMs();
  StartStandard(0);
  EXPECT_EQ(form->run->Model().endsAt(), startedAt + 60000);
  Wait(5);
  EXPECT_EQ(form->run->Model().remaining(), 55000);
  sim.titles.clear();
  sim.stall(100000);
  EXPECT_FALSE(Running());
  EXPECT_EQ(form->finishes, 1);
  ASSERT_EQ(sim.titles.size(), 56u);
  EXPECT_EQ(sim.titles[0], "0:00:54 - Time Left");
  EXPECT_EQ(sim.titles[54], "0:00:00 - Time Left");
  EXPECT_EQ(sim.titles[55], "Horalix");
  EXPECT_EQ(form->Height(), 147);
  EXPECT_EQ(sim.runningTimers(), 0u);
}

// A click on the bar pauses the run: the bar, the time left and the title stand still, no
// timer wakes the program; the next click goes on, and the end comes later by the pause.
TEST_F(CountdownTest, AClickOnTheBarPausesTheRunAndTheNextGoesOnWithTheEndMovedByThePause) {
  const std::int64_t startedAt = sim.steadyMs();
  sim.setLocalTime({2026, 12, 17, 23, 59, 30, 0});
  StartStandard(0);
  // The bar's tip tells the time left and the end's clock time, past midnight here.
  EXPECT_EQ(form->progressbar->Hint(),
            "0:01:00 left, ends at 00:00:30\nClick the bar or press Space to pause");
  Wait(10.5);
  EXPECT_EQ(form->progressbar->Hint(),
            "0:00:50 left, ends at 00:00:30\nClick the bar or press Space to pause");
  UserClick(form->progressbar);
  EXPECT_TRUE(form->run->Paused());
  EXPECT_TRUE(Running());
  EXPECT_TRUE(form->progressbar->Paused());
  EXPECT_EQ(form->progressbar->Hint(),
            "0:00:50 left\nPaused: click the bar or press Space to go on");
  EXPECT_EQ(app->Title(), "0:00:50 - Paused");
  EXPECT_EQ(sim.runningTimers(), 0u);
  // The taskbar button follows the gauge: a start, each second, the pause.
  ASSERT_EQ(sim.taskbarCalls.size(), 12u);
  EXPECT_EQ(sim.taskbarCalls[0], "normal 0/60");
  EXPECT_EQ(sim.taskbarCalls[10], "normal 10/60");
  EXPECT_EQ(sim.taskbarCalls[11], "paused 10/60");

  sim.titles.clear();
  Wait(30);
  EXPECT_TRUE(sim.titles.empty());
  EXPECT_EQ(form->progressbar->Progress(), 10);
  EXPECT_EQ(form->run->Model().remaining(), 49500);
  EXPECT_EQ(form->finishes, 0);

  UserClick(form->progressbar);
  EXPECT_FALSE(form->run->Paused());
  EXPECT_FALSE(form->progressbar->Paused());
  EXPECT_EQ(form->progressbar->Hint(),
            "0:00:50 left, ends at 00:01:00\nClick the bar or press Space to pause");
  EXPECT_EQ(app->Title(), "0:00:50 - Time Left");
  EXPECT_EQ(form->run->Model().endsAt(), startedAt + 90000);
  Wait(0.5);
  EXPECT_EQ(app->Title(), "0:00:49 - Time Left");
  Wait(48.999);
  EXPECT_TRUE(Running());
  EXPECT_EQ(form->finishes, 0);
  Wait(0.001);
  EXPECT_FALSE(Running());
  EXPECT_EQ(form->finishes, 1);
  EXPECT_EQ(sim.steadyMs() - startedAt, 90000);
  // Resumed, it went on from the paused value; the end cleared it and asked for attention.
  EXPECT_EQ(sim.taskbarCalls[12], "normal 10/60");
  const std::vector<std::string> last(sim.taskbarCalls.end() - 3, sim.taskbarCalls.end());
  EXPECT_EQ(last, (std::vector<std::string>{"normal 60/60", "none", "ended 60/60"}));
}

// Space pauses and resumes a run, whichever control has the focus; other keys, Space with a
// modifier and Space while idle stay the controls'.
TEST_F(CountdownTest, SpaceInTheBarWindowPausesAndResumesTheRun) {
  auto press = [&](ui::TShortCut key) {
    bool taken = false;
    app->HandleEvent([&] { taken = form->ShortCut(key); });
    return taken;
  };
  EXPECT_FALSE(press({.key = ui::vkSpace}));
  StartStandard(0);
  Wait(1);
  EXPECT_FALSE(press({.key = ui::vkSpace, .ctrl = true}));
  EXPECT_FALSE(press({.key = ui::vkEscape}));
  EXPECT_FALSE(press({.key = 'P'}));
  EXPECT_FALSE(form->run->Paused());
  EXPECT_TRUE(press({.key = ui::vkSpace}));
  EXPECT_TRUE(form->run->Paused());
  EXPECT_EQ(app->Title(), "0:00:59 - Paused");
  EXPECT_TRUE(press({.key = ui::vkSpace}));
  EXPECT_FALSE(form->run->Paused());
  EXPECT_EQ(app->Title(), "0:00:59 - Time Left");
}

// The stop button ends a paused run like a running one, and the next run starts unpaused; the
// title's word follows the language.
TEST_F(CountdownTest, APausedRunStopsAndTheNextStartsUnpaused) {
  form->optionslnglist->SetItemIndex(1);
  form->languages->CheckLang();
  StartStandard(0);
  Wait(2);
  UserClick(form->progressbar);
  EXPECT_EQ(app->Title(), "0:00:58 - Пауза");
  EXPECT_EQ(form->progressbar->Hint(),
            "Осталось 0:00:58\nПауза: щёлкните по полосе или нажмите Пробел, чтобы продолжить");
  UserClick(form->timerstopbtn);
  EXPECT_EQ(sim.taskbarCalls.back(), "none");
  EXPECT_FALSE(Running());
  EXPECT_FALSE(form->progressbar->Paused());
  EXPECT_EQ(form->Height(), 147);
  EXPECT_EQ(sim.runningTimers(), 0u);
  EXPECT_EQ(form->finishes, 0);
  form->run->TogglePause();  // nothing to pause while idle
  EXPECT_FALSE(Running());
  EXPECT_EQ(sim.runningTimers(), 0u);

  StartStandard(0);
  EXPECT_FALSE(form->run->Paused());
  EXPECT_FALSE(form->progressbar->Paused());
  Wait(60);
  EXPECT_EQ(form->finishes, 1);
}

TEST_F(CountdownTest, TitleShowsTheTimeLeftAsASpanWithEveryHour) {
  struct Case {
    const char *h, *m, *s;
    double after;
    const char* title;
  } cases[] = {{"24", "", "", 1, "23:59:59 - Time Left"},
               {"99", "", "", 1, "98:59:59 - Time Left"},
               {"", "", "3", 2, "0:00:01 - Time Left"},
               {"1", "", "", 3599, "0:00:01 - Time Left"}};
  for (const Case& c : cases) {
    sim.formats = {"h:nn:ss ampm", "AM", "PM", ':'};  // a 12-hour desktop changes nothing
    SetUp();
    StartCustom(c.h, c.m, c.s);
    Wait(c.after);
    EXPECT_EQ(app->Title(), c.title) << c.h << ":" << c.m << ":" << c.s;
    UserClick(form->timerstopbtn);
  }
}

TEST_F(CountdownTest, TwentyFourHoursAndNinetyNineHoursEndExactlyOnTime) {
  StartStandard(15);
  Wait(1);
  EXPECT_EQ(app->Title(), "23:59:59 - Time Left");
  Wait(86398.999);
  EXPECT_TRUE(Running());
  Wait(0.001);
  EXPECT_FALSE(Running());

  StartCustom("99", "", "");
  Wait(356399.999);
  EXPECT_TRUE(Running());
  EXPECT_EQ(form->progressbar->Progress(), 356399);
  Wait(0.001);
  EXPECT_FALSE(Running());
}

TEST_F(CountdownTest, CustomTotalsThatCannotRunAreRefusedWithTheMessageBox) {
  for (const char* hours : {"", "0", "596524"}) {  // 0 s, 0 s, beyond 32-bit milliseconds
    sim.messageBoxes.clear();
    StartCustom(hours, "0", "");
    ASSERT_EQ(sim.messageBoxes.size(), 1u) << hours;
    EXPECT_EQ(sim.messageBoxes[0].text, "Please, choose time!");
    EXPECT_EQ(sim.messageBoxes[0].caption, "incorrect parameter");
    EXPECT_EQ(sim.messageBoxes[0].flags, platform::kMbIconError);
    EXPECT_EQ(sim.messageBoxes[0].owner, 0);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(form->timer1->Enabled());
    EXPECT_TRUE(form->timergbx->Visible());
  }
  // The largest total that fits still runs.
  StartCustom("", "", "");
  form->timerssedt->SetText("2147483");
  UserClick(form->timerstartbtn);
  EXPECT_TRUE(Running());
  EXPECT_EQ(form->timer1->Interval(), 2147483000u);
}

TEST_F(CountdownTest, ANegativeTotalIsRefusedByTheGaugeAndNothingRuns) {
  StartCustom("-1", "", "");
  ASSERT_EQ(sim.messageBoxes.size(), 1u);
  EXPECT_EQ(sim.messageBoxes[0].text, "Value must be between 1 and 2147483647.");
  EXPECT_FALSE(form->timer1->Enabled());
  EXPECT_FALSE(Running());
  EXPECT_EQ(form->progressbar->MaxValue(), 100);
  EXPECT_TRUE(form->timergbx->Visible());
}

TEST_F(CountdownTest, BarWindowSizeFollowsTheWidthStepAndTheHeaderOption) {
  const int heights[] = {16, 20, 24, 28, 34, 38, 42};
  for (bool header : {true, false}) {
    for (int step = 1; step <= 7; ++step) {
      SetUp();
      form->options3chk->SetChecked(header);
      form->options1trk->SetPosition(step);
      StartStandard(0);
      const int bar = heights[step - 1];
      EXPECT_EQ(form->run->BarHeight(), bar);
      EXPECT_EQ(form->progressbar->Height(), bar);
      EXPECT_EQ(form->timerstopbtn->Height(), bar);
      EXPECT_EQ(form->Height(), header ? bar + 25 : bar + 1) << step;
      EXPECT_EQ(form->Width(), header ? 248 : 243) << step;
      EXPECT_EQ(form->BorderStyle(),
                header ? ui::TFormBorderStyle::bsSingle : ui::TFormBorderStyle::bsNone);
      EXPECT_EQ(form->Caption(), header ? "In progress..." : "Horalix");
      UserClick(form->timerstopbtn);
      EXPECT_EQ(form->Width(), 248);
      EXPECT_EQ(form->Height(), 147);
      EXPECT_EQ(form->BorderStyle(), ui::TFormBorderStyle::bsSingle);
    }
  }
}

TEST_F(CountdownTest, TransparencyStepSetsTheAlphaAfterTheShapeAndTheStopMakesItOpaque) {
  const int alphas[] = {255, 204, 153, 102, 51};
  for (int step = 0; step <= 4; ++step) {
    SetUp();
    form->options2trk->SetPosition(step);
    sim.windowCalls.clear();
    StartStandard(0);
    const auto blends = std::count_if(sim.windowCalls.begin(), sim.windowCalls.end(),
                                      [](auto& l) { return l.rfind("Opacity", 0) == 0; });
    EXPECT_EQ(blends, step == 0 ? 0 : 1) << step;
    EXPECT_EQ(sim.window(form->Handle()).alpha, alphas[step]) << step;
    EXPECT_TRUE(sim.window(form->Handle()).topmost);
    if (step > 0) {
      // Topmost first, then the opacity, both after the bar's shape.
      std::vector<std::string> expected = {"Topmost on", "Opacity " + std::to_string(alphas[step])};
      EXPECT_EQ(sim.windowCalls, expected);
    }
    UserClick(form->timerstopbtn);
    EXPECT_EQ(sim.window(form->Handle()).alpha, 255);
    EXPECT_TRUE(sim.window(form->Handle()).layered);
    EXPECT_FALSE(sim.window(form->Handle()).topmost);
  }
}

TEST_F(CountdownTest, PlacementOptionsDecideCornerAndTopmost) {
  form->SetBounds(400, 300, form->Width(), form->Height());
  form->options1chk->SetChecked(false);
  form->options2chk->SetChecked(false);
  StartStandard(3);
  EXPECT_EQ(form->Left(), 400);
  EXPECT_EQ(form->Top(), 300);
  EXPECT_FALSE(sim.window(form->Handle()).topmost);
  UserClick(form->timerstopbtn);
  EXPECT_EQ(form->Left(), 400);
  EXPECT_EQ(form->Top(), 300);
}

TEST_F(CountdownTest, StopButtonEndsTheRunWithoutAnyFinishAndBringsTheWindowBack) {
  form->SetBounds(20, 30, form->Width(), form->Height());
  StartStandard(1);
  Wait(5);
  form->PressEnter();  // the stop button is the default button that shows
  EXPECT_FALSE(Running());
  EXPECT_EQ(sim.runningTimers(), 0u);
  EXPECT_EQ(form->Left(), 20);
  EXPECT_EQ(form->Top(), 30);
  EXPECT_EQ(form->Caption(), "Horalix");
  EXPECT_EQ(app->Title(), "Horalix");
  EXPECT_TRUE(form->timerlist->Visible());
  EXPECT_TRUE(sim.messageBoxes.empty());
  EXPECT_EQ(form->finishes, 0) << "a stop runs no finish action";
  form->PressEnter();  // now the start button takes Enter
  EXPECT_TRUE(Running());
}

TEST_F(CountdownTest, NoItemSelectedOrNoRadioCheckedStartsNothing) {
  form->timertimelist->SetItemIndex(-1);
  UserClick(form->timerstartbtn);
  EXPECT_FALSE(Running());
  form->timertimelist->SetItemIndex(2);
  form->timerstandchk->SetChecked(false);
  UserClick(form->timerstartbtn);
  EXPECT_FALSE(Running());
  EXPECT_TRUE(sim.messageBoxes.empty());
}

TEST(SecondsToTimeTest, DropsWholeDays) {
  struct Case {
    std::uint32_t seconds;
    int h, m, s;
  } cases[] = {{59, 0, 0, 59},   {3605, 1, 0, 5},     {86399, 23, 59, 59},
               {86400, 0, 0, 0}, {356399, 2, 59, 59}, {4294967295u, 6, 28, 15}};
  for (const Case& c : cases) {
    ui::TimeParts t = ui::DecodeTime(countdown::CountdownRun::SecondsToTime(c.seconds));
    EXPECT_EQ(t.hour, c.h) << c.seconds;
    EXPECT_EQ(t.minute, c.m) << c.seconds;
    EXPECT_EQ(t.second, c.s) << c.seconds;
    EXPECT_EQ(t.millisecond, 0) << c.seconds;
  }
}

}  // namespace

namespace {

// A duration typed into the list's field starts with the start button, in any form the
// grammar reads; a text it cannot read is an error, and a chosen item works as before.
TEST_F(CountdownTest, ADurationTypedIntoTheListStartsAndAWrongOneSaysWhy) {
  struct Case {
    const char* typed;
    int seconds;  // 0: refused
  } cases[] = {{"1h30m", 5400}, {"5 minutes", 300}, {"1:30", 90}, {"25x", 0}, {"1:75", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    sim.messageBoxes.clear();
    app->HandleEvent([&] { form->timertimelist->UserEditText(c.typed); });
    UserClick(form->timerstartbtn);
    EXPECT_EQ(Running(), c.seconds != 0);
    if (c.seconds != 0) {
      EXPECT_EQ(form->progressbar->MaxValue(), c.seconds);
      EXPECT_TRUE(sim.messageBoxes.empty());
      UserClick(form->timerstopbtn);
    } else {
      ASSERT_EQ(sim.messageBoxes.size(), 1u);
      EXPECT_EQ(sim.messageBoxes[0].text, "'" + std::string(c.typed) +
                                              "' is not a duration: use e.g. 90s, 25m, 1h30m "
                                              "or 1:30:00.");
    }
  }
  app->HandleEvent([&] { form->timertimelist->UserSelect(3); });
  UserClick(form->timerstartbtn);
  EXPECT_EQ(form->progressbar->MaxValue(), 300);
}

}  // namespace
