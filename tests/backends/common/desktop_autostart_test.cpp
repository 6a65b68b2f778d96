// SPDX-License-Identifier: MIT
// The session's autostart entry on a freedesktop desktop, in a temporary configuration folder.
#include "backends/common/desktop_autostart.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class DesktopAutostartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/horalix-autostart-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    configHome = pattern;
  }
  void TearDown() override { fs::remove_all(configHome); }

  static std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string configHome;
};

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
      {"/opt/100%/horalix", R"("/opt/100%%/horalix")"},
      {"/opt/it's/horalix", R"("/opt/it's/horalix")"},
  };
  for (const Case& c : cases) EXPECT_EQ(backends::DesktopExecValue(c.path), c.exec) << c.path;
}

TEST_F(DesktopAutostartTest, EnableWritesAValidEntryAndDisableRemovesIt) {
  backends::DesktopAutostart autostart(backends::AutostartFolder(configHome, "/nonexistent"));
  const std::string entry = configHome + "/autostart/horalix.desktop";
  EXPECT_EQ(autostart.entryPath(), entry);

  EXPECT_EQ(autostart.enable("/home/u/My \"Tools\"/horalix"), std::nullopt);

  EXPECT_EQ(Read(entry),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Horalix\n"
            "Comment=Sets the waiting alarm again\n"
            "Exec=\"/home/u/My \\\\\"Tools\\\\\"/horalix\"\n"
            "Terminal=false\n"
            "X-GNOME-Autostart-enabled=true\n");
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
  EXPECT_EQ(autostart.disable(), std::nullopt) << "nothing to remove is no failure";
}

TEST_F(DesktopAutostartTest, AFolderThatCannotBeMadeIsReportedWithThePath) {
  // A file where the configuration folder should be: no folder can be made in it.
  std::ofstream(configHome + "/file") << "x";
  backends::DesktopAutostart autostart(configHome + "/file/autostart");
  EXPECT_EQ(autostart.enable("/usr/bin/horalix"),
            "Unable to write to " + configHome + "/file/autostart/horalix.desktop");
  EXPECT_EQ(autostart.disable(), std::nullopt);
}

}  // namespace
