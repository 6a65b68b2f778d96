// SPDX-License-Identifier: MIT
// Fuzzes the conversions of outside text: integers, times of day in several locales' forms,
// the alarm time and the countdown's custom fields, and the locale's strftime time format
// turned into a picture. Every conversion either gives a value that converts back or raises
// the program's own error with its documented message; nothing else escapes.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "alarm/ralarm.h"
#include "backends/common/ini_document.h"
#include "backends/qt/locale_time_format.h"
#include "backends/sim/sim_platform.h"
#include "countdown/duration_entry.h"
#include "fuzz_check.h"
#include "ui/application.h"
#include "ui/exception.h"
#include "ui/form.h"
#include "ui/stdctrls.h"
#include "ui/sysutils.h"

namespace {

using fuzz::Check;

// An error's message as the exception holds it: a C string, cut at the first NUL.
std::string AsMessage(const std::string& text) {
  return text.substr(0, text.find('\0'));
}

// Whether the error is the conversion error of a text made from `source`: its message ends in
// `end`, unless a NUL of the source cut it short.
bool RaisedFor(const ui::Exception& error, const std::string& source, const std::string& end) {
  const std::string message = error.Message();
  if (source.find('\0') != std::string::npos) return message.rfind("'", 0) == 0;
  return message.size() >= end.size() &&
         message.compare(message.size() - end.size(), end.size(), end) == 0;
}

// Time formats as the desktop's locales give them.
const platform::TimeFormats kLocales[] = {
    {"hh:nn:ss", "AM", "PM", ':'},
    {"h:nn:ss ampm", "AM", "PM", ':'},
    {"hh.nn.ss", "ap.", "ip.", '.'},
    {"ampm h:nn:ss", "\xEC\x98\xA4\xEC\xA0\x84", "\xEC\x98\xA4\xED\x9B\x84", ':'},
    {"h:nn:ss ampm", "a. m.", "p. m.", ':'},
    {"hh:nn:ss", "\xD0\xBF\xD1\x80.\xD0\xBE\xD0\xB1.", "\xD1\x81\xD0\xBB.\xD0\xBE\xD0\xB1.", ':'},
};

// The alarm trigger and the custom duration's controls in one window, in one locale.
class ConversionWindow final : public ui::TForm {
 public:
  explicit ConversionWindow(ui::TApplication& app) : ui::TForm(app, "conversions") {
    timertimelist = Make<ui::TComboBox>("timertimelist", this);
    timerstandchk = Make<ui::TRadioButton>("timerstandchk", this);
    timercustchk = Make<ui::TRadioButton>("timercustchk", this);
    timerhhedt = Make<ui::TEdit>("timerhhedt", this);
    timermmedt = Make<ui::TEdit>("timermmedt", this);
    timerssedt = Make<ui::TEdit>("timerssedt", this);
    alarm1 = Make<TRealAlarm>("alarm1");
    entry = std::make_unique<countdown::DurationEntry>(countdown::DurationEntry::Controls{
        timerstandchk, timercustchk, timertimelist, timerhhedt, timermmedt, timerssedt});
  }

  ui::TComboBox* timertimelist;
  ui::TRadioButton* timerstandchk;
  ui::TRadioButton* timercustchk;
  ui::TEdit* timerhhedt;
  ui::TEdit* timermmedt;
  ui::TEdit* timerssedt;
  TRealAlarm* alarm1;
  std::unique_ptr<countdown::DurationEntry> entry;
};

struct World {
  explicit World(const platform::TimeFormats& formats) {
    sim.formats = formats;
    app = std::make_unique<ui::TApplication>(sim.ports(), sim.peers());
    window = app->CreateForm<ConversionWindow>();
  }
  sim::SimPlatform sim;
  std::unique_ptr<ui::TApplication> app;
  ConversionWindow* window;
};

World& WorldOf(std::size_t locale) {
  static std::vector<std::unique_ptr<World>> worlds = [] {
    std::vector<std::unique_ptr<World>> made;
    for (const auto& formats : kLocales) made.push_back(std::make_unique<World>(formats));
    return made;
  }();
  return *worlds[locale];
}

bool AllDigits(const std::string& text, int base) {
  return std::all_of(text.begin(), text.end(), [base](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) ||
           (base == 16 && std::isxdigit(static_cast<unsigned char>(c)));
  });
}

