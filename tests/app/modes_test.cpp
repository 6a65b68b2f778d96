// SPDX-License-Identifier: MIT
// The modes, the settings panel with what it offers in each mode, and the window's snapping
// to the edges of the work area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"

namespace {

using ModesTest = MainFormTest;

void SelectMode(ui::TApplication& app, Tmainform& form, int mode) {
  app.HandleEvent([&] { form.timerlist->UserSelect(mode); });
}

struct ModeRow {
  int mode;
  bool finishActions;
  bool viewOptions;
  bool startAtOnce;
  bool alarmPriority;
};

TEST_F(ModesTest, OpeningThePanelOffersTheControlsOfTheMode) {
  // The default actions: message and beep on, the program start off.
  const ModeRow rows[] = {
      {0, true, true, true, false},
      {1, true, false, false, true},
      {2, false, false, true, false},
  };
  for (const ModeRow& row : rows) {
    SCOPED_TRACE(row.mode);
    SelectMode(*app, *form, row.mode);
    UserClick(form->optionsbtn);
    ASSERT_TRUE(form->settingspgs->Visible());
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{
             form->events1chk, form->events2chk, form->events3chk, form->events4chk,
             form->events5chk, form->events6chk, form->events1edt, form->events1rbt,
             form->events2rbt, form->events1spe, form->events1lbl}) {
      EXPECT_EQ(c->Enabled(), row.finishActions) << c->Name();
    }
    // Fields of actions that are switched off stay disabled in every mode.
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{
             form->events2edt, form->events1btn, form->events3edt, form->events2btn}) {
      EXPECT_FALSE(c->Enabled()) << c->Name();
    }
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{
             form->options1chk, form->options2chk, form->options3chk, form->options1trk,
             form->options2trk, form->Label1, form->Label7, form->Label12}) {
      EXPECT_EQ(c->Enabled(), row.viewOptions) << c->Name();
    }
    EXPECT_EQ(form->options4chk->Enabled(), row.startAtOnce);
    EXPECT_TRUE(form->options5chk->Enabled());
    EXPECT_TRUE(form->optionslnglist->Enabled());
    EXPECT_EQ(form->alarm1chk->Visible(), row.alarmPriority);
    EXPECT_EQ(form->alarmspeclbl->Visible(), row.alarmPriority);
    EXPECT_EQ(form->timergbx->Visible(), row.mode == 0);
    EXPECT_EQ(form->alramgbx->Visible(), row.mode == 1);
    EXPECT_EQ(form->secondgbx->Visible(), row.mode == 2);
  }
}

TEST_F(ModesTest, OpeningThePanelWithNoModeKeepsTheLastStates) {
  SelectMode(*app, *form, 2);
  UserClick(form->optionsbtn);
  UserClick(form->optionsbtn);
  EXPECT_FALSE(form->events1chk->Enabled()) << "closing leaves the states";
  app->HandleEvent([this] { form->timerlist->UserEditText("STOP"); });
  UserClick(form->optionsbtn);
  EXPECT_EQ(form->timerlist->ItemIndex(), -1);
  EXPECT_FALSE(form->events1chk->Enabled());
  EXPECT_TRUE(form->options4chk->Enabled());
  EXPECT_FALSE(form->options1trk->Enabled());
}

TEST_F(ModesTest, ChangingTheModeClosesThePanelEvenForTheSameMode) {
  SelectMode(*app, *form, 1);
  UserClick(form->optionsbtn);
  EXPECT_EQ(form->Height(), 450);
  EXPECT_EQ(form->ClientHeight(), 425);
  SelectMode(*app, *form, 1);
  EXPECT_FALSE(form->settingspgs->Visible());
  EXPECT_EQ(form->Height(), 147);
  EXPECT_TRUE(form->alramgbx->Visible());
}

TEST_F(ModesTest, TypingIntoTheModeListKeepsTheModeShownAndClosesThePanel) {
  SelectMode(*app, *form, 1);
  UserClick(form->optionsbtn);
  app->HandleEvent([this] { form->timerlist->UserEditText("ALARM"); });
  EXPECT_EQ(form->timerlist->ItemIndex(), -1);
  EXPECT_TRUE(form->alramgbx->Visible());
  EXPECT_FALSE(form->timergbx->Visible());
  EXPECT_FALSE(form->settingspgs->Visible());
  EXPECT_EQ(form->Height(), 147);
}

TEST_F(ModesTest, ACountdownStartClosesAnOpenPanel) {
  UserClick(form->optionsbtn);
  UserClick(form->timerstartbtn);
  EXPECT_FALSE(form->settingspgs->Visible());
  UserClick(form->timerstopbtn);
  EXPECT_EQ(form->Height(), 147);
  EXPECT_FALSE(form->settingspgs->Visible());
}

