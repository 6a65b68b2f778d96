// SPDX-License-Identifier: MIT
#include "ui/sysutils.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "ui/exception.h"

namespace ui {

namespace {
// Milliseconds in one day; it turns the day fraction of a TDateTime into clock time and back.
constexpr long long kMsPerDay = 86400000;

// Compares in place: a picture is scanned for its marks at every character.
bool StartsWithNoCase(std::string_view s, std::size_t pos, std::string_view word) {
  // An empty word never matches, so an empty locale mark cannot claim text; for pos within s, the
  // size test keeps the loop's reads inside s.
  if (word.empty() || s.size() - pos < word.size()) return false;
  for (std::size_t k = 0; k < word.size(); ++k) {
    if (std::toupper(static_cast<unsigned char>(s[pos + k])) !=
        std::toupper(static_cast<unsigned char>(word[k]))) {
      return false;
    }
  }
  return true;
}
}  // namespace

// Arguments are used in order, one for each %d or %s, and the argument's own type decides how it
// prints, whatever the letter. A % at the very end, an unknown letter, or a mark with no argument
// left is copied as it stands. Example: Format("%d of %s%%", {3, std::string("ten")}) gives "3 of
// ten%".
std::string Format(const std::string& pattern, std::initializer_list<FormatArg> args) {
  std::string out;
  auto arg = args.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 == pattern.size()) {
      out += pattern[i];
      continue;
    }
    char spec = pattern[++i];
    if (spec == '%') {
      out += '%';
    } else if ((spec == 'd' || spec == 's') && arg != args.end()) {
      if (const auto* n = std::get_if<long long>(&*arg)) {
        out += std::to_string(*n);
      } else {
        out += std::get<std::string>(*arg);
      }
      ++arg;
    } else {
      out += '%';
      out += spec;
    }
  }
  return out;
}

std::string IntToStr(long long value) {
  return std::to_string(value);
}

// The text is blanks, an optional sign, an optional $ or 0x prefix and at least one digit, with
// nothing after, not even blanks. Example: "-$1F" is negative, base 16, 1 × 16 + 15 = 31, so value
// becomes -31. value is written only on success, and a sign or prefix with no digits fails at the
// size test below.
bool TryStrToInt(const std::string& text, int& value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i == text.size()) return false;
  long long result = 0;
  for (; i < text.size(); ++i) {
    int digit;
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (std::isdigit(c)) {
      digit = c - '0';
    } else if (base == 16 && std::isxdigit(c)) {
      // isxdigit has already passed, so only A–F or a–f reach here, and toupper maps both to
      // 10–15.
      digit = std::toupper(c) - 'A' + 10;
    } else {
      return false;
    }
    result = result * base + digit;
    // The running value may reach INT_MAX + 1 so that -2147483648 still parses; anything larger
    // fails at once, which also keeps the next multiply inside long long. A positive INT_MAX + 1
    // is turned away after the sign is applied.
    if (result > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negative) result = -result;
  if (result > INT_MAX || result < INT_MIN) return false;
  value = static_cast<int>(result);
  return true;
}

int StrToInt(const std::string& text) {
  int value = 0;
  if (!TryStrToInt(text, value))
    throw Exception(Format("'%s' is not a valid integer value", {text}));
  return value;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  // No field is range-checked. Example: 12:00:00.000 is 43200000 ms, which is 0.5 of a day.
  long long ms = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
  return static_cast<double>(ms) / kMsPerDay;
}

TimeParts DecodeTime(TDateTime time) {
  // The clock line decodes the time every second: where the value allows, the whole days are
  // cut off and the milliseconds rounded (halves up) by integer conversion, so the maths
  // library's code need not stay paged in for it.
  long long ms = 0;
  // Below 2^62 the whole days fit a long long, so the truncating cast stays in range. Only the
  // fraction's absolute value counts, so -0.25 decodes like 0.25, as 06:00:00.
  if (std::fabs(time) < 0x1p62) {
    const double scaled =
        std::fabs(time - static_cast<double>(static_cast<long long>(time))) * kMsPerDay;
    ms = static_cast<long long>(scaled);
    if (scaled - static_cast<double>(ms) >= 0.5) ++ms;
  } else {
    ms = std::llround(std::fabs(time - std::trunc(time)) * kMsPerDay);
  }
  // A fraction that rounds up to a whole day, such as 0.999999999, wraps to 0:00:00.000 rather
  // than giving hour 24.
  ms %= kMsPerDay;
  return {static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60),
          static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
}

