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
#include <vector>

#include "backends/sim/sim_platform.h"
#include "setup/install.h"
#include "setup/shortcuts.h"
#include "ui/application.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh directory under /tmp from mkdtemp with a home inside it. folders hands
// PosixShell the home, the config folder and the data folder, all inside that home, so nothing a
// test does reaches the real user's folders.
class PosixShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/horalix-shell-XXXXXX";
    // mkdtemp fills in the XXXXXX in place and returns null on failure; the fatal assertion then
    // skips the test body, so no test runs with root unset.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    home = root + "/home";
    fs::create_directories(home);
    folders = {home, home + "/.config", home + "/.local/share"};
  }
  void TearDown() override {
    // A test may leave a folder without write permission behind.
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      // Only real directories are made writable again: fs::permissions follows links, so touching
      // a link to a directory would change a target outside root.
      if (e.is_directory() && !e.is_symlink())
        fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
    }
    // remove_all deletes links themselves, not what they point to, so targets outside root are
    // untouched.
    fs::remove_all(root);
  }

  // A missing file reads as an empty string, since nothing comes out of the failed stream; the
  // polling loop at the end of the file relies on that.
  static std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Creates any missing parent folders first, so a test can write a deep path in one call; an
  // existing file is overwritten.
  static void Write(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << text;
  }
  // Runs desktop-file-validate through the shell and passes only on exit status 0, so a missing
  // tool also fails. The path sits in single quotes, which is why it must hold no single quote of
  // its own.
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
    // Only the shell is real; every other port comes from the simulator, so message boxes land in
    // sim.messageBoxes instead of on a screen.
    shell = std::make_unique<backends::PosixShell>(folders, nullptr);
    ports = std::make_unique<platform::Platform>(platform::Platform{
        sim,          sim,    sim,          sim,           sim, sim,        sim,
        sim,          sim,    sim.settings, sim.autostart, sim, sim.dialUp, sim.shutdown,
        sim.shutdown, *shell, sim,          sim,           sim, sim,        sim});
    app = std::make_unique<ui::TApplication>(*ports, sim.peers());
  }

  // Members are destroyed in reverse order: app first, then ports, then shell, then sim, so the
  // objects ports and app were built from outlive them.
  sim::SimPlatform sim;
  std::unique_ptr<backends::PosixShell> shell;
  std::unique_ptr<platform::Platform> ports;
  std::unique_ptr<ui::TApplication> app;
};

// The setup wizard over the real file system: it installs the file at `setup` into a
// temporary home, from a working folder of its own that nothing may land in.
class WizardOnDiskTest : public ClearDirOnDiskTest {
 protected:
  void SetUp() override {
    ClearDirOnDiskTest::SetUp();
    // The wizard installs this script as the program, so its text tells later checks which setup
    // run produced the installed copy.
    sim.exePath = root + "/setup";
    Write(sim.exePath, "#!/bin/sh\n# first\n");
    fs::permissions(sim.exePath, fs::perms::owner_all);
    workingFolder = root + "/working";
    fs::create_directories(workingFolder);
    previousFolder = fs::current_path();
    // The current directory moves into an empty folder of its own, so a path the wizard resolved
    // against it would leave a file there for the tests to find.
    fs::current_path(workingFolder);
  }
  void TearDown() override {
    // Restored before the base teardown deletes root, which contains the working folder.
    fs::current_path(previousFolder);
    ClearDirOnDiskTest::TearDown();
  }

  // Opens the wizard as a fresh start of setup does.
  Tinstallform& Open() {
    // A new application on each call, so each Open reads the install record again as a new start
    // of setup would.
    app = std::make_unique<ui::TApplication>(*ports, sim.peers());
    form = app->CreateForm<Tinstallform>();
    return *form;
  }
  // Installs into the directory the wizard offers, with both shortcuts and without starting
  // the copy.
  void Install() {
    form->chk6->SetChecked(false);
    // The click runs inside the application's event handling, as a real click would.
    app->HandleEvent([this] { form->install->Click(); });
  }

