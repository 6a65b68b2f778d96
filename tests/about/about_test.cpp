// SPDX-License-Identifier: MIT
// The about box as the program makes it at start: opened from the settings panel's about
// button, its texts, its links and its closing.
#include "about/about.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/main.h"
#include "app/program.h"
#include "backends/sim/sim_platform.h"

namespace {

// Builds the whole program on the simulated platform, as it starts, so each test sees the about
// box the program made itself, next to its real main window and settings panel.
class AboutBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The application reaches the platform only through the simulator's ports and peers, so the
    // tests can read from sim what the program asked for.
    app = std::make_unique<ui::TApplication>(sim.ports(), sim.peers());
    // With the simulator's default executable path, both the main window and the about box must be
    // made; the two assertions check this before any test relies on them.
    app::CreateRoleWindows(*app);
    // Run returns here, leaving the program idle. The tests then send it events one at a time
    // through HandleEvent.
    app->Run();
    ASSERT_NE(mainform, nullptr);
    ASSERT_NE(aboutform, nullptr);
    // Copies the program's own global, so the fixture does not own the box.
    box = aboutform;
  }

  // Runs the click as an event of the application rather than calling Click on the spot, so what
  // the click starts (the modal box and its loop) happens inside event handling as it would for a
  // user.
  void UserClick(ui::TControl* control) {
    app->HandleEvent([control] { control->Click(); });
  }

  // Opens the box as a user does: the panel if it is closed, its third page, the about button.
  void OpenBox() {
    // The options button is clicked only while the panel is hidden. A second OpenBox in the same
    // test therefore finds the panel open and leaves it open.
    if (!mainform->settingspgs->Visible()) UserClick(mainform->optionsbtn);
    // Index 2 is the third page. Showing, unlike Visible, holds only when the button and all its
    // parents are visible, so the click below can reach it.
    mainform->settingspgs->SetActivePageIndex(2);
    ASSERT_TRUE(mainform->about3btn->Showing());
    UserClick(mainform->about3btn);
  }

  // Records what the program asks of the platform: message boxes, nested loops, quits, opened
  // addresses. It also sets the free desktop area that the box is centred on.
  sim::SimPlatform sim;
  std::unique_ptr<ui::TApplication> app;
  // Points at the program's box; the program keeps it, not the fixture.
  Taboutform* box = nullptr;
};

TEST_F(AboutBoxTest, MadeHiddenAtStartAndOpenedModallyByTheAboutButton) {
  EXPECT_FALSE(box->Visible());
  EXPECT_EQ(app->MainForm(), mainform) << "the about box is made after the main window";

  OpenBox();
  EXPECT_TRUE(box->Visible());
  EXPECT_TRUE(box->Modal());
  EXPECT_EQ(sim.nestedLoops, 1) << "the main window waits in the box's own loop";
  EXPECT_EQ(box->Caption(), "About...");
  // These are the inner sizes; Width and Height below include the frame, which is why the centring
  // checks use those.
  EXPECT_EQ(box->ClientWidth(), 232);
  EXPECT_EQ(box->ClientHeight(), 286);
  // Centred on the desktop that the panels leave free.
  EXPECT_NEAR(box->Left() * 2 + box->Width(), sim.area.left + sim.area.right, 1);
  // Both sides are doubled so no division is needed. With a free area from 0 to 1000 and a box 320
  // high, Top 340 gives 340*2+320 = 1000; the tolerance of 1 covers an odd remainder lost by
  // integer halving.
  EXPECT_NEAR(box->Top() * 2 + box->Height(), sim.area.top + sim.area.bottom, 1);
  EXPECT_TRUE(sim.messageBoxes.empty());
}

