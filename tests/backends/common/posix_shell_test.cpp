// SPDX-License-Identifier: MIT
// The setup's shell on a freedesktop system, in a temporary home: the XDG folders, desktop
// entries as shortcuts, the installation record, clearing a real directory tree and starting
// the installed copy.
#include "backends/common/posix_shell.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "backends/sim/sim_platform.h"
#include "setup/shortcuts.h"
#include "ui/application.h"

namespace {

namespace fs = std::filesystem;

class PosixShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/horalix-shell-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    home = root + "/home";
    fs::create_directories(home);
    folders = {home, home + "/.config", home + "/.local/share"};
  }
  void TearDown() override {
    // A test may leave a folder without write permission behind.
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      if (e.is_directory() && !e.is_symlink())
        fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
    }
    fs::remove_all(root);
  }

  static std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void Write(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << text;
  }
  static bool Validates(const std::string& entry) {
    const int status = std::system(("desktop-file-validate '" + entry + "'").c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  std::string root, home;
  backends::XdgFolders folders;
};

// The wizard's routines over the real file system, with the simulated message boxes.
class ClearDirOnDiskTest : public PosixShellTest {
 protected:
  void SetUp() override {
    PosixShellTest::SetUp();
    shell = std::make_unique<backends::PosixShell>(folders, nullptr);
    ports = std::make_unique<platform::Platform>(
        platform::Platform{sim, sim, sim, sim, sim, sim, sim, sim, sim, sim.settings, sim.autostart,
                           sim, sim.dialUp, sim.shutdown, sim.shutdown, *shell, sim});
    app = std::make_unique<ui::TApplication>(*ports, sim.peers());
  }

  sim::SimPlatform sim;
  std::unique_ptr<backends::PosixShell> shell;
  std::unique_ptr<platform::Platform> ports;
  std::unique_ptr<ui::TApplication> app;
};

TEST(DesktopFolderTest, ReadsXdgDesktopDirAsXdgUserDirDoes) {
  struct Case {
    const char* file;
    const char* folder;
  } cases[] = {
      {"", "/h/Desktop"},
      {"# XDG_DESKTOP_DIR=\"/x\"\nXDG_MUSIC_DIR=\"$HOME/Music\"\n", "/h/Desktop"},
      {"XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", "/h/Schreibtisch"},
      {"XDG_DESKTOP_DIR=\"/data/desk/\"\n", "/data/desk"},
      {"XDG_DESKTOP_DIR=\"$HOME/\"\n", "/h"},
      {"XDG_DESKTOP_DIR=\"$HOME/My \\\"Desk\\\"\"\n", "/h/My \"Desk\""},
      {"XDG_DESKTOP_DIR=relative\n", "/h/Desktop"},
  };
  for (const Case& c : cases) EXPECT_EQ(backends::DesktopFolder(c.file, "/h"), c.folder) << c.file;
}

TEST_F(PosixShellTest, ShellFoldersFollowTheXdgFoldersAndExist) {
  Write(home + "/.config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");
  backends::PosixShell shell(folders, nullptr);
  EXPECT_EQ(shell.shellFolder(platform::ShellFolder::Desktop), home + "/Bureau");
  EXPECT_EQ(shell.shellFolder(platform::ShellFolder::Programs),
            home + "/.local/share/applications");
  EXPECT_EQ(shell.shellFolder(platform::ShellFolder::StartMenu),
            home + "/.local/share/applications");
  EXPECT_EQ(shell.shellFolder(platform::ShellFolder::QuickLaunch), "");
  EXPECT_EQ(shell.shellFolder(platform::ShellFolder::SendTo), "");
  EXPECT_TRUE(fs::is_directory(home + "/Bureau"));
  EXPECT_TRUE(fs::is_directory(home + "/.local/share/applications"));
  EXPECT_EQ(shell.defaultProgramDir(), home + "/.local/share/Orvane/Horalix/");
}

TEST_F(ClearDirOnDiskTest, ShortcutsAreValidDesktopEntriesNamedAfterTheTarget) {
  const std::string dir = home + "/My \"Apps\" $1/Horalix/";
  fs::create_directories(dir);
  const std::string target = dir + "horalix";
  std::string desktop, group;
  ASSERT_TRUE(setup::MakeShortcut(*app, target, setup::kLocationDesktop, "", "", "",
                                  "Run Horalix Program", desktop));
  ASSERT_TRUE(setup::MakeShortcut(*app, target, setup::kLocationFolder, setup::GetProgramsDir(*app),
                                  "", "", "Description", group));
  EXPECT_EQ(desktop, home + "/Desktop/horalix.desktop");
  EXPECT_EQ(group, home + "/.local/share/applications/horalix.desktop");
  for (const std::string& entry : {desktop, group}) {
    EXPECT_TRUE(Validates(entry)) << Read(entry);
    const std::string text = Read(entry);
    EXPECT_NE(text.find("Exec=\"" + home + "/My \\\\\"Apps\\\\\" \\\\$1/Horalix/horalix\"\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Path=" + dir + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Name=Horalix\n"), std::string::npos);
    EXPECT_NE(text.find("Icon=horalix\n"), std::string::npos);
  }
  EXPECT_NE(Read(desktop).find("Comment=Run Horalix Program\n"), std::string::npos);
  // The desktop shows an entry that may be run.
  EXPECT_TRUE((fs::status(desktop).permissions() & fs::perms::owner_exec) != fs::perms::none);
}

TEST_F(ClearDirOnDiskTest, ClearsReadOnlyHiddenAndLinkedEntriesWithoutFollowingLinks) {
  const std::string outside = root + "/outside";
  Write(outside + "/canary", "alive");
  Write(outside + "/folder/canary", "alive");
  const std::string dir = home + "/prog";
  Write(dir + "/horalix", "program");
  Write(dir + "/read-only", "x");
  fs::permissions(dir + "/read-only", fs::perms::owner_read);
  Write(dir + "/.hidden/.system", "x");
  fs::create_directories(dir + "/sub");
  fs::create_symlink(outside + "/canary", dir + "/sub/link-to-file");
  fs::create_symlink(outside + "/folder", dir + "/link-to-folder");
  fs::create_symlink(outside + "/folder", dir + "/.link-with-slash");

  EXPECT_TRUE(setup::ClearDir(*app, dir + "/"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir)));
  EXPECT_EQ(Read(outside + "/canary"), "alive");
  EXPECT_EQ(Read(outside + "/folder/canary"), "alive");
  EXPECT_TRUE(sim.messageBoxes.empty());
}

TEST_F(ClearDirOnDiskTest, ADirectoryThatIsALinkLosesTheLinkNotItsContents) {
  Write(root + "/outside/canary", "alive");
  fs::create_symlink(root + "/outside", home + "/prog");
  EXPECT_TRUE(setup::ClearDir(*app, home + "/prog/"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(home + "/prog")));
  EXPECT_EQ(Read(root + "/outside/canary"), "alive");
}

TEST_F(ClearDirOnDiskTest, AFileThatCannotBeDeletedIsShownAndReported) {
  if (geteuid() == 0) GTEST_SKIP() << "root deletes files in a read-only folder";
  const std::string dir = home + "/prog";
  Write(dir + "/a", "x");
  Write(dir + "/locked/busy", "x");
  fs::permissions(dir + "/locked", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(setup::ClearDir(*app, dir));
  ASSERT_EQ(sim.messageBoxes.size(), 1u);
  EXPECT_EQ(sim.messageBoxes[0].text, "Could NOT delete " + dir + "/locked/busy");
  EXPECT_FALSE(fs::exists(dir + "/a"));
  EXPECT_TRUE(fs::exists(dir + "/locked/busy"));
}

TEST_F(ClearDirOnDiskTest, RefusesTheRootTheHomeWhatHoldsTheHomeAndRelativePaths) {
  Write(home + "/notes", "keep");
  for (const std::string& dir : {std::string("/"), home, home + "/", home + "/x/..", root,
                                 std::string("/tmp/.."), std::string(""), std::string("prog/")}) {
    EXPECT_FALSE(setup::ClearDir(*app, dir)) << dir;
  }
  EXPECT_EQ(Read(home + "/notes"), "keep");
  EXPECT_TRUE(shell->mayClearDirectory(home + "/prog/"));
}

TEST_F(PosixShellTest, TheInstallRecordIsAnIniFileInTheConfigFolder) {
  backends::PosixShell shell(folders, nullptr);
  platform::InstallRecord record{"x", "y", "z"};
  EXPECT_EQ(shell.readInstallRecord(record), std::nullopt);
  EXPECT_EQ(record.path, "") << "no record reads as empty values";
  EXPECT_FALSE(fs::exists(home + "/.config/Orvane")) << "reading creates nothing";

  EXPECT_EQ(shell.writeInstallRecord({home + "/p q/Horalix/", "Horalix", "2.11"}), std::nullopt);
  const std::string file = home + "/.config/Orvane/Horalix/install.ini";
  EXPECT_EQ(shell.installRecordPath(), file);
  EXPECT_EQ(Read(file),
            "[Horalix]\nPath=" + home + "/p q/Horalix/\nProduct=Horalix\nVersion=2.11\n");
  platform::InstallRecord back;
  EXPECT_EQ(shell.readInstallRecord(back), std::nullopt);
  EXPECT_EQ(back.path, home + "/p q/Horalix/");
  EXPECT_EQ(back.version, "2.11");

  fs::remove(file);
  fs::create_directories(file);
  EXPECT_EQ(shell.writeInstallRecord({"a", "b", "c"}), "Unable to write to " + file);
}

TEST_F(PosixShellTest, CopiesAProgramThatStaysExecutableAndKeepsAnExistingOne) {
  backends::PosixShell shell(folders, nullptr);
  Write(root + "/setup", "#!/bin/sh\n");
  fs::permissions(root + "/setup", fs::perms::owner_all);
  fs::create_directories(home + "/prog");
  EXPECT_TRUE(shell.copyFile(root + "/setup", home + "/prog/horalix", true));
  EXPECT_TRUE((fs::status(home + "/prog/horalix").permissions() & fs::perms::owner_exec) !=
              fs::perms::none);
  Write(root + "/setup", "#!/bin/sh\n# newer\n");
  EXPECT_FALSE(shell.copyFile(root + "/setup", home + "/prog/horalix", true));
  EXPECT_EQ(Read(home + "/prog/horalix"), "#!/bin/sh\n");
}

TEST_F(PosixShellTest, StartsTheProgramFileWholeWhateverItsPathHolds) {
  backends::PosixShell shell(folders, nullptr);
  const std::string dir = home + "/a b \"c\" $d 'e'/" + std::string(80, 'x') + "/";
  const std::string program = dir + "horalix";
  Write(program, "#!/bin/sh\necho \"$#\" > \"$(dirname \"$0\")/started\"\n");
  fs::permissions(program, fs::perms::owner_all);
  shell.startProgramFile(program);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (Read(dir + "started").empty() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(Read(dir + "started"), "0\n") << "started with no arguments";
}

}  // namespace