  // The record lives under the config folder and the default directory under the data folder; the
  // default keeps its trailing slash, as the path field shows it.
  std::string record() const { return home + "/.config/Orvane/Horalix/install.ini"; }
  std::string defaultDir() const { return home + "/.local/share/Orvane/Horalix/"; }

  Tinstallform* form = nullptr;
  std::string workingFolder;
  fs::path previousFolder;
};

// A user may install into a folder that holds their own files, folders and links. A
// reinstall replaces what the installation put there and leaves every one of them.
TEST_F(WizardOnDiskTest, AReinstallKeepsTheUsersFilesFoldersAndLinks) {
  const std::string dir = home + "/Documents/";
  const std::string outside = root + "/outside";
  Write(dir + "notes.txt", "the user's");
  Write(dir + ".hidden", "the user's");
  Write(dir + "Photos/a.jpg", "the user's");
  Write(outside + "/canary", "alive");
  Write(outside + "/folder/canary", "alive");
  Write(outside + "/settings", "alive");
  // Links inside the install directory that point outside it; clearing must remove neither them
  // nor their targets.
  fs::create_symlink(outside + "/folder", dir + "link-to-folder");
  fs::create_symlink(outside + "/canary", dir + "link-to-file");
  Open();
  form->pathedit->SetText(dir);
  Install();
  ASSERT_TRUE(form->InstallDone) << (sim.messageBoxes.empty() ? "" : sim.messageBoxes[0].text);
  // The record lists what the installation put there: the program and its settings file, joined
  // with a slash.
  EXPECT_NE(Read(record()).find("\nFiles=horalix/divivar.ini\n"), std::string::npos)
      << Read(record());
  // The installed copy's settings file, here a link to a file elsewhere.
  fs::create_symlink(outside + "/settings", dir + "divivar.ini");

  // A different text, so the second install's copy can be told from the first.
  Write(sim.exePath, "#!/bin/sh\n# second\n");
  Open();
  // The second start offers the directory taken from the record.
  ASSERT_EQ(form->pathedit->Text(), dir);
  Install();
  ASSERT_TRUE(form->InstallDone) << (sim.messageBoxes.empty() ? "" : sim.messageBoxes[0].text);

  EXPECT_EQ(Read(dir + "horalix"), "#!/bin/sh\n# second\n");
  // symlink_status looks at the link itself, so this checks that the settings link was removed,
  // while its target keeps its text below.
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir + "divivar.ini")));
  EXPECT_EQ(Read(outside + "/settings"), "alive");
  for (const std::string& file : {dir + "notes.txt", dir + ".hidden", dir + "Photos/a.jpg"}) {
    EXPECT_EQ(Read(file), "the user's") << file;
  }
  EXPECT_EQ(fs::read_symlink(dir + "link-to-folder"), outside + "/folder");
  EXPECT_EQ(fs::read_symlink(dir + "link-to-file"), outside + "/canary");
  EXPECT_EQ(Read(outside + "/canary"), "alive");
  EXPECT_EQ(Read(outside + "/folder/canary"), "alive");
  EXPECT_TRUE(sim.messageBoxes.empty());
}

