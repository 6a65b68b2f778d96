// SPDX-License-Identifier: MIT
// A native field's UTF-16 positions against the model's characters, and what a field's own
// edit changed.
#include "ui/edit_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "backends/sim/sim_platform.h"
#include "ui/application.h"
#include "ui/stdctrls.h"

namespace {

// "a", U+1F600 as a surrogate pair, "b".
const std::u16string kWithPair = u"a\U0001F600b";
// Surrogates that are no half of a pair: each is a character of its own.
const std::u16string kLoneHigh{0xD800, u'a'};
// A low surrogate with no high one before it, and a high surrogate that ends the text, are the
// other two ways a half stands alone.
const std::u16string kLoneLow{0xDC00, u'a'};
const std::u16string kHighAtEnd{u'a', 0xD800};

// Each case sits on a boundary between characters, so the two conversions must undo each other
// there: in kWithPair, unit 3 lies just past the pair in units 1 and 2, which makes it character
// 2.
TEST(EditRulesTest, UnitPositionsAndCharacterPositionsMeetAtEveryCharacter) {
  struct Case {
    const std::u16string* text;
    int units;
    int chars;
  };
  const Case cases[] = {
      {&kWithPair, 0, 0}, {&kWithPair, 1, 1}, {&kWithPair, 3, 2},
      {&kWithPair, 4, 3}, {&kLoneHigh, 1, 1}, {&kLoneHigh, 2, 2},
      {&kLoneLow, 1, 1},  {&kLoneLow, 2, 2},  {&kHighAtEnd, 2, 2},
  };
  for (const Case& c : cases) {
    const std::u16string_view text(*c.text);
    EXPECT_EQ(ui::CharIndex(text, c.units), c.chars) << "units " << c.units;
    EXPECT_EQ(ui::Utf16Index(text, c.chars), c.units) << "chars " << c.chars;
  }
}

// Unit 2 falls between the pair's halves and maps to character 2, the same as unit 3; an empty
// text maps every position to 0.
TEST(EditRulesTest, APositionInsideAPairCountsThePairAndPositionsPastTheEndStopThere) {
  const std::u16string_view text(kWithPair);
  EXPECT_EQ(ui::CharIndex(text, 2), 2);
  EXPECT_EQ(ui::CharIndex(text, 99), 3);
  EXPECT_EQ(ui::Utf16Index(text, 99), 4);
  EXPECT_EQ(ui::CharIndex(std::u16string_view(), 5), 0);
  EXPECT_EQ(ui::Utf16Index(std::u16string_view(), 5), 0);
}

// The field counts its selection in characters, so selecting character 1 covers the emoji's two
// units, 1 to 3; the range 3 to 4 maps back to character 2 for one character, and the empty range
// at 4 is a caret after the last character.
TEST(EditRulesTest, TheSelectionCrossesBetweenTheModelAndTheField) {
  sim::SimPlatform sim;
  ui::TApplication app(sim.ports(), sim.peers());
  auto* form = app.CreateForm<ui::TForm>("form");
  auto* edit = form->Make<ui::TEdit>("edit", form);
  edit->SetText("a\U0001F600b");
  const std::u16string_view text(kWithPair);

  edit->SetSelStart(1);
  edit->SetSelLength(1);
  const ui::Utf16Range shown = ui::SelectionInUtf16(*edit, text);
  EXPECT_EQ(shown.from, 1);
  EXPECT_EQ(shown.to, 3);

  ui::SelectFromUtf16(*edit, text, {3, 4});
  EXPECT_EQ(edit->SelStart(), 2);
  EXPECT_EQ(edit->SelLength(), 1);
  ui::SelectFromUtf16(*edit, text, {4, 4});
  EXPECT_EQ(edit->SelStart(), 3);
  EXPECT_EQ(edit->SelLength(), 0);
}

TEST(EditRulesTest, AFieldsOwnEditIsFoundAsWhatItRemovedAndWhatItPutIn) {
  struct Case {
    const char* what;
    std::u16string before;
    std::u16string now;
    std::size_t at;
    std::size_t removed;
    std::size_t inserted;
  };
  // The common start is taken as long as it can be, so deleting one of a run is found at the run's
  // end; a surrogate pair is never split, so when two pairs share a half the whole pair, two
  // units, counts as removed and inserted.
  const Case cases[] = {
      {"nothing", u"abc", u"abc", 3, 0, 0},
      {"a character deleted", u"abc", u"ac", 1, 1, 0},
      {"one of a run deleted: the last", u"aaa", u"aa", 2, 1, 0},
      {"everything cut", u"abc", u"", 0, 3, 0},
      {"a paste at the caret", u"abc", u"abxyc", 2, 0, 2},
      {"a paste over a selection", u"hello", u"hXo", 1, 3, 1},
      {"pairs that share their first half", u"a\U0001F600", u"a\U0001F601", 1, 2, 2},
      {"pairs that share it at the start", u"\U0001F600b", u"\U0001F601b", 0, 2, 2},
      {"pairs that share their second half", u"a\U0001F600", u"a\U0001FA00", 1, 2, 2},
  };
  for (const Case& c : cases) {
    const ui::TextChange change = ui::FindTextChange<char16_t>(c.before, c.now);
    EXPECT_EQ(change.at, c.at) << c.what;
    EXPECT_EQ(change.removed, c.removed) << c.what;
    EXPECT_EQ(change.inserted, c.inserted) << c.what;
  }
}

}  // namespace
