// SPDX-License-Identifier: MIT
// Message boxes from worker threads, answered through their buttons.
#include "backends/win32/dialogs.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <future>
#include <stop_token>
#include <thread>

#include "backends/win32/text.h"

namespace win32backend {
namespace {

// The dialog window with that caption, once it is up; nullptr after the deadline.
HWND WaitForBox(const std::string& caption) {
  // The 20-second deadline bounds a search that polls every 20 ms, so a box that never comes up
  // fails the test at the assertion instead of hanging it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    // "#32770" is the window class of system dialogs, message boxes among them; the caption goes
    // through ToWide so that a non-ASCII caption matches in the wide FindWindowW call.
    if (HWND box = FindWindowW(L"#32770", ToWide(caption).c_str())) return box;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return nullptr;
}

// One box to raise: a name for gtest, a caption unique to the case so WaitForBox finds only this
// box, the style flags handed to messageBox, and the button's id, which is both the control to
// press and the answer expected back.
struct BoxCase {
  const char* name;
  std::string caption;
  unsigned flags;
  int button;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const BoxCase& box, std::ostream* out) {
  *out << box.name;
}

class Win32MessageBoxTest : public testing::TestWithParam<BoxCase> {};

TEST_P(Win32MessageBoxTest, AWorkersBoxReturnsTheButtonPressed) {
  const BoxCase& c = GetParam();
  Win32Dialogs dialogs;
  // The box runs on its own thread, leaving this one free to find and press it; the future's
  // destructor waits for that thread, so the captured references outlive it.
  auto answer = std::async(std::launch::async, [&] {
    return dialogs.messageBox(0, "The time is over!", c.caption, c.flags);
  });
  HWND box = WaitForBox(c.caption);
  ASSERT_NE(box, nullptr);
  // A message box's buttons carry their answer ids as control ids, so the id to expect also finds
  // the button, e.g. IDNO for the No button.
  HWND button = GetDlgItem(box, c.button);
  ASSERT_NE(button, nullptr);
  // A click as the button reports it; WM_CLOSE would answer IDCANCEL under Wine.
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(c.button, BN_CLICKED), reinterpret_cast<LPARAM>(button));
  // A bounded wait turns a box that never answers into a failure rather than a hang.
  ASSERT_EQ(answer.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  EXPECT_EQ(answer.get(), c.button);
}

// Each case has its own caption, so a box left up by one case is never mistaken for the next
// one's.
INSTANTIATE_TEST_SUITE_P(
    Win32, Win32MessageBoxTest,
    testing::Values(BoxCase{"No", "Horalix yes-no", platform::kMbYesNo | platform::kMbIconQuestion,
                            platform::kIdNo},
                    BoxCase{"Ok", "Horalix ok-cancel",
                            platform::kMbOkCancel | platform::kMbSystemModal, platform::kIdOk},
                    // Cyrillic and Greek: the wide call, whatever the ANSI code page.
                    BoxCase{"WideCaption",
                            "\xD0\xA2\xD0\xB0\xD0\xB9\xD0\xBC\xD0\xB5\xD1\x80 \xCE\xB1",
                            platform::kMbOk | platform::kMbIconInformation, platform::kIdOk}),
    [](const auto& info) { return std::string(info.param.name); });

struct DismissCase {
  const char* name;
  unsigned flags;
  // The stop is asked for before the box is called for, else once it is up.
  bool before;
  int answer;
};

void PrintTo(const DismissCase& box, std::ostream* out) {
  *out << box.name;
}

class Win32DismissedBoxTest : public testing::TestWithParam<DismissCase> {};

// A stop through the token must end the box as if its escape button were pressed, whether it is
// asked for before the box exists or while it is shown.
TEST_P(Win32DismissedBoxTest, AStopClosesAWorkersBoxAsItsEscapeButton) {
  const DismissCase& c = GetParam();
  const std::string caption = std::string("Horalix dismissed ") + c.name;
  Win32Dialogs dialogs;
  std::stop_source stop;
  // Already stopped: the test never looks for the box, and messageBox must still return the escape
  // answer.
  if (c.before) stop.request_stop();
  auto answer = std::async(std::launch::async, [&] {
    return dialogs.messageBox(0, "The time is over!", caption, c.flags, stop.get_token());
  });
  // Only a stop that comes later needs the box to be up first.
  if (!c.before) {
    ASSERT_NE(WaitForBox(caption), nullptr);
    stop.request_stop();
  }
  ASSERT_EQ(answer.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  EXPECT_EQ(answer.get(), c.answer);
}

// A lone OK button answers IDOK to escape, while OK-Cancel answers IDCANCEL.
INSTANTIATE_TEST_SUITE_P(
    Win32, Win32DismissedBoxTest,
    testing::Values(DismissCase{"OkOnceUp", platform::kMbOk, false, platform::kIdOk},
                    DismissCase{"OkBefore", platform::kMbOk, true, platform::kIdOk},
                    DismissCase{"OkCancelOnceUp", platform::kMbOkCancel, false,
                                platform::kIdCancel}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Win32BoxDismissalTest, ABoxWhoseStopIsNotAskedForWaitsForItsAnswer) {
  const std::string caption = "Horalix not dismissed";
  Win32Dialogs dialogs;
  std::stop_source stop;
  auto answer = std::async(std::launch::async, [&] {
    return dialogs.messageBox(0, "Go on?", caption, platform::kMbYesNo, stop.get_token());
  });
  HWND box = WaitForBox(caption);
  ASSERT_NE(box, nullptr);
  // A real click on No; the token is passed but never stopped, so the answer must be the pressed
  // button.
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box, IDNO)));
  ASSERT_EQ(answer.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  EXPECT_EQ(answer.get(), platform::kIdNo);
  // A stop after the answer has no box to close.
  stop.request_stop();
}

TEST(Win32OpenFileFilterTest, BarsBecomeNullsWithTheFinalDoubleNull) {
  // The explicit length of 32 keeps the embedded nulls and the final double null, which a plain
  // C-string constructor would cut at the first null.
  const std::wstring expected(L"WAV (*.wav)\0*.wav;*.wave\0All\0*\0\0", 32);
  EXPECT_EQ(OpenFileFilter("WAV (*.wav)|*.wav;*.wave|All|*"), expected);
}

}  // namespace
}  // namespace win32backend
