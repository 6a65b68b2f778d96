// SPDX-License-Identifier: MIT
#include "backends/win32/locale_time_format.h"

#include <windows.h>

#include "backends/win32/text.h"

namespace win32backend {

namespace {

// GetLocaleInfoEx counts the terminating null in its length, so length - 1 characters are
// converted. A failed call (0) or an empty value (1) gives an empty string. The value must fit in
// 128 wide characters.
std::string LocaleString(LCTYPE type) {
  wchar_t buffer[128] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, buffer,
                                     static_cast<int>(sizeof(buffer) / sizeof(buffer[0])));
  return length > 1 ? FromWide(std::wstring_view(buffer, static_cast<std::size_t>(length - 1)))
                    : std::string();
}

}  // namespace

std::string PictureFromWindowsTimeFormat(const std::string& format) {
  std::string out;
  bool twelveHour = false;
  bool hasMarker = false;
  // The format is read in runs of one repeated character. For example, "HH:mm:ss tt" becomes "hh",
  // ":", "nn", ":", "ss", " ", "ampm". The run "tt" is consumed whole and gives one "ampm".
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    std::size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    switch (c) {
      case 'H':
      case 'h':
        // Runs of three or more also give the two-digit form. Only a lowercase h marks a 12-hour
        // clock.
        out += run >= 2 ? "hh" : "h";
        twelveHour = twelveHour || c == 'h';
        break;
      case 'm':
        out += run >= 2 ? "nn" : "n";
        break;
      case 's':
        out += run >= 2 ? "ss" : "s";
        break;
      case 't':
        out += "ampm";
        hasMarker = true;
        break;
      // For example, 'o''clock' gives the literal o'clock, written out between double quotes. The
      // run then covers everything through the closing quote. With no closing quote, j reaches the
      // end and the rest of the format is consumed. An empty literal writes nothing.
      case '\'': {
        // A quoted literal, where two quotes stand for one.
        std::string literal;
        std::size_t j = i + 1;
        for (; j < format.size(); ++j) {
          if (format[j] == '\'' && j + 1 < format.size() && format[j + 1] == '\'') {
            literal += '\'';
            ++j;
          } else if (format[j] == '\'') {
            break;
          } else {
            literal += format[j];
          }
        }
        if (!literal.empty()) out += '"' + literal + '"';
        run = j + 1 - i;
        break;
      }
      default:
        // Separators and any other characters are copied as often as they appear.
        out.append(run, c);
        break;
    }
    i += run;
  }
  if (twelveHour && !hasMarker) out += " ampm";
  return out;
}

// Each field keeps the default of platform::TimeFormats when the locale gives an empty value. The
// separator is taken only when it converts to exactly one byte.
platform::TimeFormats LocaleTimeFormats() {
  platform::TimeFormats formats;
  if (const std::string format = LocaleString(LOCALE_STIMEFORMAT); !format.empty()) {
    formats.longTimeFormat = PictureFromWindowsTimeFormat(format);
  }
  if (const std::string am = LocaleString(LOCALE_S1159); !am.empty()) formats.timeAMString = am;
  if (const std::string pm = LocaleString(LOCALE_S2359); !pm.empty()) formats.timePMString = pm;
  if (const std::string separator = LocaleString(LOCALE_STIME); separator.size() == 1) {
    formats.timeSeparator = separator[0];
  }
  return formats;
}

}  // namespace win32backend