// A record that names no folder on its own is no installation: the default directory is
// offered and installed to, and nothing lands in the working folder.
TEST_F(WizardOnDiskTest, ARecordedPathThatNamesNoFolderIsNoInstallation) {
  Write(root + "/a-file", "the user's");
  // None of these names a folder: an empty path, relative paths, a tilde that is not expanded, a
  // parent that does not exist, and a path through a regular file.
  for (const std::string& path :
       {std::string(""), std::string("../"), std::string("~/"), std::string("Horalix/"),
        root + "/missing/Horalix/", root + "/a-file/"}) {
    SCOPED_TRACE(path);
    Write(record(), "[Horalix]\nPath=" + path + "\nProduct=Horalix\nVersion=2.03\n");
    Open();
    EXPECT_EQ(form->pathedit->Text(), defaultDir());
    // No installed version is shown, since the record counts as no installation.
    EXPECT_EQ(form->verlabel->Caption(), "");
    Install();
    EXPECT_TRUE(form->InstallDone);
    EXPECT_TRUE(fs::is_regular_file(defaultDir() + "horalix"));
    // A relative path resolved against the working folder or its parent would have created one of
    // the entries checked here.
    EXPECT_TRUE(fs::is_empty(workingFolder));
    EXPECT_FALSE(fs::exists(root + "/Horalix"));
    EXPECT_FALSE(fs::exists(root + "/horalix"));
    EXPECT_FALSE(fs::exists(root + "/missing"));
    EXPECT_EQ(Read(root + "/a-file"), "the user's");
    EXPECT_NE(Read(home + "/Desktop/horalix.desktop").find("Exec=\"" + defaultDir() + "horalix\""),
              std::string::npos);
    EXPECT_NE(Read(record()).find("Path=" + defaultDir() + "\n"), std::string::npos);
    EXPECT_TRUE(sim.messageBoxes.empty());
    // Removes the default install so the next case starts without one; the next Write replaces the
    // record.
    fs::remove_all(home + "/.local/share/Orvane");
  }
}

// DesktopFolder takes the text of user-dirs.dirs and the home: commented lines are skipped, $HOME
// is replaced, a trailing slash is dropped and backslash escapes are undone, so "$HOME/" gives
// "/h". An empty file, a missing entry or an unquoted value gives home/Desktop.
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
  // Programs and StartMenu both map to the applications folder; QuickLaunch and SendTo have no
  // counterpart here and give an empty path.
  EXPECT_EQ(shell.shellFolder(platform::ShellFolder::Desktop), home + "/Bureau");
  EXPECT_EQ(shell.shellFolder(platform::ShellFolder::Programs),
            home + "/.local/share/applications");
  EXPECT_EQ(shell.shellFolder(platform::ShellFolder::StartMenu),
            home + "/.local/share/applications");
  EXPECT_EQ(shell.shellFolder(platform::ShellFolder::QuickLaunch), "");
  EXPECT_EQ(shell.shellFolder(platform::ShellFolder::SendTo), "");
  // Looking the folders up creates them, as the checks on Bureau and applications show.
  EXPECT_TRUE(fs::is_directory(home + "/Bureau"));
  EXPECT_TRUE(fs::is_directory(home + "/.local/share/applications"));
  EXPECT_EQ(shell.defaultProgramDir(), home + "/.local/share/Orvane/Horalix/");
}

TEST_F(ClearDirOnDiskTest, ShortcutsAreValidDesktopEntriesNamedAfterTheTarget) {
  // A folder name with a space, double quotes and a dollar sign, to test how the Exec line quotes
  // the target.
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
    // Inside the quoted Exec argument, " and $ get a backslash, and the entry's own string
    // escaping doubles that backslash, so each shows as \\" or \\$ in the file; the Path line
    // holds the folder as it is.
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

  // Clearing removes the directory itself too, including a read-only file, hidden entries and
  // links, without following any link.
  EXPECT_TRUE(setup::ClearDir(*app, dir + "/"));
  // symlink_status makes a dangling link still count as existing, so this also proves no link was
  // left behind.
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir)));
  EXPECT_EQ(Read(outside + "/canary"), "alive");
  EXPECT_EQ(Read(outside + "/folder/canary"), "alive");
  EXPECT_TRUE(sim.messageBoxes.empty());
}

TEST_F(ClearDirOnDiskTest, ADirectoryThatIsALinkLosesTheLinkNotItsContents) {
  Write(root + "/outside/canary", "alive");
  // The directory to clear is itself a link to a folder outside the home.
  fs::create_symlink(root + "/outside", home + "/prog");
  EXPECT_TRUE(setup::ClearDir(*app, home + "/prog/"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(home + "/prog")));
  EXPECT_EQ(Read(root + "/outside/canary"), "alive");
}