namespace {

class TimeScanner {
 public:
  TimeScanner(const std::string& s, const platform::TimeFormats& f) : s_(s), f_(f) {}

  // Minutes and seconds default to 0, and a separator must be followed by its number. A mark turns
  // a 1–12 hour into 0–23 before the common range check: 12 AM gives 0 and 12 PM gives 12.
  // Example: "7:5 pm" scans 7, then 5, then mark 2, giving 19:05:00.
  bool Scan(TDateTime& result) {
    int hour, minute = 0, second = 0;
    if (!Number(hour)) return false;
    if (Separator()) {
      if (!Number(minute)) return false;
      if (Separator() && !Number(second)) return false;
    }
    const int ampm = ScanAmPm();
    SkipBlanks();
    // Trailing blanks are allowed; any other leftover text fails the whole time.
    if (pos_ != s_.size()) return false;
    if (ampm != 0) {
      if (hour < 1 || hour > 12) return false;
      if (hour == 12) hour = 0;
      if (ampm == 2) hour += 12;
    }
    if (hour > 23 || minute > 59 || second > 59) return false;
    result = EncodeTime(hour, minute, second, 0);
    return true;
  }

 private:
  void SkipBlanks() {
    while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
  }
  // One or two digits, after any blanks.
  bool Number(int& value) {
    SkipBlanks();
    const std::size_t start = pos_;
    value = 0;
    while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
      value = value * 10 + (s_[pos_++] - '0');
      // A third digit fails the field, so "123" is not read as 12 followed by 3.
      if (pos_ - start > 2) return false;
    }
    return pos_ > start;
  }
  bool Separator() { return Char(f_.timeSeparator) || (f_.timeSeparator != ':' && Char(':')); }
  // The character after any blanks; nothing is taken when it is not there.
  bool Char(char c) {
    const std::size_t start = pos_;
    SkipBlanks();
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    // Giving the blanks back matters. In "7 pm" the blank must stay for ScanAmPm, which skips at
    // most one.
    pos_ = start;
    return false;
  }
  // The half-of-day mark right after the time or after one blank: 1 for the morning, 2 for
  // the afternoon, 0 for none.
  int ScanAmPm() {
    const std::size_t at = pos_ < s_.size() && s_[pos_] == ' ' ? pos_ + 1 : pos_;
    // The locale's marks are tried before the plain AM and PM, all without regard to case. With no
    // match pos_ stays put, and any leftover text then fails Scan.
    for (const auto& [word, kind] :
         {std::pair{f_.timeAMString, 1}, std::pair{f_.timePMString, 2},
          std::pair{std::string("AM"), 1}, std::pair{std::string("PM"), 2}}) {
      if (StartsWithNoCase(s_, at, word)) {
        pos_ = at + word.size();
        return kind;
      }
    }
    return 0;
  }

  const std::string& s_;
  const platform::TimeFormats& f_;
  std::size_t pos_ = 0;
};

}  // namespace

TDateTime StrToTime(const std::string& text, const platform::TimeFormats& formats) {
  TDateTime result = 0;
  if (!TimeScanner(text, formats).Scan(result)) {
    throw Exception(Format("'%s' is not a valid time", {text}));
  }
  return result;
}

namespace {

// Zeros are added only up to width; a longer number is kept whole, so 123 ms at width 1 stays
// "123".
std::string Pad(int value, int width) {
  std::string s = std::to_string(value);
  while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
  return s;
}

// The picture uses a 12-hour clock when it holds any AM/PM mark outside quotes.
bool HasAmPm(const std::string& p) {
  // Text inside matching quotes is skipped, and an unclosed quote hides the rest of the picture.
  char quote = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (quote) {
      if (p[i] == quote) quote = 0;
    } else if (p[i] == '\'' || p[i] == '"') {
      quote = p[i];
    } else if (StartsWithNoCase(p, i, "am/pm") || StartsWithNoCase(p, i, "a/p") ||
               StartsWithNoCase(p, i, "ampm")) {
      return true;
    }
  }
  return false;
}

constexpr const char* kShortTimePicture = "h:nn";
// What "tt" shows inside the long time format itself: the user's format may come from the
// system and name itself, which would never end.
constexpr const char* kPlainLongTimePicture = "hh:nn:ss";

