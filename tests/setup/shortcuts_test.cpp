// SPDX-License-Identifier: MIT
// MakeShortcut, GetProgramsDir and ClearDir on the simulated shell and file tree.
#include "setup/shortcuts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/sim/sim_platform.h"
#include "ui/application.h"

namespace {

// Fixture with one simulated platform per test; shell and app are declared after sim, so both are
// built from a platform that already exists.
class ShortcutsTest : public ::testing::Test {
 protected:
  sim::SimPlatform sim;
  sim::SimShell& shell = sim.shell;
  ui::TApplication app{sim.ports(), sim.peers()};

  // Collects the text of each message box the platform recorded, in order, so a test can compare
  // them as one vector.
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& box : sim.messageBoxes) texts.push_back(box.text);
    return texts;
  }
};

// The table expects these results: location 0 is the desktop, with an optional sub-folder; 3 is
// the programs folder; 4 takes the folder argument as the whole directory, with or without a
// trailing separator. Locations 1, 2, 5 and 255, and 4 with an empty folder, write nothing and
// leave result as it was.
TEST_F(ShortcutsTest, LocationCodePicksTheFolderOrLeavesTheResultAlone) {
  // Only these directories exist in the simulated shell, so "Tools" and "/menu" are found and the
  // desktop's "Missing" is not.
  shell.addDirectory("/home/user/Desktop/Tools");
  shell.addDirectory("/home/user/.local/share/applications");
  shell.addDirectory("/menu");
  const std::string target = "/apps/Horalix/horalix";
  // One row per call: location code, folder argument, whether a shortcut must be written, and the
  // path expected in result.
  struct Case {
    std::uint8_t location;
    const char* folder;
    bool written;
    const char* result;  // "unchanged" when no folder was found
  } cases[] = {
      {0, "", true, "/home/user/Desktop/horalix.desktop"},
      {0, "Tools", true, "/home/user/Desktop/Tools/horalix.desktop"},
      // A sub-folder is not created: nothing is written, but the result names the path.
      {0, "Missing", false, "/home/user/Desktop/Missing/horalix.desktop"},
      {1, "", false, "unchanged"},
      {2, "", false, "unchanged"},
      {3, "", true, "/home/user/.local/share/applications/horalix.desktop"},
      {4, "/menu", true, "/menu/horalix.desktop"},
      {4, "/menu/", true, "/menu/horalix.desktop"},
      {4, "", false, "unchanged"},
      {5, "/menu", false, "unchanged"},
      {255, "/menu", false, "unchanged"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so the empty and count checks see only this case's write.
    shell.shortcuts.clear();
    // Preset to "unchanged", so a case that must not touch result can be told apart from one that
    // sets it.
    std::string result = "unchanged";
    // The working directory is empty and the arguments are "-x"; the link's file name is the
    // target's base name plus ".desktop", e.g. horalix gives horalix.desktop.
    const bool written = setup::MakeShortcut(app, target, c.location, c.folder, "", "-x",
                                             "Run Horalix Program", result);
    // Failures in this case are labelled with the location and folder, e.g. "4 /menu/".
    SCOPED_TRACE(std::to_string(c.location) + " " + c.folder);
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(result, c.result);
    if (!c.written) {
      EXPECT_TRUE(shell.shortcuts.empty());
      continue;
    }
    // ASSERT ends the whole test, so the lookup below runs only when exactly one link exists at
    // result.
    ASSERT_EQ(shell.shortcuts.count(result), 1u);
    const platform::ShortcutLink& link = shell.shortcuts[result];
    EXPECT_EQ(link.target, target);
    EXPECT_EQ(link.arguments, "-x");
    EXPECT_EQ(link.description, "Run Horalix Program");
    // No working directory given: the target's own, with its trailing separator.
    EXPECT_EQ(link.workingDirectory, "/apps/Horalix/");
  }
}

// A working directory given as "/work" is stored as given, with no separator added.
TEST_F(ShortcutsTest, AGivenWorkingDirectoryIsKeptAndAFailedWriteStillNamesThePath) {
  shell.addDirectory("/menu");
  std::string result;
  EXPECT_TRUE(setup::MakeShortcut(app, "/a/horalix", 4, "/menu", "/work", "", "", result));
  EXPECT_EQ(shell.shortcuts["/menu/horalix.desktop"].workingDirectory, "/work");

  // Makes the simulated shell reject the write.
  shell.shortcutsFail = true;
  // Cleared so the expected path can only come from the failing call.
  result.clear();
  EXPECT_FALSE(setup::MakeShortcut(app, "/a/horalix", 4, "/menu", "", "", "", result));
  EXPECT_EQ(result, "/menu/horalix.desktop");
}

// The shell's Programs folder comes back as given; with that folder erased from the simulated
// shell the result is an empty string.
TEST_F(ShortcutsTest, ProgramsDirIsTheShellsFolderOrEmpty) {
  EXPECT_EQ(setup::GetProgramsDir(app), "/home/user/.local/share/applications");
  shell.folders.erase(platform::ShellFolder::Programs);
  EXPECT_EQ(setup::GetProgramsDir(app), "");
}

// The tree holds a hidden directory with a hidden file and a link. below() lists the path itself
// too, so an empty result means /opt/old is gone as well.
TEST_F(ShortcutsTest, ClearDirDeletesAWholeTreeWithHiddenEntriesAndLinks) {
  shell.addFile("/opt/old/horalix", "old");
  shell.addFile("/opt/old/divivar.ini");
  shell.addFile("/opt/old/.hidden/.system");
  shell.addLink("/opt/old/sub/link-to-elsewhere");
  shell.addFile("/opt/oldest/keep");

  EXPECT_TRUE(setup::ClearDir(app, "/opt/old/"));
  EXPECT_TRUE(shell.below("/opt/old").empty());
  // "/opt/oldest" begins with the same characters as "/opt/old", so deletion has to match whole
  // path components, not string prefixes.
  EXPECT_TRUE(shell.exists("/opt/oldest/keep")) << "a sibling whose name starts alike stays";
  EXPECT_TRUE(sim.messageBoxes.empty());
}

// A directory that does not exist counts as success and shows no message.
TEST_F(ShortcutsTest, ClearDirOnAMissingDirectoryIsQuietAndSucceeds) {
  EXPECT_TRUE(setup::ClearDir(app, "/opt/none/"));
  EXPECT_TRUE(sim.messageBoxes.empty());
}

// One locked file makes ClearDir return false and shows one OK-only box with its full path. Every
// other file goes, while the locked file and the directories above it stay.
TEST_F(ShortcutsTest, AFileThatCannotBeDeletedIsShownAndEverythingElseGoes) {
  shell.addFile("/opt/old/a");
  shell.addFile("/opt/old/sub/busy", "", /*locked=*/true);
  shell.addFile("/opt/old/sub/b");
  shell.addFile("/opt/old/z");

  EXPECT_FALSE(setup::ClearDir(app, "/opt/old/"));
  EXPECT_EQ(messages(), std::vector<std::string>{"Could NOT delete /opt/old/sub/busy"});
  EXPECT_EQ(sim.messageBoxes[0].flags, platform::kMbOk);
  // below() gives the path and everything under it, in sorted order.
  EXPECT_EQ(shell.below("/opt/old"),
            (std::vector<std::string>{"/opt/old", "/opt/old/sub", "/opt/old/sub/busy"}));
}

// The root, the home with and without a separator, and the home's parent all return false, delete
// nothing and show no message.
TEST_F(ShortcutsTest, ClearDirRefusesARootAndTheHomeAndTouchesNothing) {
  shell.addFile("/home/user/notes");
  for (const char* dir : {"/", "/home/user", "/home/user/", "/home"}) {
    EXPECT_FALSE(setup::ClearDir(app, dir)) << dir;
  }
  EXPECT_TRUE(shell.exists("/home/user/notes"));
  EXPECT_TRUE(sim.messageBoxes.empty());
}

// A file sits where a directory is named: ClearDir returns false and the file stays.
TEST_F(ShortcutsTest, AFileWhereTheDirectoryShouldBeIsLeftAndReported) {
  shell.addFile("/opt/horalix-file");
  EXPECT_FALSE(setup::ClearDir(app, "/opt/horalix-file/"));
  EXPECT_TRUE(shell.exists("/opt/horalix-file"));
}

// Only the listed names directly in /opt/app are removed: the file and the link go. "extra.dat" is
// a directory here and stays whole, "missing" is absent, and "../other" reaches nothing outside.
// No box is shown, yet the call returns false.
TEST_F(ShortcutsTest, RemoveInstalledFilesTakesTheNamedFilesAndNothingElse) {
  shell.addFile("/opt/app/horalix", "old");
  shell.addLink("/opt/app/divivar.ini");
  shell.addFile("/opt/app/notes.txt");
  shell.addFile("/opt/app/extra.dat/photo.jpg");
  shell.addFile("/opt/other");
  EXPECT_FALSE(setup::RemoveInstalledFiles(
      app, "/opt/app", {"horalix", "divivar.ini", "extra.dat", "missing", "../other"}));
  EXPECT_EQ(shell.below("/opt/app"),
            (std::vector<std::string>{"/opt/app", "/opt/app/extra.dat",
                                      "/opt/app/extra.dat/photo.jpg", "/opt/app/notes.txt"}))
      << "a folder under an installed file's name is left whole";
  EXPECT_TRUE(shell.exists("/opt/other"));
  EXPECT_TRUE(sim.messageBoxes.empty());
  // Both names are gone by now, and the call returns true with a directory path that ends in a
  // separator.
  EXPECT_TRUE(setup::RemoveInstalledFiles(app, "/opt/app/", {"horalix", "divivar.ini"}));
}

// The locked first name is reported with its full path, and the next name is still deleted.
TEST_F(ShortcutsTest, RemoveInstalledFilesShowsAFileThatStays) {
  shell.addFile("/opt/app/horalix", "", /*locked=*/true);
  shell.addFile("/opt/app/divivar.ini");
  EXPECT_FALSE(setup::RemoveInstalledFiles(app, "/opt/app/", {"horalix", "divivar.ini"}));
  EXPECT_EQ(messages(), std::vector<std::string>{"Could NOT delete /opt/app/horalix"});
  EXPECT_FALSE(shell.exists("/opt/app/divivar.ini"));
}

// Accepted names include a leading dot, an extension, a space and "..."; rejected are empty, "."
// and "..", either slash, a drive colon, and CR or LF.
TEST_F(ShortcutsTest, APlainFileNameHasNoFolderPart) {
  for (const char* name : {"horalix", "horalix.exe", "divivar.ini", ".hidden", "a b", "..."}) {
    EXPECT_TRUE(setup::IsPlainFileName(name)) << name;
  }
  for (const char* name : {"", ".", "..", "../x", "a/b", "/x", "a\\b", "C:x", "a\nb", "a\rb"}) {
    EXPECT_FALSE(setup::IsPlainFileName(name)) << name;
  }
  // The length-taking constructor keeps the embedded NUL, which is rejected too.
  EXPECT_FALSE(setup::IsPlainFileName(std::string("a\0b", 3)));
}

}  // namespace