TEST_F(ClearDirOnDiskTest, AFileThatCannotBeDeletedIsShownAndReported) {
  // Root may delete entries in a folder without write permission, so the failure could not happen.
  if (geteuid() == 0) GTEST_SKIP() << "root deletes files in a read-only folder";
  const std::string dir = home + "/prog";
  Write(dir + "/a", "x");
  Write(dir + "/locked/busy", "x");
  // Without write permission the entry inside cannot be deleted; ClearDir still deletes the other
  // file, shows one message box naming the stuck path and returns false.
  fs::permissions(dir + "/locked", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(setup::ClearDir(*app, dir));
  ASSERT_EQ(sim.messageBoxes.size(), 1u);
  EXPECT_EQ(sim.messageBoxes[0].text, "Could NOT delete " + dir + "/locked/busy");
  EXPECT_FALSE(fs::exists(dir + "/a"));
  EXPECT_TRUE(fs::exists(dir + "/locked/busy"));
}

TEST_F(ClearDirOnDiskTest, RefusesTheRootTheHomeWhatHoldsTheHomeAndRelativePaths) {
  Write(home + "/notes", "keep");
  // home + "/x/.." and "/tmp/.." resolve to the home and to "/"; root holds the home; the empty
  // and relative paths name no absolute folder.
  for (const std::string& dir : {std::string("/"), home, home + "/", home + "/x/..", root,
                                 std::string("/tmp/.."), std::string(""), std::string("prog/")}) {
    EXPECT_FALSE(setup::ClearDir(*app, dir)) << dir;
  }
  EXPECT_EQ(Read(home + "/notes"), "keep");
  // A folder below the home is allowed, so the refusals above are not blanket.
  EXPECT_TRUE(shell->mayClearDirectory(home + "/prog/"));
}

TEST_F(PosixShellTest, TheInstallRecordIsAnIniFileInTheConfigFolder) {
  using Files = std::vector<std::string>;
  backends::PosixShell shell(folders, nullptr);
  // Starts with values in every field, to show that reading a missing record clears them and sets
  // files to nullopt rather than keeping them.
  platform::InstallRecord record{"x", "y", "z", Files{"stale"}};
  EXPECT_EQ(shell.readInstallRecord(record), std::nullopt);
  EXPECT_EQ(record.path, "") << "no record reads as empty values";
  EXPECT_EQ(record.files, std::nullopt);
  EXPECT_FALSE(fs::exists(home + "/.config/Orvane")) << "reading creates nothing";

  // A nullopt result means success; the write creates the config folders the read did not.
  EXPECT_EQ(shell.writeInstallRecord(
                {home + "/p q/Horalix/", "Horalix", "2.11", Files{"horalix", "divivar.ini"}}),
            std::nullopt);
  const std::string file = home + "/.config/Orvane/Horalix/install.ini";
  EXPECT_EQ(shell.installRecordPath(), file);
  EXPECT_EQ(Read(file), "[Horalix]\nPath=" + home +
                            "/p q/Horalix/\nProduct=Horalix\nVersion=2.11\n"
                            "Files=horalix/divivar.ini\n");
  platform::InstallRecord back;
  EXPECT_EQ(shell.readInstallRecord(back), std::nullopt);
  EXPECT_EQ(back.path, home + "/p q/Horalix/");
  EXPECT_EQ(back.version, "2.11");
  EXPECT_EQ(back.files, (Files{"horalix", "divivar.ini"}));

  // The record of an earlier version: the keys it knows, no list.
  Write(file, "[Horalix]\nPath=/opt/Horalix/\nProduct=Horalix\nVersion=2.03\n");
  EXPECT_EQ(shell.readInstallRecord(back), std::nullopt);
  EXPECT_EQ(back.path, "/opt/Horalix/");
  EXPECT_EQ(back.files, std::nullopt);
  // An empty Files value gives an empty list, while a missing Files key gives nullopt.
  Write(file, "[Horalix]\nPath=/opt/Horalix/\nFiles=\n");
  EXPECT_EQ(shell.readInstallRecord(back), std::nullopt);
  EXPECT_EQ(back.files, Files{}) << "an empty list is a list";

  fs::remove(file);
  // A directory where the file should be makes the write fail, and the error names the file.
  fs::create_directories(file);
  EXPECT_EQ(shell.writeInstallRecord({"a", "b", "c", std::nullopt}), "Unable to write to " + file);
}

// A line of the file cannot hold a line break: the record is refused, not written changed.
TEST_F(PosixShellTest, TheInstallRecordRefusesWhatItCannotHold) {
  using Files = std::vector<std::string>;
  backends::PosixShell shell(folders, nullptr);
  const std::string file = home + "/.config/Orvane/Horalix/install.ini";
  const std::string before = "[Horalix]\nPath=/opt/Horalix/\nVersion=2.03\n";
  struct Case {
    platform::InstallRecord record;
    std::string error;
  } cases[] = {
      {{"/opt/Hora\nlix/", "Horalix", "2.11", Files{"horalix"}},
       "Unable to record a line break in " + file},
      {{"/opt/Hora\rlix/", "Horalix", "2.11", Files{"horalix"}},
       "Unable to record a line break in " + file},
      {{"/opt/Horalix/", "Horalix", "2.11", Files{"hora\nlix"}},
       "Unable to record a line break in " + file},
      {{"/opt/Horalix/", "Horalix", "2.11", Files{"sub/horalix"}},
       "Unable to record the file name sub/horalix"},
  };
  // The file is rewritten before each case, so each refusal is checked against the same earlier
  // text.
  for (const Case& c : cases) {
    Write(file, before);
    EXPECT_EQ(shell.writeInstallRecord(c.record), c.error) << c.record.path;
    EXPECT_EQ(Read(file), before);
  }
}

TEST_F(PosixShellTest, CopiesAProgramThatStaysExecutableAndKeepsAnExistingOne) {
  backends::PosixShell shell(folders, nullptr);
  Write(root + "/setup", "#!/bin/sh\n");
  fs::permissions(root + "/setup", fs::perms::owner_all);
  fs::create_directories(home + "/prog");
  // With true as the third argument, an existing destination is kept: the second copy returns
  // false and the first text stays.
  EXPECT_TRUE(shell.copyFile(root + "/setup", home + "/prog/horalix", true));
  EXPECT_TRUE((fs::status(home + "/prog/horalix").permissions() & fs::perms::owner_exec) !=
              fs::perms::none);
  Write(root + "/setup", "#!/bin/sh\n# newer\n");
  EXPECT_FALSE(shell.copyFile(root + "/setup", home + "/prog/horalix", true));
  EXPECT_EQ(Read(home + "/prog/horalix"), "#!/bin/sh\n");
}

TEST_F(PosixShellTest, StartsTheProgramFileWholeWhateverItsPathHolds) {
  backends::PosixShell shell(folders, nullptr);
  // A path with spaces, both kinds of quote, a dollar sign and an 80-character component, all of
  // which the start must pass through unchanged.
  const std::string dir = home + "/a b \"c\" $d 'e'/" + std::string(80, 'x') + "/";
  const std::string program = dir + "horalix";
  // The script writes its argument count next to itself, which shows both that it ran from that
  // path and how many arguments it got.
  Write(program, "#!/bin/sh\necho \"$#\" > \"$(dirname \"$0\")/started\"\n");
  fs::permissions(program, fs::perms::owner_all);
  shell.startProgramFile(program);
  // The start does not wait for the program, so the test polls every 20 ms for up to ten seconds;
  // the file reads as empty until the script has written it.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (Read(dir + "started").empty() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(Read(dir + "started"), "0\n") << "started with no arguments";
}

}  // namespace
