// SPDX-License-Identifier: MIT
// The settings file on the disk: its bytes, where it lives, and saves that a crash cannot tear.
#include "backends/common/file_settings.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
#include "backends/common/atomic_file.h"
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

// The names in a folder, sorted.
std::vector<std::string> FolderEntries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The paths in a folder and its subfolders, relative to it and sorted; links not followed.
std::vector<std::string> TreeEntries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    names.push_back(entry.path().lexically_relative(dir).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Runs `body` in a child process without the superuser's right to write every file, and gives
// the child's exit status (-1 when it did not exit). A superuser's child becomes "nobody".
template <class Body>
int ExitStatusOfUnprivilegedChild(Body body) {
  const pid_t child = fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
      _exit(100);
    }
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Ends the process at once, as a crash or a kill would.
void KillSelfOnSignal(int) {
  kill(getpid(), SIGKILL);
}

// A settings file that counts its loads.
class CountingFileSettings : public backends::FileSettings {
 public:
  using FileSettings::FileSettings;
  int loads = 0;

 protected:
  std::optional<std::string> loadFile() override {
    ++loads;
    return FileSettings::loadFile();
  }
};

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
  platform::Platform ports{sim,        sim,          sim,          sim,       sim,           sim,
                           sim,        sim,          sim,          file,      sim.autostart, sim,
                           sim.dialUp, sim.shutdown, sim.shutdown, sim.shell, sim,           sim,
                           sim,        sim,          sim};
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

// The start reads every key: the file is parsed once, and again only after it changed, by
// another program in any way or by a save.
TEST_F(FileSettingsTest, ReadsParseTheFileOnceUntilItChanges) {
  const fs::path path = dir / "divivar.ini";
  WriteFile(path, "[s]\nk=10\n");
  CountingFileSettings file({path.string(), path.string()});
  for (int i = 0; i < 35; ++i) ASSERT_EQ(file.readInteger("s", "k", 0), 10);
  EXPECT_EQ(file.loads, 1);

  struct Change {
    const char* what;
    void (*change)(const fs::path&);
    int expected;
  };
  const Change changes[] = {
      {"a new file renamed over it",
       [](const fs::path& p) {
         WriteFile(p.string() + ".new", "[s]\nk=20\n");
         fs::rename(p.string() + ".new", p);
       },
       20},
      {"a write in place of another length",
       [](const fs::path& p) { WriteFile(p, "[s]\nk=300\n"); }, 300},
      {"a write in place of the same length at another time",
       [](const fs::path& p) {
         const auto written = fs::last_write_time(p);
         WriteFile(p, "[s]\nk=400\n");
         fs::last_write_time(p, written + std::chrono::milliseconds(1));
       },
       400},
      {"the file removed", [](const fs::path& p) { fs::remove(p); }, 0},
      {"the file back", [](const fs::path& p) { WriteFile(p, "[s]\nk=5\n"); }, 5},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    const int loads = file.loads;
    c.change(path);
    EXPECT_EQ(file.readInteger("s", "k", 0), c.expected);
    EXPECT_EQ(file.readString("s", "k", "0"), std::to_string(c.expected));
    EXPECT_EQ(file.loads, loads + 1);
  }

  file.writeString("s", "k", "6");
  EXPECT_EQ(file.readInteger("s", "k", 0), 6);
  ASSERT_TRUE(file.save());
  const int loads = file.loads;
  EXPECT_EQ(file.readInteger("s", "k", 0), 6);
  EXPECT_EQ(file.readInteger("s", "k", 0), 6);
  EXPECT_EQ(file.loads, loads + 1);
}

// A settings file that is a symbolic link stays one: the save replaces the file it leads to,
// through a chain of links and relative links too, and fails where no file can be reached.
TEST_F(FileSettingsTest, ASaveThroughASymbolicLinkReplacesTheFileItLeadsTo) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // name in the folder, its target
    std::string target;  // in the folder; empty: none can be written
    bool targetExists;
  };
  const Case cases[] = {
      {"a relative link", {{"divivar.ini", "real.ini"}}, "real.ini", true},
      {"a chain to another folder",
       {{"divivar.ini", "links/middle.ini"}, {"links/middle.ini", "@/data/real.ini"}},
       "data/real.ini",
       true},
      {"a dangling link into a folder that exists",
       {{"divivar.ini", "data/new.ini"}},
       "data/new.ini",
       false},
      {"a dangling link into a missing folder", {{"divivar.ini", "missing/new.ini"}}, "", false},
      {"a loop of links", {{"divivar.ini", "loop.ini"}, {"loop.ini", "divivar.ini"}}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    fs::create_directories(dir / "links");
    for (const auto& [name, target] : c.links) {
      const std::string to = target.starts_with("@") ? dir.string() + target.substr(1) : target;
      fs::create_symlink(to, dir / name);
    }
    if (c.targetExists) WriteFile(dir / c.target, "; mine\n[s]\nk=old\n");
    const fs::path path = dir / "divivar.ini";
    backends::FileSettings file({path.string(), path.string()});
    EXPECT_EQ(file.readString("s", "k", "none"), c.targetExists ? "old" : "none");
    std::vector<std::string> expectedEntries = TreeEntries(dir);

    file.writeString("s", "k", "new");
    EXPECT_EQ(file.save(), !c.target.empty());

    for (const auto& [name, target] : c.links) EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
    if (!c.target.empty()) {
      EXPECT_EQ(ReadFile(dir / c.target), c.targetExists ? "; mine\n[s]\nk=new\n" : "[s]\nk=new\n");
      EXPECT_EQ(file.readString("s", "k", ""), "new");
      if (!c.targetExists) expectedEntries.push_back(c.target);
    }
    std::sort(expectedEntries.begin(), expectedEntries.end());
    EXPECT_EQ(TreeEntries(dir), expectedEntries);
  }
}

