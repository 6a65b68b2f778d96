// SPDX-License-Identifier: MIT
#include "countdown/duration_grammar.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "ui/sysutils.h"

namespace countdown {

namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3600;
// Digits after a fraction's point that still count: a thousandth of an hour is 3.6 s.
constexpr int kMaxFractionDigits = 6;
// A whole part this large is longer than any countdown in any unit; larger ones read as it,
// so that the sums below stay within 64 bits.
constexpr std::int64_t kTooLarge = 10'000'000;

// Every spelling of the three units in the interface languages, full and short. The Ukrainian
// short "год" (hours) is also the Russian word for a year; no countdown lasts a year, so it
// can only mean hours here.
constexpr std::string_view kHourWords[] = {
    "h",     "hr",      "hrs",     "hour",   "hours",    // English
    "ч",     "час",     "часа",    "часов",              // Russian
    "std",   "stunde",  "stunden",                       // German
    "heure", "heures",                                   // French
    "hora",  "horas",                                    // Spanish, Portuguese
    "ora",   "ore",                                      // Italian
    "godz",  "godzina", "godziny", "godzin", "godzinę",  // Polish
    "год",   "година",  "години",  "годин",  "годину",   // Ukrainian
    "小时",  "个小时",  "时",                            // Chinese
};
constexpr std::string_view kMinuteWords[] = {
    "m",       "min",     "mins",    "minute", "minutes",            // English, French
    "м",       "мин",     "минута",  "минуты", "минут",   "минуту",  // Russian
    "minuten",                                                       // German
    "minuto",  "minutos", "minuti",                                  // Spanish, Portuguese, Italian
    "minuta",  "minuty",  "minut",   "minutę",                       // Polish
    "хв",      "хвилина", "хвилини", "хвилин", "хвилину",            // Ukrainian
    "分钟",    "分",                                                 // Chinese
};
constexpr std::string_view kSecondWords[] = {
    "s",       "sec",      "secs",     "second",  "seconds",             // English
    "с",       "сек",      "секунда",  "секунды", "секунд",  "секунду",  // Russian
    "sek",     "sekunde",  "sekunden",                                   // German
    "seconde", "secondes",                                               // French
    "seg",     "segundo",  "segundos",                                   // Spanish, Portuguese
    "secondo", "secondi",                                                // Italian
    "sekunda", "sekundy",  "sekund",   "sekundę",                        // Polish
    "секунди",                                                           // Ukrainian
    "秒",      "秒钟",                                                   // Chinese
};

// The seconds in a unit written this way, after lower-casing; 0 for no unit.
std::int64_t UnitSeconds(std::string_view word) {
  struct Unit {
    std::span<const std::string_view> words;
    std::int64_t seconds;
  };
  for (const Unit& unit :
       {Unit{kHourWords, kHour}, Unit{kMinuteWords, kMinute}, Unit{kSecondWords, 1}}) {
    if (std::ranges::find(unit.words, word) != unit.words.end()) return unit.seconds;
  }
  return 0;
}

// Capitals of two-byte UTF-8 whose small letters lie outside the run of А to Я: Ё, and the
// Polish Ę of the units' cases. (The Ukrainian Є, І, Ї and Ґ are in no unit's name.)
struct CasePair {
  unsigned char lead, trail, lowLead, lowTrail;
};
constexpr CasePair kOtherCapitals[] = {
    {0xD0, 0x81, 0xD1, 0x91},  // Ё ё
    {0xC4, 0x98, 0xC4, 0x99},  // Ę ę
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A number with an optional fraction, as a numerator over a power of ten.
struct Number {
  std::int64_t value = 0;
  std::int64_t scale = 1;
};

std::optional<Number> ReadNumber(std::string_view text, std::size_t& at) {
  Number n;
  const std::size_t start = at;
  while (at < text.size() && IsDigit(text[at])) {
    n.value = std::min(kTooLarge, n.value * 10 + (text[at++] - '0'));
  }
  if (at == start) return std::nullopt;
  if (at + 1 < text.size() && (text[at] == '.' || text[at] == ',') && IsDigit(text[at + 1])) {
    ++at;
    int fraction = 0;
    while (at < text.size() && IsDigit(text[at])) {
      if (++fraction > kMaxFractionDigits) return std::nullopt;
      n.value = n.value * 10 + (text[at++] - '0');
      n.scale *= 10;
    }
  }
  return n;
}

// "m:s" or "h:m:s", every part whole; none when the text is not of that form.
std::optional<std::int64_t> ReadClock(std::string_view text) {
  std::vector<std::int64_t> parts;
  std::size_t at = 0;
  for (;;) {
    const std::size_t start = at;
    std::int64_t value = 0;
    while (at < text.size() && IsDigit(text[at])) {
      value = std::min(kTooLarge, value * 10 + (text[at++] - '0'));
    }
    if (at == start) return std::nullopt;
    // Minutes and seconds after the first part are two digits at most and below 60.
    if (!parts.empty() && (at - start > 2 || value >= 60)) return std::nullopt;
    parts.push_back(value);
    if (at == text.size()) break;
    if (text[at++] != ':') return std::nullopt;
  }
  if (parts.size() == 2) return parts[0] * kMinute + parts[1];
  if (parts.size() == 3) return parts[0] * kHour + parts[1] * kMinute + parts[2];
  return std::nullopt;
}

// Parts of numbers with units; none when the text is not of that form or the total is no
// whole number of seconds.
std::optional<std::int64_t> ReadParts(std::string_view text) {
  std::size_t at = 0;
  // Numerator and denominator of the total seconds.
  std::int64_t total = 0;
  std::int64_t scale = 1;
  std::int64_t lastUnit = 0;
  int parts = 0;
  auto skipBlanks = [&] {
    while (at < text.size() && IsBlank(text[at])) ++at;
  };
  skipBlanks();
  while (at < text.size()) {
    const std::optional<Number> number = ReadNumber(text, at);
    if (!number) return std::nullopt;
    skipBlanks();
    const std::size_t wordStart = at;
    while (at < text.size() && !IsBlank(text[at]) && !IsDigit(text[at])) ++at;
    const std::string_view word = text.substr(wordStart, at - wordStart);
    std::int64_t unit = 0;
    if (word.empty()) {
      // A bare number: seconds alone, else the unit after the one before it.
      unit = parts == 0 ? 1 : lastUnit == kHour ? kMinute : lastUnit == kMinute ? 1 : 0;
      if (unit == 0) return std::nullopt;
    } else {
      unit = UnitSeconds(word);
      // A short word may end in its abbreviation's dot: "Std.", "godz.", "хв.".
      if (unit == 0 && word.size() > 1 && word.back() == '.') {
        unit = UnitSeconds(word.substr(0, word.size() - 1));
      }
      if (unit == 0) return std::nullopt;
    }
    if (lastUnit != 0 && unit >= lastUnit) return std::nullopt;
    lastUnit = unit;
    ++parts;
    // total/scale + value*unit/numberScale, over the larger of the two scales (powers of ten).
    if (number->scale > scale) {
      total *= number->scale / scale;
      scale = number->scale;
    }
    total += number->value * unit * (scale / number->scale);
    skipBlanks();
    if (word.empty() && at < text.size()) return std::nullopt;
  }
  if (parts == 0 || total % scale != 0) return std::nullopt;
  return total / scale;
}

}  // namespace

std::string Lowered(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      out += static_cast<char>(std::tolower(c));
      continue;
    }
    if (i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (c == 0xD0 && next >= 0x90 && next <= 0x9F) {  // А..П -> а..п
        out += static_cast<char>(0xD0);
        out += static_cast<char>(next + 0x20);
        ++i;
        continue;
      }
      if (c == 0xD0 && next >= 0xA0 && next <= 0xAF) {  // Р..Я -> р..я
        out += static_cast<char>(0xD1);
        out += static_cast<char>(next - 0x20);
        ++i;
        continue;
      }
      const auto* pair = std::ranges::find_if(
          kOtherCapitals, [&](const CasePair& p) { return p.lead == c && p.trail == next; });
      if (pair != std::end(kOtherCapitals)) {
        out += static_cast<char>(pair->lowLead);
        out += static_cast<char>(pair->lowTrail);
        ++i;
        continue;
      }
    }
    out += static_cast<char>(c);
  }
  return out;
}

DurationReading ReadDuration(const std::string& text, const settings::Language& texts) {
  std::string trimmed = text;
  while (!trimmed.empty() && IsBlank(trimmed.back())) trimmed.pop_back();
  std::size_t first = 0;
  while (first < trimmed.size() && IsBlank(trimmed[first])) ++first;
  trimmed.erase(0, first);
  const std::string lowered = Lowered(trimmed);
  const std::optional<std::int64_t> seconds =
      lowered.find(':') != std::string::npos ? ReadClock(lowered) : ReadParts(lowered);
  if (!seconds)
    return {std::nullopt, ui::StringReplace(texts.notADuration.c_str(), "{text}", text)};
  if (*seconds < 1)
    return {std::nullopt, ui::StringReplace(texts.durationTooShort.c_str(), "{text}", text)};
  if (*seconds > kMaxDurationSeconds) {
    return {std::nullopt,
            ui::StringReplace(ui::StringReplace(texts.durationTooLong.c_str(), "{text}", text),
                              "{max}", ui::FormatDuration(kMaxDurationSeconds))};
  }
  return {seconds, {}};
}

}  // namespace countdown
