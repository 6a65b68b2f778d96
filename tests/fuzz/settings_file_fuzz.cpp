// SPDX-License-Identifier: MIT
// Fuzzes the settings file's codec: any bytes are read as a file, every key of the program is
// read, written back as the program's save does, and the saved file must read the same.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backends/common/ini_document.h"
#include "fuzz_check.h"
#include "settings_keys.h"
#include "ui/sysutils.h"

namespace {

using backends::IniDocument;
using fuzz::Check;
using fuzz::kSettingsKeys;

// What get() gives back for a value that set() wrote.
std::string AsRead(std::string value) {
  for (char& c : value) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return value;
}

std::vector<std::optional<std::string>> ReadAll(const IniDocument& doc) {
  std::vector<std::optional<std::string>> values;
  for (const auto& key : kSettingsKeys) values.push_back(doc.get(key.section, key.name));
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  IniDocument doc(input);

  const auto loaded = ReadAll(doc);
  std::vector<std::string> saved;
  for (std::size_t i = 0; i < loaded.size(); ++i) {
    const auto& key = kSettingsKeys[i];
    const auto& value = loaded[i];
    if (value) {
      Check(value->find('\n') == std::string::npos, "a value holds no line break");
      Check(backends::IsValidUtf8(*value), "a value is UTF-8");
    }
    const auto number = doc.getInteger(key.section, key.name);
    Check(number == (value ? backends::ParseIniInteger(*value) : std::nullopt),
          "a number is the value's text read as a number");
    // The program saves a number as its decimal text and a text as it is.
    if (key.integer) {
      saved.push_back(number ? ui::IntToStr(*number) : "0");
    } else {
      saved.push_back(value.value_or(""));
    }
  }
  // A text the user typed, arbitrary but UTF-8 as every text of the program is: the input's
  // last line, into a key that the input's size chooses.
  const std::string lastLine = input.substr(input.rfind('\n') + 1);
  const std::size_t typed = size % saved.size();
  if (backends::IsValidUtf8(lastLine)) saved[typed] = lastLine;

  for (std::size_t i = 0; i < saved.size(); ++i) {
    doc.set(kSettingsKeys[i].section, kSettingsKeys[i].name, saved[i]);
  }
  const auto written = ReadAll(doc);
  for (std::size_t i = 0; i < saved.size(); ++i) {
    Check(written[i] == AsRead(saved[i]), "a key reads back as it was written");
  }
  for (std::size_t i = 0; i < saved.size(); ++i) {
    if (!kSettingsKeys[i].integer || i == typed) continue;
    const auto number = doc.getInteger(kSettingsKeys[i].section, kSettingsKeys[i].name);
    Check(number && ui::IntToStr(*number) == saved[i], "a saved number reads back as a number");
  }

  const std::string bytes = doc.bytes();
  Check(backends::IsValidUtf8(bytes), "the saved file is UTF-8");
  const IniDocument reread(bytes);
  Check(ReadAll(reread) == written, "the saved file reads as the document it was saved from");
  Check(reread.bytes() == bytes, "a saved file saves unchanged");
  return 0;
}
