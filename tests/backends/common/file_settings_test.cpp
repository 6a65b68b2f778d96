// SPDX-License-Identifier: MIT
// The settings file on the disk: its bytes, where it lives, and saves that a crash cannot tear.
#include "backends/common/file_settings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/main.h"
#include "backends/sim/sim_platform.h"
#include "ui/application.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

class FileSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "horalix-settings-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  fs::path dir;
};

// The file a first close writes, compared with one written by hand from the table of keys.
TEST_F(FileSettingsTest, AFreshFileHoldsTheDefaultsByteForByte) {
  const std::string path = (dir / "divivar.ini").string();
  backends::FileSettings file({path, path});
  sim::SimPlatform sim;
  platform::Platform ports{
      sim,  sim,           sim, sim,        sim,          sim,          sim,       sim, sim,
      file, sim.autostart, sim, sim.dialUp, sim.shutdown, sim.shutdown, sim.shell, sim};
  ui::TApplication app(ports, sim.peers());
  auto* form = app.CreateForm<Tmainform>();
  app.Run();

  app.HandleEvent([form] { form->Close(); });

  ASSERT_TRUE(app.Terminated());
  EXPECT_EQ(ReadFile(path), ReadFile(fs::path(HORALIX_TEST_DATA) / "divivar_fresh.ini"));
}

TEST_F(FileSettingsTest, TheFileLivesBesideTheProgramOrInTheConfigurationFolder) {
  const std::string exe = (dir / "bin").string();
  const std::string home = (dir / "home").string();
  const std::string xdg = (dir / "xdg").string();
  const std::string beside = exe + "/divivar.ini";
  const std::string inHome = home + "/.config/Horalix/divivar.ini";
  const std::string inXdg = xdg + "/Horalix/divivar.ini";
  struct Case {
    const char* what;
    bool exeWritable;
    std::string xdgConfigHome;
    std::vector<std::string> existing;
    backends::SettingsLocation expected;
  };
  const std::vector<Case> cases = {
      {"a new file beside a writable program", true, xdg, {}, {beside, beside}},
      {"a new file in $XDG_CONFIG_HOME", false, xdg, {}, {inXdg, inXdg}},
      {"a new file in ~/.config", false, "", {}, {inHome, inHome}},
      {"a relative $XDG_CONFIG_HOME counts for nothing", false, "rel", {}, {inHome, inHome}},
      {"the file beside the program", true, xdg, {beside, inXdg}, {beside, beside}},
      {"the file in the configuration folder", true, xdg, {inXdg}, {inXdg, inXdg}},
      {"a read-only file beside the program", false, xdg, {beside}, {beside, inXdg}},
      {"the configuration folder's over a read-only one",
       false,
       xdg,
       {beside, inXdg},
       {inXdg, inXdg}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir / "bin");
    fs::remove_all(dir / "home");
    fs::remove_all(dir / "xdg");
    fs::create_directories(exe);
    for (const std::string& path : c.existing) WriteFile(path, "[s]\n");
    const auto found = backends::LocateSettingsFile(exe, c.exeWritable, c.xdgConfigHome, home);
    EXPECT_EQ(found.readPath, c.expected.readPath);
    EXPECT_EQ(found.savePath, c.expected.savePath);
  }
}

TEST_F(FileSettingsTest, TheEnvironmentNamesTheConfigurationFolder) {
  const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
  const std::string savedXdg = oldXdg ? oldXdg : "";
  setenv("HOME", (dir / "home").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (dir / "xdg").c_str(), 1);

  // A program folder that does not exist cannot be written.
  const auto found = backends::LocateSettingsFile((dir / "missing").string());

  setenv("HOME", oldHome.c_str(), 1);
  if (oldXdg) {
    setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
  EXPECT_EQ(found.savePath, (dir / "xdg/Horalix/divivar.ini").string());
}

// Settings read from a file the user may not write go, with its other lines, into a new file
// in a folder that the save makes.
TEST_F(FileSettingsTest, ASaveElsewhereKeepsTheReadFilesLinesAndMakesItsFolder) {
  const fs::path readOnly = dir / "bin/divivar.ini";
  const fs::path target = dir / "config/Horalix/divivar.ini";
  WriteFile(readOnly, "; shipped\n[s]\nk=old\n");
  backends::FileSettings file({readOnly.string(), target.string()});
  EXPECT_EQ(file.readString("s", "k", ""), "old");

  file.writeString("s", "n", "new");
  ASSERT_TRUE(file.save());

  EXPECT_EQ(ReadFile(target), "; shipped\n[s]\nk=old\nn=new\n");
  EXPECT_EQ(ReadFile(readOnly), "; shipped\n[s]\nk=old\n");
  EXPECT_EQ(file.readString("s", "n", ""), "new");
}

// A save that a crash ended leaves its temporary file; the next save clears it away.
TEST_F(FileSettingsTest, ASaveRemovesTheTemporaryFilesOfSavesACrashEnded) {
  const fs::path target = dir / "divivar.ini";
  struct Left {
    const char* name;
    bool old;
    bool stays;
  } left[] = {{"divivar.ini.a1B2c3", true, false},
              {"divivar.ini.Zz9Yy8", false, true},  // another copy may be saving right now
              {"divivar.ini.bak", true, true},
              {"other.ini.a1B2c3", true, true}};
  for (const Left& l : left) {
    WriteFile(dir / l.name, "[s]\nk=v");
    if (l.old) {
      fs::last_write_time(dir / l.name, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
  }
  backends::FileSettings file({target.string(), target.string()});
  file.writeString("s", "k", "v");
  ASSERT_TRUE(file.save());
  for (const Left& l : left) EXPECT_EQ(fs::exists(dir / l.name), l.stays) << l.name;
}

TEST_F(FileSettingsTest, ASaveThatCannotWriteReportsItAndKeepsTheOldFile) {
  const fs::path blocker = dir / "file";
  WriteFile(blocker, "not a folder");
  backends::FileSettings file(
      {(blocker / "divivar.ini").string(), (blocker / "divivar.ini").string()});
  file.writeString("s", "k", "v");
  EXPECT_FALSE(file.save());
  EXPECT_EQ(ReadFile(blocker), "not a folder");
}

// A process killed at any moment of a save leaves the old file or the new one, whole.
TEST_F(FileSettingsTest, AKillDuringASaveNeverLeavesATornFile) {
  const std::string path = (dir / "divivar.ini").string();
  auto contents = [](char fill) {
    backends::IniDocument doc;
    for (int k = 0; k < 64; ++k) doc.set("s", "k" + std::to_string(k), std::string(1000, fill));
    return doc.bytes();
  };
  const std::string a = contents('a'), b = contents('b');
  WriteFile(path, a);
  std::mt19937 random(20261216);
  std::uniform_int_distribution<int> delayUs(0, 3000);
  constexpr int kKills = 200;
  for (int round = 0; round < kKills; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      backends::FileSettings file({path, path});
      for (int n = 0;; ++n) {
        const char fill = n % 2 ? 'a' : 'b';
        for (int k = 0; k < 64; ++k) {
          file.writeString("s", "k" + std::to_string(k), std::string(1000, fill));
        }
        if (!file.save()) _exit(1);
      }
    }
    usleep(static_cast<useconds_t>(delayUs(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child failed in round " << round;
    const std::string now = ReadFile(path);
    ASSERT_TRUE(now == a || now == b) << "torn file after round " << round;
  }
}

}  // namespace
