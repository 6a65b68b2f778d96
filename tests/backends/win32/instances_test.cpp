// SPDX-License-Identifier: MIT
// One running copy per settings file on Windows: the named mutex, the hand-over of a later
// start to the running copy's window, and the reply that comes back.
#include "backends/win32/instances.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;
using Reply = std::optional<platform::InstanceReply>;

// A later copy's hand-over, from a thread of its own, while this thread serves its messages
// as the running copy's loop does.
Reply HandOverFrom(win32backend::Win32Instances& later, const Arguments& arguments) {
  auto answer = std::async(std::launch::async, [&] { return later.handOver(arguments); });
  const ULONGLONG deadline = GetTickCount64() + 10000;
  while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready &&
         GetTickCount64() < deadline) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  return answer.get();
}

TEST(Win32InstancesTest, ALaterCopyOnTheSameSettingsHandsItsStartToTheRunningOne) {
  std::vector<Arguments> requests;
  {
    win32backend::Win32Instances running;
    running.setRequestHandler([&](const Arguments& a) {
      requests.push_back(a);
      return platform::InstanceReply{};
    });
    ASSERT_TRUE(running.claim("C:\\Tools\\Horalix\\divivar.ini"));

    // The same file, spelt in another case, is the same file on Windows.
    win32backend::Win32Instances later;
    EXPECT_FALSE(later.claim("c:\\tools\\horalix\\DIVIVAR.INI"));
    EXPECT_TRUE(HandOverFrom(later, {}));
    EXPECT_TRUE(HandOverFrom(later, {"--show", "", "a b"}));

    win32backend::Win32Instances other;
    EXPECT_TRUE(other.claim("C:\\Users\\u\\AppData\\Roaming\\Horalix\\divivar.ini"));
  }
  EXPECT_EQ(requests, (std::vector<Arguments>{{}, {"--show", "", "a b"}}));

  // The claim ended with the copy that held it.
  win32backend::Win32Instances next;
  EXPECT_TRUE(next.claim("C:\\Tools\\Horalix\\divivar.ini"));
}

// The later copy prints what the running one answers and ends with its status: every byte of
// the text comes back, whatever its lines or characters, and an empty one stays empty.
TEST(Win32InstancesTest, TheRunningCopysReplyComesBackWhole) {
  const platform::InstanceReply replies[] = {
      {0, "{\"mode\":\"countdown\",\"state\":\"running\"}\n{\"state\":\"idle\"}\r\nlast"},
      {1, "no countdown runs"},
      {2, "'25x' is not a duration: \xd1\x87\xd0\xb0\xd1\x81 \xc3\xa9t\xc3\xa9 \xe2\x8f\xb0"},
      {0, ""},
      {0, std::string("a\0b", 3)},
  };
  win32backend::Win32Instances running;
  std::size_t next = 0;
  running.setRequestHandler([&](const Arguments&) { return replies[next++]; });
  ASSERT_TRUE(running.claim("C:\\Tools\\Horalix\\replies.ini"));
  win32backend::Win32Instances later;
  ASSERT_FALSE(later.claim("C:\\Tools\\Horalix\\replies.ini"));
  for (const platform::InstanceReply& expected : replies) {
    const Reply reply = HandOverFrom(later, {"--status"});
    ASSERT_TRUE(reply) << expected.output;
    EXPECT_EQ(reply->status, expected.status);
    EXPECT_EQ(reply->output, expected.output);
  }
  EXPECT_EQ(next, std::size(replies));
}

// A running copy that never gets to its messages (it hangs) leaves the later copy with no
// reply once its wait is over, instead of holding it.
TEST(Win32InstancesTest, ACopyThatDoesNotAnswerGivesNoReply) {
  std::promise<void> claimed;
  std::promise<void> release;
  std::thread hanging([&] {
    win32backend::Win32Instances running;
    running.setRequestHandler([](const Arguments&) { return platform::InstanceReply{0, "late"}; });
    running.claim("C:\\Tools\\Horalix\\hanging.ini");
    claimed.set_value();
    release.get_future().wait();
  });
  claimed.get_future().wait();
  win32backend::Win32Instances later(300);
  EXPECT_FALSE(later.claim("C:\\Tools\\Horalix\\hanging.ini"));
  EXPECT_FALSE(later.handOver({"--status"}));
  release.set_value();
  hanging.join();
}

}  // namespace
