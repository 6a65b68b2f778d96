// SPDX-License-Identifier: MIT
// The stop-watch mode and the uptime label in the whole main window, as a user sees them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "fixture.h"

namespace {

// Index of the stop-watch entry in timerlist.
constexpr int kStopWatch = 2;
// 1 day, 2 hours, 3 minutes and 4 seconds.
constexpr std::int64_t kOneTwoThreeFour = ((24 + 2) * 60 + 3) * 60000 + 4000;

// Modes and languages are chosen through HandleEvent, as a user's selection, so their selection
// handlers run.
class StopWatchTest : public MainFormTest {
 protected:
  void ChooseMode(int mode) {
    app->HandleEvent([&] { form->timerlist->UserSelect(mode); });
  }
  void ChooseLanguage(int language) {
    app->HandleEvent([&] { form->optionslnglist->UserSelect(language); });
  }
  // Hours, minutes, seconds and milliseconds edits, in that order.
  std::array<std::string, 4> Fields() const {
    return {form->secondhhedt->Text(), form->secondmmedt->Text(), form->secondssedt->Text(),
            form->secondmsedt->Text()};
  }
  // The running display: all four edits show "<O>", the stop button is visible and the start
  // button is hidden.
  bool ShowsRunning() const {
    return Fields() == std::array<std::string, 4>{"<O>", "<O>", "<O>", "<O>"} &&
           form->secondstopbtn->Visible() && !form->secondstartbtn->Visible();
  }
  std::string Label() const { return form->windownslbl->Caption(); }
};

// 3723004 = 3600000 + 120000 + 3000 + 4, giving 1, 2, 3, 4. Whole days stay in the hours, so 25 h
// shows "25". The third case starts at 4294966296 and crosses the wrap, yet shows 3 s.
TEST_F(StopWatchTest, StopShowsTheSpanSinceTheStartWithWholeDaysInTheHours) {
  struct Case {
    const char* what;
    std::int64_t uptimeAtStart;
    std::int64_t span;
    std::array<std::string, 4> fields;
  } cases[] = {
      {"an hour and more", 1000000, 3723004, {"1", "2", "3", "4"}},
      {"25 hours and 500 ms", 1000000, 25 * 3600000 + 500, {"25", "0", "0", "500"}},
      {"across the tick count's wrap", 4294967295 - 999, 3000, {"0", "0", "3", "0"}},
  };
  ChooseMode(kStopWatch);
  for (const Case& c : cases) {
    sim.setUptime(c.uptimeAtStart);
    UserClick(form->secondstartbtn);
    EXPECT_TRUE(ShowsRunning()) << c.what;
    sim.advance(c.span);
    // The edits keep "<O>" while time passes; the result appears only on the stop.
    EXPECT_TRUE(ShowsRunning()) << c.what << ": nothing changes until the stop";
    UserClick(form->secondstopbtn);
    EXPECT_EQ(Fields(), c.fields) << c.what;
    EXPECT_TRUE(form->secondstartbtn->Visible()) << c.what;
    EXPECT_FALSE(form->secondstopbtn->Visible()) << c.what;
  }
  EXPECT_TRUE(sim.messageBoxes.empty());
}

// Showing modes 0 and 1 does not stop the measurement: 1.5 + 0.5 + 0.25 s gives 2 s 250 ms.
TEST_F(StopWatchTest, AMeasurementGoesOnWhileOtherModesAreShown) {
  ChooseMode(kStopWatch);
  UserClick(form->secondstartbtn);
  Wait(1.5);
  ChooseMode(0);
  ChooseMode(1);
  Wait(0.5);
  ChooseMode(kStopWatch);
  EXPECT_TRUE(ShowsRunning());
  Wait(0.25);
  UserClick(form->secondstopbtn);
  EXPECT_EQ(Fields(), (std::array<std::string, 4>{"0", "0", "2", "250"}));
}

// With options4chk checked and the stop-watch index set, calling FormCreate again starts a
// measurement at once.
TEST_F(StopWatchTest, TheStartAtOnceOptionStartsTheStopWatchWhenItsModeWasSaved) {
  form->options4chk->SetChecked(true);
  form->timerlist->SetItemIndex(kStopWatch);
  form->FormCreate(form);
  EXPECT_TRUE(ShowsRunning());
  Wait(2);
  UserClick(form->secondstopbtn);
  EXPECT_EQ(Fields(), (std::array<std::string, 4>{"0", "0", "2", "0"}));
}

// Mode 0 is chosen first, so choosing the stop-watch is a real change that rebuilds the label.
// 59999 ms shows 59 s, with the milliseconds dropped. Each label ends in a space.
TEST_F(StopWatchTest, TheUptimeLabelSpeaksTheChosenLanguageWhenTheModeIsChosen) {
  struct Case {
    int language;
    std::int64_t uptime;
    const char* label;
  } cases[] = {
      {0, kOneTwoThreeFour, "Windows works for: 1 d 2 h 3 m 4 s "},
      {1, kOneTwoThreeFour, "Windows работает: 1 дн 2 ч 3 м 4 с "},
      {0, 59999, "Windows works for: 0 d 0 h 0 m 59 s "},
  };
  for (const Case& c : cases) {
    ChooseLanguage(c.language);
    ChooseMode(0);
    sim.setUptime(c.uptime);
    ChooseMode(kStopWatch);
    EXPECT_EQ(Label(), c.label);
  }
}

// A language choice alone rebuilds the label, with no change of mode.
TEST_F(StopWatchTest, TheUptimeLabelChangesLanguageAtOnce) {
  sim.setUptime(kOneTwoThreeFour);
  ChooseLanguage(1);
  EXPECT_EQ(Label(), "Windows работает: 1 дн 2 ч 3 м 4 с ");
  ChooseLanguage(0);
  EXPECT_EQ(Label(), "Windows works for: 1 d 2 h 3 m 4 s ");
}

// The label built at creation reads 16 m 40 s, i.e. 1000000 ms. One second of waiting moves it to
// 4 s + 1; after a two-hour stall it shows the later time.
TEST_F(StopWatchTest, TheUptimeLabelFollowsTheClockEverySecondAndAfterASleep) {
  EXPECT_EQ(Label(), "Windows works for: 0 d 0 h 16 m 40 s ") << "built at creation";
  sim.setUptime(kOneTwoThreeFour);
  Wait(1);
  EXPECT_EQ(Label(), "Windows works for: 1 d 2 h 3 m 5 s ");
  sim.stall(2 * 3600000);
  EXPECT_EQ(Label(), "Windows works for: 1 d 4 h 3 m 5 s ");
}

// The uptime goes on past 2^32 ms (49.7 days), where the tick count wraps to 0.
TEST_F(StopWatchTest, TheUptimeLabelKeepsCountingPastTheTickCountsWrap) {
  // 4294967295 and 4294967296 show the same text, since the milliseconds are dropped, and day
  // counts of 50 and 400 go on past the 32-bit range.
  struct Case {
    std::int64_t uptime;
    const char* label;
  } cases[] = {
      {4294967295, "Windows works for: 49 d 17 h 2 m 47 s "},
      {4294967296, "Windows works for: 49 d 17 h 2 m 47 s "},
      {50 * 86400000LL + 3723000, "Windows works for: 50 d 1 h 2 m 3 s "},
      {400 * 86400000LL + 86399999, "Windows works for: 400 d 23 h 59 m 59 s "},
  };
  for (const Case& c : cases) {
    sim.setUptime(c.uptime);
    ChooseMode(kStopWatch);
    EXPECT_EQ(Label(), c.label) << c.uptime;
  }
}

// Languages 0 and 1 each show one box with their own text and caption, no owner window, OK and the
// information icon; indices -1 and 10 show nothing.
TEST_F(StopWatchTest, TheHelpBoxSpeaksTheChosenLanguageAndNoOtherIndexShowsOne) {
  const std::string english =
      "The Stop-Watch\r\n1. Press >> to start.\r\n2. <O> symbols will appear in textedites\r\n"
      "3. Press X when you need to stop counting\r\n4. You will see a result in textedites\r\n"
      "\r\n5. Format: HOURS:MINUTES:SECONDS:MILLISECONDS";
  const std::string russian =
      "Секундомер\r\n1. Для начала отсчета времени нажмите >>\r\n"
      "2. В полях ввода появятся символы <O>\r\n"
      "3. Нажмите X когда необхадимо остановить отсчет\r\n"
      "4. В полях ввода появится промежуток времени\r\n"
      "\r\nФормат промежутка: ЧАСЫ:МИНУТЫ:СЕКУНДЫ:МИЛЛИСЕКУНДЫ";
  struct Case {
    int language;
    const std::string* text;
    const char* caption;
  } cases[] = {
      {0, &english, "Help: Stop-Watch"},
      {1, &russian, "Помощь: Секундомер"},
      {-1, nullptr, nullptr},
      {10, nullptr, nullptr},
  };
  ChooseMode(kStopWatch);
  for (const Case& c : cases) {
    // Cleared per case, so each case sees only the box from its own click.
    sim.messageBoxes.clear();
    // Sets the language without a selection event; only the help click reads it.
    form->optionslnglist->SetItemIndex(c.language);
    UserClick(form->second1img);
    if (!c.text) {
      EXPECT_TRUE(sim.messageBoxes.empty()) << c.language;
      continue;
    }
    ASSERT_EQ(sim.messageBoxes.size(), 1u) << c.language;
    const sim::MessageBoxCall& box = sim.messageBoxes[0];
    EXPECT_EQ(box.text, *c.text);
    EXPECT_EQ(box.caption, c.caption);
    EXPECT_EQ(box.owner, platform::WindowHandle{0});
    EXPECT_EQ(box.flags, platform::kMbOk | platform::kMbIconInformation);
  }
}

}  // namespace