// The keys that reach what the Tab key does not: the modes, the mode list and the options.
TEST_F(ModesTest, KeysChooseTheModesReachTheListAndOpenAndCloseTheOptions) {
  const auto press = [&](ui::TShortCut key) {
    bool taken = false;
    app->HandleEvent([&] { taken = form->ShortCut(key); });
    return taken;
  };
  const auto ctrl = [](char c) {
    return ui::TShortCut{.key = static_cast<std::uint16_t>(c), .ctrl = true};
  };
  EXPECT_TRUE(press(ctrl('2')));
  EXPECT_EQ(form->timerlist->ItemIndex(), 1);
  EXPECT_TRUE(form->alramgbx->Visible());
  EXPECT_TRUE(press(ctrl('3')));
  EXPECT_TRUE(form->secondgbx->Visible());
  EXPECT_TRUE(press(ctrl('1')));
  EXPECT_TRUE(form->timergbx->Visible());

  EXPECT_TRUE(press(ctrl('O')));
  EXPECT_TRUE(form->settingspgs->Visible());
  EXPECT_EQ(form->Height(), 450);
  EXPECT_TRUE(press({.key = ui::vkF2}));
  EXPECT_FALSE(form->settingspgs->Visible());
  EXPECT_TRUE(press({.key = ui::vkF2}));
  EXPECT_TRUE(press({.key = ui::vkEscape}));
  EXPECT_FALSE(form->settingspgs->Visible());
  EXPECT_EQ(form->Height(), 147);
  EXPECT_FALSE(press({.key = ui::vkEscape})) << "with the options closed Escape is not taken";
  EXPECT_FALSE(press({.key = 'O'})) << "a plain letter goes to the focused control";
  EXPECT_FALSE(press({.key = '2', .ctrl = true, .shift = true}));

  EXPECT_TRUE(press(ctrl('M')));
  EXPECT_EQ(form->ActiveControl(), form->timerlist);

  // During a countdown the mode list and the options are away: the keys change nothing.
  StartCustom("0", "0", "30");
  EXPECT_TRUE(press(ctrl('2')));
  EXPECT_EQ(form->timerlist->ItemIndex(), 0);
  EXPECT_TRUE(press(ctrl('O')));
  EXPECT_FALSE(form->settingspgs->Visible());
  EXPECT_TRUE(form->countdown->Running());
}

TEST_F(ModesTest, TheFinishActionBoxesSetTheirFieldsFromTheStart) {
  EXPECT_FALSE(form->events3edt->Enabled());
  EXPECT_FALSE(form->events2edt->Enabled());
  UserClick(form->events3chk);
  EXPECT_TRUE(form->events3edt->Enabled());
  EXPECT_TRUE(form->events2btn->Enabled());
}

struct SnapCase {
  int x, y, cx, cy;
  int snappedX, snappedY;
};

TEST(EdgeSnapTest, APlaceNearAnEdgeGoesOntoItAndASnappedWindowStaysInside) {
  const platform::Rect area{0, 0, 1024, 738};
  const SnapCase cases[] = {
      {10, 300, 248, 147, 0, 300},
      {780, 300, 248, 147, 776, 300},
      {500, 590, 248, 147, 500, 591},
      {500, 5, 248, 147, 500, 0},
      {500, 300, 248, 147, 500, 300},
      {-200, 300, 248, 147, 0, 300},
      {2000, 300, 248, 147, 776, 300},
      {12, 13, 248, 147, 0, 13},
      {13, 578, 248, 147, 13, 578},
      // Larger than the work area: the title bar on its top edge, the close box on its right
      // edge; the rest sticks out below or to the left.
      {500, 300, 248, 800, 500, 0},
      {500, -300, 248, 800, 500, 0},
      {500, 300, 1100, 147, -76, 300},
      {500, 300, 1100, 800, -76, 0},
  };
  for (const SnapCase& c : cases) {
    ui::TWindowPos pos{c.x, c.y, c.cx, c.cy};
    app::Modes::SnapToEdges(pos, area);
    EXPECT_EQ(std::make_pair(pos.x, pos.y), std::make_pair(c.snappedX, c.snappedY))
        << c.x << "," << c.y << " " << c.cx << "x" << c.cy;
    EXPECT_EQ(std::make_pair(pos.cx, pos.cy), std::make_pair(c.cx, c.cy));
  }
  ui::TWindowPos offset{40, 300, 248, 147};
  app::Modes::SnapToEdges(offset, {30, 20, 1054, 758});
  EXPECT_EQ(offset.x, 30) << "the work area need not start at the screen's corner";
}

