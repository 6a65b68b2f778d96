// SPDX-License-Identifier: MIT
// The session's autostart entry on a freedesktop desktop, in a temporary configuration folder.
#include "backends/common/desktop_autostart.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "backends/common/posix_shell.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh folder from mkdtemp as its configuration home; TearDown removes it with
// everything inside.
class DesktopAutostartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/horalix-autostart-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    configHome = pattern;
  }
  void TearDown() override { fs::remove_all(configHome); }

  // A file that does not exist reads as an empty string, so a check on it fails instead of
  // throwing.
  static std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string configHome;
};

// An empty or relative XDG_CONFIG_HOME is ignored, and the folder falls back to .config under the
// home folder.
TEST_F(DesktopAutostartTest, TheFolderFollowsXdgConfigHomeWhenItIsAnAbsolutePath) {
  EXPECT_EQ(backends::AutostartFolder("/x/cfg", "/home/u"), "/x/cfg/autostart");
  EXPECT_EQ(backends::AutostartFolder("", "/home/u"), "/home/u/.config/autostart");
  EXPECT_EQ(backends::AutostartFolder("cfg", "/home/u"), "/home/u/.config/autostart");
}

// The executable's path is one quoted argument whatever it holds: the quoting rules of Exec
// first, then the escapes of a string value.
TEST_F(DesktopAutostartTest, TheExecValueQuotesThePathSoEveryCharacterSurvives) {
  struct Case {
    const char* path;
    const char* exec;
  } cases[] = {
      {"/usr/bin/horalix", R"("/usr/bin/horalix")"},
      {"/home/u/My Tools/horalix", R"("/home/u/My Tools/horalix")"},
      {R"(/opt/"q"/horalix)", R"("/opt/\\"q\\"/horalix")"},
      {R"(/opt/back\slash/horalix)", R"("/opt/back\\\\slash/horalix")"},
      {"/opt/$HOME/`x`/horalix", R"("/opt/\\$HOME/\\`x\\`/horalix")"},
      {"/opt/it's/horalix", R"("/opt/it's/horalix")"},
      {"/opt/line\nbreak\t/horalix", R"("/opt/line\nbreak\t/horalix")"},
      // GLib looks for the first word's program before it undoes "%%": a shell starts it.
      {"/opt/100%/horalix", R"(/bin/sh -c "exec \\"\\$0\\" \\"\\$@\\"" "/opt/100%%/horalix")"},
  };
  for (const Case& c : cases) EXPECT_EQ(backends::DesktopExecValue(c.path), c.exec) << c.path;
}

TEST_F(DesktopAutostartTest, EnableWritesAValidEntryAndDisableRemovesIt) {
  // configHome is absolute, so the home argument is never used; "/nonexistent" shows that.
  backends::DesktopAutostart autostart(backends::AutostartFolder(configHome, "/nonexistent"));
  const std::string entry = configHome + "/autostart/horalix.desktop";
  EXPECT_EQ(autostart.entryPath(), entry);

  // enable and disable give std::nullopt on success, and an error message otherwise.
  EXPECT_EQ(autostart.enable("/home/u/My \"Tools\"/horalix"), std::nullopt);

  // The path's quote is first escaped for Exec as \", then that backslash is doubled for a string
  // value, so the file holds \\" for each quote.
  EXPECT_EQ(Read(entry),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Horalix\n"
            "Comment=Sets the waiting alarm again\n"
            "Exec=\"/home/u/My \\\\\"Tools\\\\\"/horalix\"\n"
            "Terminal=false\n"
            "X-GNOME-Autostart-enabled=true\n");
  // std::system gives a wait status: WIFEXITED must hold before WEXITSTATUS means anything.
  const std::string validate = "desktop-file-validate '" + entry + "'";
  const int status = std::system(validate.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "desktop-file-validate (package desktop-file-utils)";
  EXPECT_EQ(fs::directory_iterator(configHome + "/autostart")->path(), entry)
      << "no temporary file is left beside the entry";

  EXPECT_EQ(autostart.enable("/usr/bin/horalix"), std::nullopt);
  EXPECT_NE(Read(entry).find("Exec=\"/usr/bin/horalix\"\n"), std::string::npos);

  EXPECT_EQ(autostart.disable(), std::nullopt);
  EXPECT_FALSE(fs::exists(entry));
  // A second disable finds no entry, and that still counts as success.
  EXPECT_EQ(autostart.disable(), std::nullopt) << "nothing to remove is no failure";
}

TEST_F(DesktopAutostartTest, AFolderThatCannotBeMadeIsReportedWithThePath) {
  // A file where the configuration folder should be: no folder can be made in it.
  std::ofstream(configHome + "/file") << "x";
  // configHome/file is a regular file, so no folder can be created under it and enable must fail.
  backends::DesktopAutostart autostart(configHome + "/file/autostart");
  EXPECT_EQ(autostart.enable("/usr/bin/horalix"),
            "Unable to write to " + configHome + "/file/autostart/horalix.desktop");
  EXPECT_EQ(autostart.disable(), std::nullopt);
}

// The autostart entry and the setup's shortcut start the program through GLib's launcher and
// pass desktop-file-validate, whatever the program's path holds. gio runs on a session bus of
// its own, in a temporary home.
TEST_F(DesktopAutostartTest, GioStartsTheProgramOfEachEntryWhateverItsPathHolds) {
  // The test is skipped when any of the three tools is missing from PATH.
  if (std::system("{ command -v gio && command -v desktop-file-validate && "
                  "command -v dbus-run-session; } >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "needs gio (libglib2.0-bin), desktop-file-validate (desktop-file-utils) "
                    "and dbus-run-session (dbus-daemon)";
  }
  const std::string home = configHome + "/home";
  // DBUS_SESSION_BUS_ADDRESS is unset and dbus-run-session starts a private bus, so gio never
  // reaches the user's session; all XDG folders lie under the temporary folder.
  const std::string environment = "env -u DBUS_SESSION_BUS_ADDRESS HOME='" + home +
                                  "' XDG_CONFIG_HOME='" + home + "/.config' XDG_DATA_HOME='" +
                                  home + "/.local/share' XDG_RUNTIME_DIR='" + configHome + "'";
  // The folder names cover spaces, quotes, percent signs and field codes, shell expansions,
  // backslashes, control characters, and a leading = or -.
  const std::string folders[] = {"My Tools",    "say \"hi\"",       "100%",       "50% off %f %%",
                                 "$HOME ${x}",  "back\\slash\\",    "`id` $(id)", "it's",
                                 "line\nbreak", "tab\tand\rreturn", "=x",         "-dash"};
  int n = 0;
  for (const std::string& folder : folders) {
    SCOPED_TRACE(folder);
    const std::string dir = configHome + "/programs/" + folder;
    const std::string program = dir + "/horalix";
    // Each folder gets its own marker, so a late start from an earlier folder cannot satisfy a
    // later check.
    const std::string marker = configHome + "/started" + std::to_string(n++);
    fs::create_directories(dir);
    // The program writes the path it was started under, and its working folder.
    std::ofstream(program) << "#!/bin/sh\nprintf '%s|%s' \"$0\" \"$(pwd)\" > '" << marker
                           << ".new'\nmv '" << marker << ".new' '" << marker << "'\n";
    // owner_all includes execute permission, which the script needs in order to run.
    fs::permissions(program, fs::perms::owner_all);

    backends::DesktopAutostart autostart(configHome + "/autostart");
    ASSERT_EQ(autostart.enable(program), std::nullopt);
    const std::string shortcut = configHome + "/horalix.desktop";
    // The working folder is given with a trailing slash, but pwd prints it without one, which is
    // the form checked below.
    std::ofstream(shortcut) << backends::DesktopEntry(
        {program, "", "Run Horalix Program", dir + "/"}, "horalix");
    for (const std::string& entry : {autostart.entryPath(), shortcut}) {
      SCOPED_TRACE(Read(entry));
      const int valid = std::system(("desktop-file-validate '" + entry + "'").c_str());
      EXPECT_TRUE(WIFEXITED(valid) && WEXITSTATUS(valid) == 0);
      // Both entries of a folder share one marker, so it is removed before each launch.
      fs::remove(marker);
      const std::string launch = environment + " dbus-run-session -- gio launch '" + entry +
                                 "' >'" + configHome + "/gio.log' 2>&1";
      const int launched = std::system(launch.c_str());
      // When a launch fails, gio's log is reported and the wait for that entry is skipped.
      if (!WIFEXITED(launched) || WEXITSTATUS(launched) != 0) {
        ADD_FAILURE() << "gio launch failed: " << Read(configHome + "/gio.log");
        continue;
      }
      // gio launch may return before the program has run, so the test polls every 20 ms for up to
      // ten seconds.
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!fs::exists(marker) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      const std::string started = Read(marker);
      // The script's $0 equals program only if every character of the path survived the entry's
      // quoting.
      EXPECT_EQ(started.substr(0, started.find('|')), program);
      if (entry == shortcut) {
        EXPECT_EQ(started.substr(started.find('|') + 1), dir) << "the entry's working folder";
      }
    }
  }
}

}  // namespace