// A file without write permission for us is kept as it is, and the save says it failed; a
// writable one is replaced and keeps its permissions.
TEST_F(FileSettingsTest, ASaveKeepsAFileWeMayNotWriteAndReportsIt) {
  // The child may be another user: it gets a folder that anyone may write.
  fs::permissions(dir, fs::perms::all);
  const fs::path path = dir / "divivar.ini";
  for (const mode_t mode : {0444, 0644}) {
    SCOPED_TRACE(mode);
    fs::remove(path);
    const int status = ExitStatusOfUnprivilegedChild([&] {
      if (access(dir.c_str(), W_OK | X_OK) != 0) return 102;
      WriteFile(path, "[s]\nk=old\n");
      if (chmod(path.c_str(), mode) != 0) return 101;
      backends::FileSettings file({path.string(), path.string()});
      file.writeString("s", "k", "new");
      return file.save() ? 10 : 11;
    });
    if (status == 102) GTEST_SKIP() << "the temporary folder is out of another user's reach";
    EXPECT_EQ(status, mode == 0444 ? 11 : 10);
    EXPECT_EQ(ReadFile(path), mode == 0444 ? "[s]\nk=old\n" : "[s]\nk=new\n");
    EXPECT_EQ(fs::status(path).permissions(), static_cast<fs::perms>(mode));
    EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"divivar.ini"});
  }
  // A file nobody may write is kept from this process too, whatever its privileges.
  WriteFile(path, "[s]\nk=old\n");
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  backends::FileSettings file({path.string(), path.string()});
  file.writeString("s", "k", "new");
  EXPECT_FALSE(file.save());
  EXPECT_EQ(ReadFile(path), "[s]\nk=old\n");
}

// The new bytes are written where a crash leaves nothing to clean up: a process killed while
// it writes them leaves the old file and nothing beside it.
TEST_F(FileSettingsTest, AProcessKilledWhileItWritesASaveLeavesNoFileBehind) {
  const fs::path path = dir / "divivar.ini";
  WriteFile(path, "[s]\nk=old\n");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A write past this size raises SIGXFSZ in the middle of the save, which then kills the
    // process.
    signal(SIGXFSZ, KillSelfOnSignal);
    const rlimit limit{64 * 1024, 64 * 1024};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(1);
    backends::FileSettings file({path.string(), path.string()});
    file.writeString("s", "k", std::string(1 << 20, 'x'));
    file.save();
    _exit(2);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"divivar.ini"});
  EXPECT_EQ(ReadFile(path), "[s]\nk=old\n");
}

// The way a file system without unnamed files takes: a named temporary file renamed over the
// file.
TEST_F(FileSettingsTest, ASaveThroughANamedTemporaryFileReplacesTheFile) {
  const fs::path path = dir / "divivar.ini";
  WriteFile(path, "old");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(backends::ReplaceFileAtomically(path, "new", 0644, backends::SaveTemporary::kNamed));
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"divivar.ini"});
}

}  // namespace