TEST_F(AboutBoxTest, OkAndTheCloseBoxEndTheBoxAndItsLoopAndTheProgramGoesOn) {
  // The lambdas capture nothing, so a plain function pointer holds each way of closing.
  struct Case {
    const char* how;
    void (*close)(Taboutform&);
  } cases[] = {
      {"OK", [](Taboutform& f) { f.about1btn->Click(); }},
      {"the close box", [](Taboutform& f) { f.Close(); }},
      {"Enter", [](Taboutform& f) { f.PressEnter(); }},
      {"Escape", [](Taboutform& f) { EXPECT_TRUE(f.ShortCut({.key = ui::vkEscape})); }},
  };
  // All cases share one program, so each close must leave the box able to open again for the next
  // case; after the first pass the panel is already open.
  for (const Case& c : cases) {
    OpenBox();
    // The close is sent as an event so the box's modal loop can end and HandleEvent can return.
    app->HandleEvent([&] { c.close(*box); });
    EXPECT_FALSE(box->Visible()) << c.how;
    EXPECT_FALSE(box->Modal()) << c.how;
    // Zero nested loops shows the modal loop itself ended, not just that the box was hidden.
    EXPECT_EQ(sim.nestedLoops, 0) << c.how;
    EXPECT_TRUE(mainform->Visible()) << c.how;
    EXPECT_FALSE(app->Terminated()) << c.how;
  }
  // Counted over all four closes: not one asked the program to quit.
  EXPECT_EQ(sim.quitCount, 0);
  EXPECT_TRUE(sim.messageBoxes.empty()) << "the box opens again after each close";
}

TEST_F(AboutBoxTest, ButtonFollowsTheInterfaceLanguageAndTheBoxStaysEnglish) {
  // Taken before any language change, to compare after each switch.
  const std::vector<std::string> memo = box->helpmemo->Lines();
  struct Case {
    int language;
    const char* button;
  } cases[] = {{1, "О программе Хораликс..."}, {0, "About Horalix..."}};
  for (const Case& c : cases) {
    // UserSelect acts like a user's pick, so the list's change handling runs and renames the about
    // button.
    app->HandleEvent([&] { mainform->optionslnglist->UserSelect(c.language); });
    EXPECT_EQ(mainform->about3btn->Caption(), c.button);
    OpenBox();
    EXPECT_EQ(box->Caption(), "About...");
    EXPECT_EQ(box->about2lbl->Caption(), "version 2.11    Build 121.2004");
    EXPECT_EQ(box->about3lbl->Caption(), "Orvane, Russia");
    EXPECT_EQ(box->about5lbl->Caption(), "horalix.support@example.com");
    EXPECT_EQ(box->about6lbl->Caption(), "https://www.example.org/horalix/");
    EXPECT_EQ(box->about1btn->Caption(), "OK");
    EXPECT_EQ(box->helpmemo->Lines(), memo);
    // OK closes the box, so the next case opens it anew.
    UserClick(box->about1btn);
  }
}

TEST_F(AboutBoxTest, MemoHoldsTheHintTheNewsAndTheVersionHistoryWithTheirBlanks) {
  const std::vector<std::string> lines = box->helpmemo->Lines();
  // The memo holds 38 lines; the numbers in the table count from 1.
  ASSERT_EQ(lines.size(), 38u);
  struct Line {
    std::size_t number;
    const char* text;
  } expected[] = {
      {1, "HINT: Press '?' to read some help "},
      {3, ""},
      {4, "NEWS: New skin'll appear in version 2.20"},
      {6, "VERSION HISOTRY:"},
      {7, "---------------------------------"},
      {9, "==2.11========"},
      {11, "[+] - Setup Wizard`s bugs fixed (Tessary "},
      {17, "[!] - Setup Wizard instand Installation, setup "},
      {28, ""},
      {34, "[+] - 'Hang up dial-up...' event for "},
      {38, "[*] - Fixed some bugs"},
  };
  for (const Line& l : expected) EXPECT_EQ(lines[l.number - 1], l.text) << "line " << l.number;
  EXPECT_EQ(lines[6].size(), 33u);
  EXPECT_TRUE(box->helpmemo->ReadOnly());
  EXPECT_EQ(box->helpmemo->ScrollBars(), ui::TScrollStyle::ssVertical);
  EXPECT_EQ(box->helpmemo->Color(), ui::clBtnFace);
}

