// SPDX-License-Identifier: MIT
// The line that tells how late an end came: the rounding to seconds, minutes or hours, the
// sleep, the limit below which nothing is said, in both languages.
#include "actions/lateness_text.h"

#include <gtest/gtest.h>

namespace {

TEST(LatenessLineTest, RoundsToTheLargestUnitBelowItsNextAndTellsTheSleep) {
  struct Case {
    std::int64_t lateMs;
    bool slept;
    const char* english;
    const char* russian;
  } cases[] = {
      {0, true, "", ""},
      {2000, false, "", ""},
      {2001, false, "Ended 2 s late.", "Завершено с опозданием на 2 с."},
      {2600, true, "Ended 3 s late: the computer was asleep.",
       "Завершено с опозданием на 3 с: компьютер спал."},
      {59499, false, "Ended 59 s late.", "Завершено с опозданием на 59 с."},
      {59500, false, "Ended 1 min late.", "Завершено с опозданием на 1 мин."},
      {180000, true, "Ended 3 min late: the computer was asleep.",
       "Завершено с опозданием на 3 мин: компьютер спал."},
      {3569000, false, "Ended 59 min late.", "Завершено с опозданием на 59 мин."},
      {3570000, false, "Ended 1 h late.", "Завершено с опозданием на 1 ч."},
      {9 * 3600000 + 1800000, true, "Ended 10 h late: the computer was asleep.",
       "Завершено с опозданием на 10 ч: компьютер спал."},
  };
  for (const Case& c : cases) {
    const timemodel::Lateness lateness{.lateMs = c.lateMs, .slept = c.slept};
    EXPECT_EQ(actions::LatenessLine(settings::kEnglish, lateness), c.english) << c.lateMs;
    EXPECT_EQ(actions::LatenessLine(settings::kRussian, lateness), c.russian) << c.lateMs;
  }
}

}  // namespace
