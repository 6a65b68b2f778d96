// SPDX-License-Identifier: MIT
// Entering the countdown's duration: the custom fields, the key filter and the radio pair.
#include <gtest/gtest.h>

#include "countdown/countdown_fixture.h"

namespace {

using DurationEntryTest = CountdownTest;

// The fields are summed as hours times 3600 plus minutes times 60 plus seconds, with no cap at 59:
// "", "90", "90" gives 5400 + 90 = 5490. Empty fields count as 0, "-1" hours with 30 minutes gives
// -3600 + 1800 = -1800, and a total past the int range comes out as 2147483647.
TEST_F(DurationEntryTest, CustomFieldsAddUpWithoutNormalising) {
  struct Case {
    const char *h, *m, *s;
    int seconds;
  } cases[] = {{"1", "", "5", 3605},
               {"", "90", "90", 5490},
               {"", "", "", 0},
               {"0", "00", "0", 0},
               {"99", "99", "99", 362439},
               {"-1", "30", "", -1800},
               {"999999", "0", "0", 2147483647}};
  for (const Case& c : cases) {
    form->timerhhedt->SetText(c.h);
    form->timermmedt->SetText(c.m);
    form->timerssedt->SetText(c.s);
    // Called directly, so the sum lands in CustomSeconds without starting a run.
    form->entry->CountCustomTimeProc();
    EXPECT_EQ(form->entry->CustomSeconds, c.seconds) << c.h << "|" << c.m << "|" << c.s;
  }
}

TEST_F(DurationEntryTest, AFieldThatIsNoNumberKeepsThePreviousTotalAndStartsNothing) {
  StartCustom("", "1", "");
  UserClick(form->timerstopbtn);
  ASSERT_EQ(form->entry->CustomSeconds, 60);
  // "5s" is no integer, so the count fails: the earlier 60 stays, nothing starts, and one message
  // box bears the application's title as its caption.
  StartCustom("", "1", "5s");
  EXPECT_EQ(form->entry->CustomSeconds, 60);
  EXPECT_FALSE(Running());
  EXPECT_TRUE(form->timergbx->Visible());
  ASSERT_EQ(sim.messageBoxes.size(), 1u);
  EXPECT_EQ(sim.messageBoxes[0].text, "'5s' is not a valid integer value.");
  EXPECT_EQ(sim.messageBoxes[0].caption, "Horalix");
}

TEST_F(DurationEntryTest, ClickingAFieldChoosesCustomAndPickingAnItemChoosesStandard) {
  // A click into a field switches to custom.
  UserClick(form->timermmedt);
  EXPECT_TRUE(form->timercustchk->Checked());
  EXPECT_FALSE(form->timerstandchk->Checked());
  form->timerssedt->TypeKey(U'7');
  // Choosing item 10 switches back to standard, so the typed 7 is ignored and the run lasts 5400
  // s.
  app->HandleEvent([this] { form->timertimelist->UserSelect(10); });
  EXPECT_TRUE(form->timerstandchk->Checked());
  UserClick(form->timerstartbtn);
  EXPECT_EQ(form->progressbar->MaxValue(), 5400);
  EXPECT_EQ(form->timer1->Interval(), 5400000u);
}

TEST_F(DurationEntryTest, TypingIntoAFieldReachedByTabLeavesTheChoiceAlone) {
  // A key typed without a click leaves the standard choice checked.
  form->timerssedt->TypeKey(U'4');
  EXPECT_TRUE(form->timerstandchk->Checked());
  UserClick(form->timerstartbtn);
  EXPECT_EQ(form->run->SecondsLeft(), 60);  // the standard "1 minute" still runs
}

}  // namespace