TEST_F(AboutBoxTest, EachLinkAsksTheDesktopToOpenItsAddress) {
  OpenBox();
  // The mail label is clicked first and the web label second; the expected list follows that
  // order.
  UserClick(box->about5lbl);
  UserClick(box->about6lbl);
  // The mail label's text gets a mailto: prefix, while the web label's text is passed unchanged.
  EXPECT_EQ(sim.openedUrls, (std::vector<std::string>{"mailto:horalix.support@example.com",
                                                      "https://www.example.org/horalix/"}));
  EXPECT_TRUE(box->Visible()) << "a link leaves the box open";
  EXPECT_TRUE(sim.messageBoxes.empty());
}

TEST_F(AboutBoxTest, HoveringALinkTurnsOnlyThatLinkWhiteUntilThePointerLeaves) {
  OpenBox();
  for (ui::TLabel* link : {box->about5lbl, box->about6lbl}) {
    // The other link is checked as well, so a handler that recoloured both links would fail.
    ui::TLabel* other = link == box->about5lbl ? box->about6lbl : box->about5lbl;
    app->HandleEvent([link] { link->MouseEnter(); });
    EXPECT_EQ(link->Font().Color, ui::clWhite) << link->Name();
    EXPECT_EQ(other->Font().Color, ui::clBlue) << link->Name();
    app->HandleEvent([link] { link->MouseLeave(); });
    // Leaving returns the link to blue, the colour the other link kept all along.
    EXPECT_EQ(link->Font().Color, ui::clBlue) << link->Name();
  }
  // These are checked after the hovers, so they also show that hovering changed only the colour.
  for (ui::TLabel* link : {box->about5lbl, box->about6lbl}) {
    EXPECT_TRUE(link->Font().Underline) << link->Name();
    EXPECT_EQ(link->Font().Name, "Verdana") << link->Name();
    EXPECT_EQ(link->Font().PixelHeight, 11) << link->Name();
    EXPECT_EQ(link->Cursor(), ui::TCursor::crHandPoint) << link->Name();
  }
}

TEST_F(AboutBoxTest, ControlsStandInsideTheBoxAtTheirPlaces) {
  struct Seen {
    ui::TControl* control;
    const char* kind;
    int x, y, w, h;
  } seen[] = {
      {box->about1img, "TImage", 0, 0, 232, 65},     {box->about2lbl, "TLabel", 8, 68, 225, 13},
      {box->helpmemo, "TMemo", 1, 144, 229, 105},    {box->Bevel1, "TBevel", 1, 255, 229, 2},
      {box->about1btn, "TButton", 155, 260, 75, 25},
  };
  // Each control's class, parent and bounds are checked together. The bounds are compared as
  // vectors so a mismatch prints all four numbers.
  for (const Seen& s : seen) {
    EXPECT_EQ(s.control->ClassName(), s.kind) << s.control->Name();
    EXPECT_EQ(s.control->Parent(), box) << s.control->Name();
    EXPECT_EQ((std::vector<int>{s.control->Left(), s.control->Top(), s.control->Width(),
                                s.control->Height()}),
              (std::vector<int>{s.x, s.y, s.w, s.h}))
        << s.control->Name();
  }
  // The labels without a size in the table start at their places and fit in the box.
  for (auto [label, x, y] :
       {std::tuple{box->about3lbl, 19, 90}, std::tuple{box->about5lbl, 27, 105},
        std::tuple{box->about6lbl, 16, 120}}) {
    EXPECT_EQ(label->Left(), x) << label->Name();
    EXPECT_EQ(label->Top(), y) << label->Name();
    // 232 is the client width checked in the first test.
    EXPECT_LE(label->Left() + label->Width(), 232) << label->Name();
  }
  EXPECT_TRUE(box->about3lbl->Font().Bold);
  EXPECT_EQ(box->about2lbl->Font().Name, "MS Sans Serif");
  EXPECT_EQ(box->about2lbl->Font().PixelHeight, 11);
}

TEST(AboutBoxRoleTest, TheSetupRoleMakesNoAboutBox) {
  sim::SimPlatform sim;
  // With this executable path the program takes its setup role: its main form is the install
  // window and it makes no about box.
  sim.exePath = "/tmp/setup";
  ui::TApplication app(sim.ports(), sim.peers());
  app::CreateRoleWindows(app);
  EXPECT_EQ(aboutform, nullptr);
  EXPECT_EQ(app.MainForm()->ClassName(), "Tinstallform");
}

}  // namespace
