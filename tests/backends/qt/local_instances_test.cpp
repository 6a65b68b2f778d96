// SPDX-License-Identifier: MIT
// One running copy per settings file on a POSIX desktop: the lock, the hand-over of a later
// start over the local socket, and what a copy that ended leaves behind.
#include "backends/qt/local_instances.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

class LocalInstancesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string dir = (std::filesystem::temp_directory_path() / "horalix-run.XXXXXX").string();
    ASSERT_TRUE(mkdtemp(dir.data()));
    folder = dir;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // A later copy's hand-over, from a thread of its own: the running copy answers from this
  // thread's event loop, which runs meanwhile.
  std::optional<platform::InstanceReply> HandOverFrom(qtbackend::LocalInstances& later,
                                                      const Arguments& arguments) {
    auto answer = std::async(std::launch::async, [&] { return later.handOver(arguments); });
    const QDeadlineTimer deadline(10000);
    while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready &&
           !deadline.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return answer.get();
  }

  std::string folder;
};

TEST_F(LocalInstancesTest, ALaterCopyOnTheSameSettingsHandsItsStartToTheRunningOne) {
  qtbackend::LocalInstances running(folder);
  std::vector<Arguments> requests;
  running.setRequestHandler([&](const Arguments& a) {
    requests.push_back(a);
    return a.empty() ? platform::InstanceReply{}
                     : platform::InstanceReply{static_cast<int>(a.size()), "reply\n" + a[0]};
  });
  ASSERT_TRUE(running.claim("/home/u/apps/divivar.ini"));

  qtbackend::LocalInstances later(folder);
  EXPECT_FALSE(later.claim("/home/u/apps/divivar.ini"));
  const auto plain = HandOverFrom(later, {});
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->status, 0);
  EXPECT_EQ(plain->output, "");
  const auto answered = HandOverFrom(later, {"--show", "", "a b\nc"});
  ASSERT_TRUE(answered);
  EXPECT_EQ(answered->status, 3);
  EXPECT_EQ(answered->output, "reply\n--show") << "the reply comes back whole";
  EXPECT_EQ(requests, (std::vector<Arguments>{{}, {"--show", "", "a b\nc"}}));

  // Another settings file is another program.
  qtbackend::LocalInstances other(folder);
  EXPECT_TRUE(other.claim("/home/u/other/divivar.ini"));
  EXPECT_NE(other.socketPath(), running.socketPath());

  struct stat info {};
  ASSERT_EQ(stat(running.socketPath().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 077, 0u) << "only the user may connect";
}

// A copy that ended, however it ended, holds nothing: the next start runs, and takes over the
// socket it left.
TEST_F(LocalInstancesTest, TheClaimEndsWithTheCopyAndAStartThenRuns) {
  std::string socket;
  {
    qtbackend::LocalInstances ended(folder);
    ASSERT_TRUE(ended.claim("/opt/horalix/divivar.ini"));
    socket = ended.socketPath();
  }
  // A crash leaves the socket file; the lock went with the process.
  ASSERT_EQ(mknod(socket.c_str(), S_IFSOCK | 0600, 0), 0);
  qtbackend::LocalInstances next(folder);
  ASSERT_TRUE(next.claim("/opt/horalix/divivar.ini"));
  bool asked = false;
  next.setRequestHandler([&](const Arguments&) {
    asked = true;
    return platform::InstanceReply{};
  });
  qtbackend::LocalInstances later(folder);
  EXPECT_FALSE(later.claim("/opt/horalix/divivar.ini"));
  EXPECT_TRUE(HandOverFrom(later, {}));
  EXPECT_TRUE(asked);
}

// A command finds the running copy before the toolkit starts: it looks without claiming, so
// the copy it found keeps running and a later start can still claim once that copy has ended.
TEST_F(LocalInstancesTest, ACommandFindsTheRunningCopyWithoutClaimingAnything) {
  const std::string settings = "/srv/timer/divivar.ini";
  qtbackend::LocalInstances looking(folder);
  EXPECT_FALSE(looking.findRunning(settings)) << "no copy ever ran";
  std::string socket;
  {
    qtbackend::LocalInstances running(folder);
    ASSERT_TRUE(running.claim(settings));
    socket = running.socketPath();
    running.setRequestHandler([](const Arguments& a) {
      return platform::InstanceReply{0, a.empty() ? "" : a[0]};
    });
    qtbackend::LocalInstances command(folder);
    ASSERT_TRUE(command.findRunning(settings));
    EXPECT_FALSE(qtbackend::LocalInstances(folder).findRunning("/srv/other/divivar.ini"));
    const auto reply = HandOverFrom(command, {"--status"});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->output, "--status");
    EXPECT_TRUE(command.findRunning(settings)) << "looking twice finds it still";
    EXPECT_FALSE(qtbackend::LocalInstances(folder).claim(settings)) << "the running copy keeps it";
  }
  EXPECT_FALSE(looking.findRunning(settings)) << "the copy has ended";
  qtbackend::LocalInstances next(folder);
  EXPECT_TRUE(next.claim(settings)) << "looking left no claim behind";
}

// Where no running copy answers (it hangs before it listens), the later copy gives up after a
// few seconds instead of opening a second window.
TEST_F(LocalInstancesTest, AHandOverThatNobodyTakesFails) {
  qtbackend::LocalInstances later(folder);
  ASSERT_TRUE(later.claim("/opt/horalix/divivar.ini"));
  const std::string socket = later.socketPath();
  qtbackend::LocalInstances deaf(folder, std::chrono::milliseconds(300));
  EXPECT_FALSE(deaf.claim("/opt/horalix/divivar.ini"));
  // The running copy's socket is gone: nothing to reach.
  std::filesystem::remove(socket);
  EXPECT_FALSE(deaf.handOver({}));
}

TEST(LocalInstancesFolderTest, TheRuntimeFolderIsTheUsersOwnOrAPrivateOneMadeForIt) {
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  const std::string before = saved ? saved : "";
  const char* savedTmp = std::getenv("TMPDIR");
  const std::string beforeTmp = savedTmp ? savedTmp : "";
  std::string open = (std::filesystem::temp_directory_path() / "horalix-open.XXXXXX").string();
  ASSERT_TRUE(mkdtemp(open.data()));
  // The private folder is made under TMPDIR: here, inside the test's own folder.
  setenv("TMPDIR", open.c_str(), 1);
  chmod(open.c_str(), 0777);
  setenv("XDG_RUNTIME_DIR", open.c_str(), 1);
  const std::string fallback = qtbackend::LocalInstances::RuntimeFolder();
  EXPECT_EQ(fallback, open + "/horalix-" + std::to_string(geteuid()))
      << "a folder others may enter is no runtime folder";
  struct stat info {};
  ASSERT_EQ(lstat(fallback.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 077, 0u);
  chmod(open.c_str(), 0700);
  EXPECT_EQ(qtbackend::LocalInstances::RuntimeFolder(), open);
  if (saved) {
    setenv("XDG_RUNTIME_DIR", before.c_str(), 1);
  } else {
    unsetenv("XDG_RUNTIME_DIR");
  }
  if (savedTmp) {
    setenv("TMPDIR", beforeTmp.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
  std::filesystem::remove_all(open);
}

}  // namespace
