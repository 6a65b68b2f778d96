// SPDX-License-Identifier: MIT
// Notifications as balloons: the records the notification area gets, recorded by a stand-in,
// a click on the balloon as the answer, and the system's own call taking show and close.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "backends/win32/balloon_notifications.h"
#include "backends/win32/text.h"
#include "backends/win32/tray.h"

namespace win32backend {
namespace {

std::string Hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "%#x", value);
  return text;
}

platform::Notification Note(std::string title, std::string body,
                            platform::NotificationUrgency urgency = {}) {
  platform::Notification note;
  note.title = std::move(title);
  note.body = std::move(body);
  note.urgency = urgency;
  return note;
}

// Each call as "MESSAGE FLAGS ICON TITLE|INFO|INFO-FLAGS", the icon's window, callback
// message and tip checked as they come.
class Win32BalloonTest : public testing::Test {
 protected:
  Win32BalloonTest()
      : notifications([this](DWORD message, NOTIFYICONDATAW& data) {
          const char* names[] = {"add", "modify", "delete"};
          EXPECT_EQ(data.cbSize, sizeof data);
          EXPECT_EQ(data.hWnd, notifications.window());
          if (message != NIM_DELETE) {
            EXPECT_EQ(data.uCallbackMessage, kBalloonCallbackMessage);
            EXPECT_NE(data.hIcon, nullptr);
            EXPECT_STREQ(data.szTip, L"Horalix");
          }
          calls.push_back(std::string(names[message]) + " " + Hex(data.uFlags) + " " +
                          std::to_string(data.uID) + " " + FromWide(data.szInfoTitle) + "|" +
                          FromWide(data.szInfo) + "|" + Hex(data.dwInfoFlags));
          last = data;
          return answer;
        }) {}

  // A click on the balloon, or another of its events, as the notification area sends it.
  void Event(UINT event) {
    SendMessageW(notifications.window(), kBalloonCallbackMessage, kBalloonIconId, event);
  }

  std::vector<std::string> calls;
  NOTIFYICONDATAW last{};
  bool answer = true;
  Win32Notifications notifications;
};

TEST_F(Win32BalloonTest, AShowAddsTheIconTheNextReplacesItsBalloonAndItsCloseDeletesIt) {
  const platform::NotificationId first = notifications.show(
      {"Alarm", "7:30:00 PM", platform::NotificationUrgency::normal, {{"stop", "Stop"}}});
  const platform::NotificationId second = notifications.show(
      Note("Timer", "The time is over!", platform::NotificationUrgency::critical));
  EXPECT_NE(first, second);
  notifications.close(first);
  notifications.close(second);
  notifications.close(second);
  const platform::NotificationId third = notifications.show(Note("Alarm", ""));
  notifications.close(third);
  const std::vector<std::string> expected = {
      "add 0x17 2 Alarm|7:30:00 PM|0x81", "modify 0x17 2 Timer|The time is over!|0x82",
      "delete 0 2 ||0", "add 0x17 2 Alarm| |0x81", "delete 0 2 ||0"};
  EXPECT_EQ(calls, expected);
}

TEST_F(Win32BalloonTest, AnIconThatCouldNotBeAddedIsNotDeletedAndAGoneOneIsAddedAgain) {
  answer = false;
  const platform::NotificationId failed = notifications.show(Note("Alarm", "now"));
  notifications.close(failed);
  answer = true;
  notifications.show(Note("Alarm", "now"));
  answer = false;
  notifications.show(Note("Alarm", "again"));
  const std::vector<std::string> expected = {
      "add 0x17 2 Alarm|now|0x81", "add 0x17 2 Alarm|now|0x81", "modify 0x17 2 Alarm|again|0x81",
      "add 0x17 2 Alarm|again|0x81"};
  EXPECT_EQ(calls, expected);
}

TEST_F(Win32BalloonTest, TextsAreCutToTheirFieldsNeverInsideASurrogatePair) {
  const std::string face = "\xF0\x9F\x98\x80";  // two UTF-16 units
  struct Case {
    std::string text;
    std::size_t size;
    std::wstring expected;
  };
  const Case cases[] = {
      {"short", 64, L"short"},
      {std::string(70, 't'), 64, std::wstring(63, L't')},
      {std::string(62, 't') + face, 64, std::wstring(62, L't')},
      {std::string(61, 't') + face, 64, std::wstring(61, L't') + ToWide(face)},
  };
  for (const Case& c : cases) {
    std::wstring field(c.size, L'#');
    CopyCut(field.data(), c.size, ToWide(c.text));
    EXPECT_EQ(std::wstring(field.c_str()), c.expected) << c.text;
  }
  notifications.show(Note(std::string(62, 't') + face, std::string(254, 'b') + face));
  EXPECT_EQ(std::wstring(last.szInfoTitle), std::wstring(62, L't'));
  EXPECT_EQ(std::wstring(last.szInfo), std::wstring(254, L'b'));
}

TEST_F(Win32BalloonTest, AClickOnTheBalloonAnswersDefaultAndOtherEventsNothing) {
  std::vector<std::pair<platform::NotificationId, std::string>> heard;
  notifications.setResponseHandler(
      [&](platform::NotificationId id, const std::string& key) { heard.emplace_back(id, key); });
  notifications.show(Note("Alarm", "first"));
  const platform::NotificationId shown = notifications.show(Note("Alarm", "second"));
  for (UINT event : std::initializer_list<UINT>{NIN_BALLOONSHOW, NIN_BALLOONTIMEOUT,
                                                NIN_BALLOONHIDE, WM_LBUTTONUP}) {
    Event(event);
  }
  // The same event about another icon of the window is not the balloon's.
  SendMessageW(notifications.window(), kBalloonCallbackMessage, kBalloonIconId + 1,
               NIN_BALLOONUSERCLICK);
  Event(NIN_BALLOONUSERCLICK);
  // The balloon is gone with its icon: a second click answers nothing.
  Event(NIN_BALLOONUSERCLICK);
  const std::vector<std::pair<platform::NotificationId, std::string>> expected = {
      {shown, "default"}};
  EXPECT_EQ(heard, expected);
  EXPECT_EQ(calls.back(), "delete 0 2 ||0");
}

// The system's own call. With a notification area (Wine's desktop on an X display), the icon
// is there from the show to the close.
TEST(Win32BalloonAreaTest, TheSystemsCallTakesAShowAndAClose) {
  Win32Notifications notifications;
  Win32Tray tray;
  auto iconThere = [&] {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = notifications.window();
    data.uID = kBalloonIconId;
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
  };
  const platform::NotificationId id = notifications.show(
      Note("Horalix", "The time is over!", platform::NotificationUrgency::critical));
  EXPECT_NE(id, 0u);
  if (tray.available()) {
    EXPECT_TRUE(iconThere());
  }
  notifications.close(id);
  EXPECT_FALSE(iconThere());
}

}  // namespace
}  // namespace win32backend
