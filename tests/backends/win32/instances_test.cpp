// SPDX-License-Identifier: MIT
// One running copy per settings file on Windows: the named mutex, and the hand-over of a later
// start to the running copy's window.
#include "backends/win32/instances.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

// A later copy's hand-over, from a thread of its own, while this thread serves its messages
// as the running copy's loop does.
bool HandOverFrom(win32backend::Win32Instances& later, const Arguments& arguments) {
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
    running.setRequestHandler([&](const Arguments& a) { requests.push_back(a); });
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

}  // namespace
