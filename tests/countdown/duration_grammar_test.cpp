// SPDX-License-Identifier: MIT
// Reading a countdown's duration from text: every form, the limits and the errors.
#include "countdown/duration_grammar.h"

#include <gtest/gtest.h>

namespace {

using countdown::ReadDuration;

// Every case is read with the English setting, yet the Russian, Ukrainian, German, French,
// Spanish, Italian, Polish and Chinese words read as well, so the language does not limit the
// units. A bare number is seconds, or the next smaller unit when it follows one (1h30 is 5400,
// 2m30 is 150). A colon form is m:s or h:m:s. A fraction with a dot or a comma is allowed when it
// gives whole seconds.
TEST(DurationGrammarTest, ReadsEveryFormAndTheUnitsOfEveryLanguage) {
  struct Case {
    const char* text;
    // The limit kMaxDurationSeconds is 596:31:23, that is 2145600 + 1860 + 23 = 2147483 s, and
    // 2147483000 ms still fits a signed 32-bit int.
    std::int64_t seconds;
  } cases[] = {
      {"90", 90},
      {"90s", 90},
      {"25m", 1500},
      {"1h30m", 5400},
      {"1h 30m 15s", 5415},
      {"1h30", 5400},
      {"2m30", 150},
      {"1:30", 90},
      {"1:30:00", 5400},
      {"596:31:23", countdown::kMaxDurationSeconds},
      {"1.5h", 5400},
      {"1,5 hours", 5400},
      {"0.5m", 30},
      {"  5 minutes ", 300},
      {"1 hour", 3600},
      {"1 Minute", 60},
      {"24 HOURS", 86400},
      {"3 min 20 sec", 200},
      {"1 час", 3600},
      {"5 минут", 300},
      {"1 ЧАС 30 МИН", 5400},
      {"2 ч 5 мин 10 с", 7510},
      {"1,5 часа", 5400},
      {"30 секунд", 30},
      {"1 s", 1},
      {"000000000000000120", 120},
      // The examples each language's error gives, and the usual cases of its words.
      {"1 Std 30 min", 5400},
      {"2 Stunden 15 Minuten", 8100},
      {"1 Stunde 1 Sekunde", 3601},
      {"10 Sek", 10},
      {"1 heure 30", 5400},
      {"2 heures 5 secondes", 7205},
      {"1 hora 30 min", 5400},
      {"2 horas 10 segundos", 7210},
      {"45 seg", 45},
      {"1 ora 30 minuti", 5400},
      {"2 ore 1 minuto 3 secondi", 7263},
      {"1 godz 30 min", 5400},
      {"2 godziny 5 minut 10 sekund", 7510},
      {"1 GODZINĘ", 3600},
      {"5 godzin", 18000},
      {"1 година 30 хв", 5400},
      {"2 години 5 хвилин 10 секунд", 7510},
      {"1 ГОДИНУ 1 ХВИЛИНУ", 3660},
      // Short words with their abbreviation's dot.
      {"1 Std. 30 Min.", 5400},
      {"2 godz. 5 min.", 7500},
      {"5 хв.", 300},
      {"3 секунди", 3},
      {"1小时30分钟", 5400},
      {"90秒", 90},
      {"2时5分10秒", 7510},
      {"1 个小时 30 分钟", 5400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto reading = ReadDuration(c.text, settings::kEnglish);
    // ASSERT stops the case before the empty optional would be dereferenced on the next line, and
    // prints the reader's error.
    ASSERT_TRUE(reading.seconds) << reading.error;
    EXPECT_EQ(*reading.seconds, c.seconds);
    EXPECT_EQ(reading.error, "");
  }
}

// The error quotes the input and takes one of three forms: not a duration, too short (under 1 s)
// or too long (past 596:31:23). Units must come largest first and only once each, a colon field
// after the first must be below 60, three colon parts at most, no minus sign. A digit run too
// large for any total is reported as too long, not as unreadable.
TEST(DurationGrammarTest, RefusesWhatIsNoDurationAndSaysWhyInTheLanguage) {
  const std::string notOne = "' is not a duration: use e.g. 90s, 25m, 1h30m or 1:30:00";
  struct Case {
    const char* text;
    std::string error;
  } cases[] = {
      {"25x", "'25x" + notOne},
      {"", "'" + notOne},
      {"h", "'h" + notOne},
      {"5 minutes 1 hour", "'5 minutes 1 hour" + notOne},  // the larger unit comes first
      {"5m 5m", "'5m 5m" + notOne},
      {"1:60", "'1:60" + notOne},
      {"1:2:3:4", "'1:2:3:4" + notOne},
      {"1:", "'1:" + notOne},
      {"1.5s", "'1.5s" + notOne},  // no whole number of seconds
      {"1.", "'1." + notOne},
      {"5 m..", "'5 m.." + notOne},  // one dot ends an abbreviation
      {"5 .", "'5 ." + notOne},
      {"30 1m", "'30 1m" + notOne},  // a bare number only ends the text
      {"1h 30 15", "'1h 30 15" + notOne},
      {"-5m", "'-5m" + notOne},
      {"0", "'0' is too short: a countdown lasts at least 1 second"},
      {"0:00", "'0:00' is too short: a countdown lasts at least 1 second"},
      {"596:31:24", "'596:31:24' is too long: a countdown lasts at most 596:31:23"},
      {"597h", "'597h' is too long: a countdown lasts at most 596:31:23"},
      {"99999999999999999999h",
       "'99999999999999999999h' is too long: a countdown lasts at "
       "most 596:31:23"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto reading = ReadDuration(c.text, settings::kEnglish);
    // On a refusal seconds stays empty.
    EXPECT_FALSE(reading.seconds);
    EXPECT_EQ(reading.error, c.error);
  }
  // The language argument picks the language of the message.
  EXPECT_EQ(ReadDuration("25x", settings::kRussian).error,
            "'25x' — не длительность: введите, например, 90 с, 25 мин, 1 ч 30 мин или 1:30:00");
  EXPECT_EQ(ReadDuration("0", settings::kGerman).error,
            "'0' ist zu kurz: ein Countdown dauert mindestens 1 Sekunde");
  EXPECT_EQ(ReadDuration("597h", settings::kSimplifiedChinese).error,
            "“597h”太长：倒计时最长为 596:31:23");
}

// The Ukrainian short hours, "год", is the Russian year; no countdown lasts a year, so it reads
// as hours in every language.
TEST(DurationGrammarTest, TheUkrainianShortHoursReadAsHoursInEveryLanguage) {
  // "год" reads as hours whether the language is Ukrainian or Russian.
  EXPECT_EQ(ReadDuration("1 год 30 хв", settings::kUkrainian).seconds, 5400);
  EXPECT_EQ(ReadDuration("2 год", settings::kRussian).seconds, 7200);
}

}  // namespace