// The integer the text stands for by its documented form: blanks, a sign, "$" or "0x" for
// hexadecimal, digits; counted with the standard library's own conversion.
std::optional<int> DocumentedInteger(const std::string& text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return std::nullopt;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  int base = 10;
  if (text.compare(i, 1, "$") == 0) {
    base = 16, i += 1;
  } else if (text.compare(i, 2, "0x") == 0 || text.compare(i, 2, "0X") == 0) {
    base = 16, i += 2;
  }
  const std::string digits = text.substr(std::min(i, text.size()));
  if (digits.empty() || !AllDigits(digits, base)) return std::nullopt;
  long long value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (negative) value = -value;
  if (value < INT_MIN || value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
}

void CheckIntegers(const std::string& text) {
  int tried = 0;
  const bool accepted = ui::TryStrToInt(text, tried);
  std::optional<int> converted;
  try {
    converted = ui::StrToInt(text);
  } catch (const ui::Exception& error) {
    Check(error.Message() == AsMessage("'" + text + "' is not a valid integer value"),
          "a text that is no integer raises the integer error");
  }
  Check(accepted == converted.has_value(), "StrToInt accepts what TryStrToInt accepts");
  Check(converted == DocumentedInteger(text), "an integer is read by its documented form");
  if (converted) {
    Check(tried == *converted, "TryStrToInt gives StrToInt's value");
    const std::string decimal = ui::IntToStr(*converted);
    Check(ui::StrToInt(decimal) == *converted, "IntToStr(StrToInt(x)) reads back");
    Check(backends::ParseIniInteger(decimal) == *converted, "a saved number reads back");
  }
  if (const auto saved = backends::ParseIniInteger(text)) {
    Check(backends::ParseIniInteger(ui::IntToStr(*saved)) == *saved,
          "a number of the settings file saves and reads back");
  }
}

// A time of day read in a locale's form: either a value of one day that reads back from its
// own text, or the time error.
void CheckTime(const std::string& text, std::size_t locale) {
  const platform::TimeFormats& formats = kLocales[locale];
  ui::TDateTime time;
  try {
    time = ui::StrToTime(text, formats);
  } catch (const ui::Exception& error) {
    Check(error.Message() == AsMessage("'" + text + "' is not a valid time"),
          "a text that is no time raises the time error");
    return;
  }
  Check(time >= 0 && time < 1, "a time of day lies within one day");
  Check(ui::StrToTime(ui::FormatDateTime("hh:nn:ss", time, formats), formats) == time,
        "a time of day reads back from its text");
  ui::TimeToStr(time, formats);
}

// The alarm time set from outside text, and from the alarm's two fields as the window builds
// it: a time the component keeps must arm it; anything else raises the time error and keeps
// the old time.
void CheckAlarm(const std::string& text, const std::string& hours, const std::string& minutes,
                bool afternoon, std::size_t locale) {
  TRealAlarm& alarm = *WorldOf(locale).window->alarm1;
  auto set = [&alarm](const std::string& value) {
    const std::string before = alarm.AlarmTime();
    try {
      alarm.SetAlarmTime(value);
    } catch (const ui::Exception& error) {
      Check(RaisedFor(error, value, "' is not a valid time"),
            "an alarm time that is no time raises the time error");
      Check(alarm.AlarmTime() == before, "a refused alarm time keeps the old one");
      return false;
    }
    alarm.SetActive(true);
    Check(alarm.Active(), "a kept alarm time arms the alarm");
    alarm.SetActive(false);
    return true;
  };
  set(text);
  const bool taken = set(hours + ":" + minutes + ":00" + (afternoon ? "PM" : "AM"));
  // Typing lets one or two digits into a field, and the fields are cleared above 12 hours
  // and 59 minutes.
  auto typed = [](const std::string& field, int limit) -> std::optional<int> {
    if (field.empty() || field.size() > 2 || !AllDigits(field, 10)) return std::nullopt;
    const int value = std::stoi(field);
    return value <= limit ? std::optional<int>(value) : std::nullopt;
  };
  const auto hour = typed(hours, 12);
  const auto minute = typed(minutes, 59);
  if (hour && minute) {
    Check(taken == (*hour >= 1), "typed alarm fields give a time unless the hour is 0");
  }
}

// The countdown's custom fields as texts from the settings file or typed.
void CheckDuration(const std::string& hours, const std::string& minutes,
                   const std::string& seconds) {
  ConversionWindow& window = *WorldOf(0).window;
  window.entry->CustomSeconds = 12345;
  window.timerhhedt->SetText(hours);
  window.timermmedt->SetText(minutes);
  window.timerssedt->SetText(seconds);
  long long total = 0;
  bool numbers = true;
  for (const auto& [field, factor] : {std::pair{&hours, 3600}, {&minutes, 60}, {&seconds, 1}}) {
    int value = 0;
    if (!field->empty() && !ui::TryStrToInt(*field, value)) numbers = false;
    total += static_cast<long long>(value) * factor;
  }
  try {
    window.entry->CountCustomTimeProc();
  } catch (const ui::Exception& error) {
    Check(!numbers, "fields of whole numbers give a duration");
    Check(RaisedFor(error, hours + minutes + seconds, "' is not a valid integer value"),
          "a field that is no number raises the integer error");
    Check(window.entry->CustomSeconds == 12345, "a refused duration keeps the last one");
    return;
  }
  Check(numbers, "a field that is no number gives no duration");
  Check(window.entry->CustomSeconds == std::clamp<long long>(total, INT_MIN, INT_MAX),
        "the duration is the fields' sum within 32 bits");
}

// Whether the strftime format holds only fields that the picture shows exactly as strftime
// does, in the C locale, at a 24-hour time.
bool PlainTimeFormat(const std::string& format) {
  if (format.find('\0') != std::string::npos) return false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (++i == format.size()) return false;
    if (std::string("HMSTR%").find(format[i]) == std::string::npos) return false;
  }
  return true;
}

