// SPDX-License-Identifier: MIT
// Fuzzes the settings file's codec: any bytes are read as a file, every key of the program is
// read, one is written as the program's save writes it, and the saved file must read the same.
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
  for (std::size_t i = 0; i < loaded.size(); ++i) {
    const auto& key = kSettingsKeys[i];
    const auto& value = loaded[i];
    if (value) {
      Check(value->find('\n') == std::string::npos, "a value holds no line break");
      Check(backends::IsValidUtf8(*value), "a value is UTF-8");
    }
    if (key.integer) {
      Check(doc.getInteger(key.section, key.name) ==
                (value ? backends::ParseIniInteger(*value) : std::nullopt),
            "a number is the value's text read as a number");
    }
  }

  // One key, which the input's size chooses, is saved: a number as its decimal text, a text
  // as the input's last line, arbitrary but UTF-8 as every text of the program is.
  const std::size_t chosen = size % std::size(kSettingsKeys);
  const auto& key = kSettingsKeys[chosen];
  std::string saved = input.substr(input.rfind('\n') + 1);
  if (key.integer) {
    saved = ui::IntToStr(doc.getInteger(key.section, key.name).value_or(static_cast<int>(size)));
  } else if (!backends::IsValidUtf8(saved)) {
    saved = loaded[chosen].value_or("");
  }
  doc.set(key.section, key.name, saved);
  auto written = loaded;
  written[chosen] = AsRead(saved);
  Check(ReadAll(doc) == written, "a key reads back as it was written, and the others as they were");
  if (key.integer) {
    Check(ui::IntToStr(*doc.getInteger(key.section, key.name)) == saved,
          "a saved number reads back as that number");
  }

  const std::string bytes = doc.bytes();
  // Lines that are not UTF-8 keep their bytes; the program's own are UTF-8.
  Check(backends::IsValidUtf8(bytes) || !backends::IsValidUtf8(input),
        "a file that was UTF-8 is saved as UTF-8");
  const IniDocument reread(bytes);
  Check(ReadAll(reread) == written, "the saved file reads as the document it was saved from");
  Check(reread.bytes() == bytes, "a saved file saves unchanged");
  return 0;
}