std::string FormatPicture(const std::string& picture, TDateTime time,
                          const platform::TimeFormats& formats, bool inLongTimeFormat) {
  const TimeParts t = DecodeTime(time);
  const bool twelve = HasAmPm(picture);
  // Hour 0 shows as 12 and hour 13 as 1.
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  std::string out;
  // "m" right after an hour letter (separators between do not count) means minutes.
  char lastLetter = 0;
  for (std::size_t i = 0; i < picture.size();) {
    const char c = picture[i];
    char token = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (std::isalpha(static_cast<unsigned char>(c))) {
      // "hh:mm" shows minutes, because the colon is not a letter and leaves lastLetter at H.
      if (token == 'M' && lastLetter == 'H') token = 'N';
      lastLetter = token;
    }
    auto run = [&](char letter) {
      std::size_t n = 0;
      while (i + n < picture.size() &&
             std::toupper(static_cast<unsigned char>(picture[i + n])) == letter) {
        ++n;
      }
      return n;
    };
    // Only the first letter's case counts, so "Am/pm" shows AM or PM.
    const bool lower = std::islower(static_cast<unsigned char>(c));
    if (c == '\'' || c == '"') {
      std::size_t end = picture.find(c, i + 1);
      // An unclosed quote copies the rest of the picture; i then passes the end and the loop
      // stops.
      if (end == std::string::npos) end = picture.size();
      out += picture.substr(i + 1, end - i - 1);
      i = end + 1;
    } else if (StartsWithNoCase(picture, i, "am/pm")) {
      out += t.hour < 12 ? (lower ? "am" : "AM") : (lower ? "pm" : "PM");
      i += 5;
    } else if (StartsWithNoCase(picture, i, "a/p")) {
      out += t.hour < 12 ? (lower ? "a" : "A") : (lower ? "p" : "P");
      i += 3;
    } else if (StartsWithNoCase(picture, i, "ampm")) {
      out += t.hour < 12 ? formats.timeAMString : formats.timePMString;
      i += 4;
    } else if (token == 'H' || token == 'N' || token == 'S' || token == 'Z') {
      // The run counts the letter as written, so "mm" read as minutes still takes both m's. "hhh"
      // takes three characters but pads only to two.
      const std::size_t n = run(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
      const int value = token == 'H'   ? (twelve ? hour12 : t.hour)
                        : token == 'N' ? t.minute
                        : token == 'S' ? t.second
                                       : t.millisecond;
      // Minute 5 pads to "05" under "nn" and stays "5" under "n". Milliseconds pad to three digits
      // only when there are three or more z's.
      const int width = token == 'Z' ? (n >= 3 ? 3 : 1) : (n >= 2 ? 2 : 1);
      out += Pad(value, width);
      i += n;
    } else if (token == 'T') {
      const std::size_t n = run('T');
      const std::string inner = n < 2              ? kShortTimePicture
                                : inLongTimeFormat ? kPlainLongTimePicture
                                                   : formats.longTimeFormat;
      // The nested call is always marked as inside the long format. The inner picture's own AM/PM
      // mark, not this picture's, picks its 12-hour clock.
      out += FormatPicture(inner, time, formats, true);
      i += n;
    } else if (c == ':') {
      out += formats.timeSeparator;
      ++i;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

}  // namespace

std::string FormatDateTime(const std::string& picture, TDateTime time,
                           const platform::TimeFormats& formats) {
  return FormatPicture(picture, time, formats, false);
}

std::string TimeToStr(TDateTime time, const platform::TimeFormats& formats) {
  // Passing true makes any "tt" in the long format expand to the fixed picture at once.
  return FormatPicture(formats.longTimeFormat, time, formats, true);
}

std::string StringReplace(const std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  std::string result = text;
  // The search resumes after the inserted text, so StringReplace("aaa", "a", "aa") gives "aaaaaa"
  // and ends. An empty from is refused above, since it would match at the same position without
  // end.
  for (std::size_t at = result.find(from); at != std::string::npos; at = result.find(from, at)) {
    result.replace(at, from.size(), to);
    at += to.size();
  }
  return result;
}

std::string FormatDuration(std::uint32_t seconds) {
  char buf[32];
  // Hours are not wrapped at 24: 90061 s gives "25:01:01". The buffer holds the widest uint32 hour
  // count.
  std::snprintf(buf, sizeof buf, "%u:%02u:%02u", seconds / 3600, seconds % 3600 / 60, seconds % 60);
  return buf;
}

std::string WithoutAccelerators(const std::string& caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // The character after a mark stands as it is, so "&&" gives one "&".
    if (caption[i] == '&' && ++i == caption.size()) break;
    out += caption[i];
  }
  return out;
}

}  // namespace ui