// The locale's time format, outside text from the C library, as a picture: any format makes a
// picture that formats, and one of plain fields shows what strftime shows.
void CheckLocaleFormat(const std::string& format) {
  const ui::TDateTime time = ui::EncodeTime(19, 5, 9, 123);
  platform::TimeFormats formats = kLocales[0];
  formats.longTimeFormat = qtbackend::PictureFromStrftime(format);
  const std::string shown = ui::TimeToStr(time, formats);
  if (PlainTimeFormat(format)) {
    std::tm tm{};
    tm.tm_hour = 19, tm.tm_min = 5, tm.tm_sec = 9;
    std::vector<char> buffer(format.size() * 8 + 16);
    const std::size_t n = std::strftime(buffer.data(), buffer.size(), format.c_str(), &tm);
    if (n > 0) {
      Check(shown == std::string(buffer.data(), n),
            "a locale format of plain fields shows what strftime shows");
    }
  }
  // A picture from a locale given in the picture notation itself.
  formats.longTimeFormat = format;
  ui::TimeToStr(time, formats);
  ui::FormatDateTime(format, time, formats);
}

std::vector<std::string> Lines(const std::string& text, std::size_t count) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const std::size_t end = text.find('\n', from);
    if (end == std::string::npos) break;
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  lines.push_back(text.substr(std::min(from, text.size())));
  lines.resize(count);
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // One locale an input, which its size chooses, and the morning or the afternoon.
  const std::size_t locale = size % std::size(kLocales);
  CheckIntegers(text);
  CheckTime(text, locale);
  const auto fields = Lines(text, 3);
  CheckAlarm(text, fields[0], fields[1], size / std::size(kLocales) % 2 == 1, locale);
  CheckDuration(fields[0], fields[1], fields[2]);
  CheckLocaleFormat(text);
  return 0;
}
