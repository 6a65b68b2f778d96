// SPDX-License-Identifier: MIT
// The role test: the executable's own file name picks the time utility or the setup wizard.
#include "app/role.h"

#include <gtest/gtest.h>

#include "app/program.h"
#include "backends/sim/sim_platform.h"
#include "ui/application.h"

namespace {

TEST(RoleTest, OnlyTheFileNameInAsciiCaseDecides) {
  struct Case {
    const char* path;
    const char* separators;
    const char* suffix;
    bool main;
  } cases[] = {
      {"c:\\Tools\\horalix.exe", "\\:", ".exe", true},
      {"D:\\X\\Horalix.EXE", "\\:", ".exe", true},
      {"c:horalix.exe", "\\:", ".exe", true},
      {"c:\\Tools\\horalix (2).exe", "\\:", ".exe", false},
      {"c:\\Tools\\horalix.exe.exe", "\\:", ".exe", false},
      {"c:\\Tools\\setup.exe", "\\:", ".exe", false},
      {"c:\\horalix.exe\\x.exe", "\\:", ".exe", false},
      {"c:\\Tools\\horalix", "\\:", ".exe", false},
      // Only a to z are upper-cased: a dotless i or a Cyrillic letter never matches.
      {"c:\\Tools\\horalıx.exe", "\\:", ".exe", false},
      {"/usr/bin/horalix", "/", "", true},
      {"/home/u/HORALIX", "/", "", true},
      {"/home/u/horalix.exe", "/", "", false},
      {"/home/horalix/setup", "/", "", false},
      {"/tmp/horalix ", "/", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(app::IsMainRole(c.path, c.separators, c.suffix), c.main) << c.path;
  }
}

TEST(RoleTest, TheProgramOpensTheWindowOfItsRole) {
  struct Case {
    const char* path;
    const char* window;
    const char* caption;
    int width, height;
  } cases[] = {{"/opt/horalix/horalix", "mainform", "Horalix", 248, 147},
               {"/opt/horalix/setup", "installform", "Setup", 506, 371}};
  for (const Case& c : cases) {
    sim::SimPlatform sim;
    sim.exePath = c.path;
    ui::TApplication application(sim.ports(), sim.peers());
    ui::TForm* window = app::CreateRoleWindows(application);
    EXPECT_EQ(application.MainForm(), window);
    EXPECT_EQ(window->Name(), c.window);
    EXPECT_EQ(window->Caption(), c.caption);
    EXPECT_EQ(application.Title(), c.caption);
    EXPECT_EQ(window->Width(), c.width);
    EXPECT_EQ(window->Height(), c.height);
    application.Run();
    EXPECT_TRUE(window->Visible());
    EXPECT_TRUE(sim.loopRunning);
  }
}

// A second start on the settings file of a copy that runs already hands its start to that
// copy and leaves: no window, no read or save of the settings, no change to the autostart.
// The setup wizard is no copy of the time utility and always opens.
TEST(RoleTest, AStartWhileACopyRunsOnTheSameSettingsHandsItOverAndTouchesNothing) {
  sim::SimPlatform sim;
  sim.anotherCopyRuns = true;
  const std::string file = "[$y568g]\nhh01ffxx7=1\n";
  sim.settings.bytes = file;
  EXPECT_EQ(app::RunProgram(sim.ports(), sim.peers()), 0);
  EXPECT_EQ(sim.claims, std::vector<std::string>{"/opt/horalix/divivar.ini"});
  EXPECT_EQ(sim.handOvers, std::vector<std::vector<std::string>>{{}});
  EXPECT_FALSE(sim.loopRunning);
  EXPECT_EQ(sim.settings.saves, 0);
  EXPECT_EQ(sim.settings.bytes, file);
  EXPECT_TRUE(sim.autostart.calls.empty());
  EXPECT_TRUE(sim.messageBoxes.empty());

  sim.exePath = "/opt/horalix/setup";
  ui::TApplication application(sim.ports(), sim.peers());
  ui::TForm* window = app::CreateRoleWindows(application);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Name(), "installform");
  EXPECT_EQ(sim.claims.size(), 1u) << "the wizard claims nothing";
}

}  // namespace
