// SPDX-License-Identifier: MIT
#include "backends/qt/locale_time_format.h"

#include <langinfo.h>

#include <cctype>
#include <clocale>

namespace qtbackend {

namespace {

bool HasLetter(const std::string& s) {
  for (unsigned char c : s) {
    if (std::isalpha(c) || c >= 0x80) return true;
  }
  return false;
}

// Literal text as the picture shows it: text with a letter or a quote goes inside quotes, and
// a quote character goes inside the other kind.
std::string Quoted(const std::string& literal) {
  if (!HasLetter(literal) && literal.find_first_of("'\"") == std::string::npos) return literal;
  char quote = literal.find('"') == std::string::npos ? '"' : '\'';
  std::string out(1, quote);
  for (char c : literal) {
    if (c == quote) {
      out += quote;
      quote = quote == '"' ? '\'' : '"';
      out += quote;
    }
    out += c;
  }
  return out + quote;
}

}  // namespace

std::string PictureFromStrftime(const std::string& format) {
  std::string out;
  std::string literal;  // pending literal text, quoted when flushed
  bool twelveHour = false;
  bool hasAmPm = false;
  auto flush = [&] {
    out += Quoted(literal);
    literal.clear();
  };
  auto field = [&](const std::string& picture) {
    flush();
    // Two fields of one letter side by side would read as one longer field: an empty quoted
    // text parts them.
    if (!out.empty() && out.back() == picture.front()) out += "\"\"";
    out += picture;
  };
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%' || i + 1 == format.size()) {
      literal += format[i];
      continue;
    }
    char c = format[++i];
    // GNU padding flags and field widths: '-' and '_' ask for no zero padding.
    bool unpadded = false;
    while ((c == '-' || c == '_' || c == '0' || c == '^' || c == '#' ||
            std::isdigit(static_cast<unsigned char>(c))) &&
           i + 1 < format.size()) {
      if (c == '-' || c == '_') unpadded = true;
      c = format[++i];
    }
    // Alternative-era and alternative-digit modifiers change nothing here.
    if ((c == 'E' || c == 'O') && i + 1 < format.size()) c = format[++i];
    const std::string hours = unpadded ? "h" : "hh";
    switch (c) {
      case 'H':
        field(hours);
        break;
      case 'k':
        field("h");
        break;
      case 'I':
        field(hours);
        twelveHour = true;
        break;
      case 'l':
        field("h");
        twelveHour = true;
        break;
      case 'M':
        field(unpadded ? "n" : "nn");
        break;
      case 'S':
        field(unpadded ? "s" : "ss");
        break;
      case 'p':
      case 'P':
        field("ampm");
        hasAmPm = true;
        break;
      case 'T':
        field("hh:nn:ss");
        break;
      case 'R':
        field("hh:nn");
        break;
      case 'r':
        field("hh:nn:ss ampm");
        hasAmPm = true;
        break;
      case 'Z':
      case 'z':
        // A zone follows a field with blanks between; they go with it.
        while (!literal.empty() && literal.back() == ' ') literal.pop_back();
        break;
      case '%':
        literal += '%';
        break;
      case 'n':
      case 't':
        literal += ' ';
        break;
      default:
        break;  // date fields and unknown directives
    }
  }
  flush();
  // The picture shows a 12-hour clock only when it carries an AM/PM mark.
  if (twelveHour && !hasAmPm) out += " ampm";
  return out;
}

platform::TimeFormats LocaleTimeFormats() {
  std::setlocale(LC_TIME, "");
  platform::TimeFormats formats;
  std::string format = nl_langinfo(T_FMT);
  if (format == "%r") format = nl_langinfo(T_FMT_AMPM);
  if (!format.empty()) formats.longTimeFormat = PictureFromStrftime(format);
  const std::string am = nl_langinfo(AM_STR);
  const std::string pm = nl_langinfo(PM_STR);
  formats.timeAMString = am.empty() ? "AM" : am;
  formats.timePMString = pm.empty() ? "PM" : pm;
  return formats;
}

}  // namespace qtbackend
