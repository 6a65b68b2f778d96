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

}  // namespace