TEST_F(ModesTest, TheProgramsOwnMovesSnapToTheWorkArea) {
  form->SetLeft(10);
  EXPECT_EQ(form->Left(), 0);
  form->SetBounds(300, 500, form->Width(), form->Height());
  EXPECT_EQ(form->Top(), 500);
  UserClick(form->optionsbtn);
  EXPECT_EQ(form->Height(), 450);
  EXPECT_EQ(form->Top(), 738 - 450) << "the open panel ends on the work area's bottom";
  sim.area = {0, 0, 1024, 400};
  form->SetLeft(300);
  EXPECT_EQ(form->Top(), 0) << "taller than the work area: the title bar on its top";
}

// At twice the scale a 1280 x 800 screen offers 640 x 400 device-independent pixels, here with
// a panel along its top: the open panel is taller than that. The window's title bar stays in
// the work area at every placement the program makes, and the whole window wherever it fits.
TEST_F(ModesTest, AtAHighScaleEveryPlacementKeepsTheTitleBarInTheWorkArea) {
  sim.area = {0, 24, 640, 400};
  ui::TApplication second(sim.ports(), sim.peers());
  // A place saved at scale 1 near the bottom right of the same screen.
  auto* f = second.CreateFormPrepared<Tmainform>([](Tmainform& w) {
    w.SetLeft(1000);
    w.SetTop(600);
  });
  auto place = [f] { return std::make_pair(f->Left(), f->Top()); };
  auto click = [&second](ui::TControl* c) { second.HandleEvent([c] { c->Click(); }); };
  EXPECT_EQ(place(), std::make_pair(640 - 248, 400 - 147));

  click(f->optionsbtn);
  ASSERT_EQ(f->Height(), 450);
  EXPECT_EQ(place(), std::make_pair(640 - 248, 24)) << "moved up as far as the title bar allows";
  // The user drags the open window up past the top, then down.
  for (int dragTo : {-300, 200}) {
    second.HandleEvent([&] {
      f->WindowMoved(100, dragTo);
      f->UserMoveEnded();
    });
    EXPECT_EQ(place(), std::make_pair(100, 24)) << dragTo;
  }
  click(f->optionsbtn);
  EXPECT_EQ(place(), std::make_pair(100, 24));

  // The bar's corner, and back.
  click(f->timerstartbtn);
  EXPECT_EQ(place(), std::make_pair(0, 24));
  click(f->timerstopbtn);
  EXPECT_EQ(place(), std::make_pair(100, 24));
}

// On a desktop that neither lets the program place its windows nor make them see-through,
// the corner, on-top and transparency options are off in every mode and tell why in the
// current language; the other bar options work as before.
TEST_F(ModesTest, OptionsTheDesktopDoesNotLetApplyAreOffAndSayWhy) {
  EXPECT_EQ(form->options1chk->Hint(), "") << "a desktop that lets them apply explains nothing";
  sim.windowAbilities = {.place = false, .translucent = false};
  ui::TApplication second(sim.ports(), sim.peers());
  auto* f = second.CreateForm<Tmainform>();
  const std::string placement = f->languages->Strings().PlacementHint;
  ASSERT_NE(placement.find("Wayland"), std::string::npos) << placement;
  const std::vector<ui::TControl*> off = {f->options1chk, f->options2chk, f->options2trk,
                                          f->Label1,      f->Label9,      f->Label12};
  const std::vector<ui::TControl*> on = {f->options3chk, f->options1trk, f->Label2, f->Label7};
  for (int mode : {0, 1, 2, 0}) {
    SCOPED_TRACE(mode);
    SelectMode(second, *f, mode);
    second.HandleEvent([f] { f->optionsbtn->Click(); });
    for (ui::TControl* c : off) EXPECT_FALSE(c->Enabled()) << c->Name();
    for (ui::TControl* c : on) EXPECT_EQ(c->Enabled(), mode == 0) << c->Name();
  }
  EXPECT_EQ(f->options1chk->Hint(), placement);
  EXPECT_EQ(f->options2chk->Hint(), placement);
  EXPECT_EQ(f->options2trk->Hint(), f->languages->Strings().TranslucencyHint);
  EXPECT_EQ(f->options3chk->Hint(), "");

  second.HandleEvent([f] { f->optionslnglist->UserSelect(1); });
  EXPECT_EQ(f->options1chk->Hint(), f->languages->Strings().PlacementHint);
  EXPECT_NE(f->options1chk->Hint(), placement);
  EXPECT_NE(f->options2trk->Hint().find("Wayland"), std::string::npos);
  EXPECT_FALSE(f->options1chk->Enabled());
}

TEST_F(ModesTest, ASavedPlaceOutsideTheWorkAreaIsPulledIn) {
  ui::TApplication second(sim.ports(), sim.peers());
  auto* restored = second.CreateFormPrepared<Tmainform>([](Tmainform& f) {
    f.SetLeft(-300);
    f.SetTop(2000);
  });
  EXPECT_EQ(restored->Left(), 0);
  EXPECT_EQ(restored->Top(), 738 - 147);
}

}  // namespace
