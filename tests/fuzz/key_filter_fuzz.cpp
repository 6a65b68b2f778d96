// SPDX-License-Identifier: MIT
// Fuzzes the keys and pasted text that reach the main window's edits on the simulated
// platform: typed characters of any code point, backspaces, pastes of any bytes, and
// selections, into the digit fields and the free-text fields. A digit field never holds more
// than its two characters nor anything but digits, and no text becomes malformed UTF-8.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/main.h"
#include "backends/common/ini_document.h"
#include "backends/sim/sim_platform.h"
#include "fuzz_check.h"
#include "ui/application.h"
#include "ui/utf8.h"

namespace {

using fuzz::Check;

struct Field {
  ui::TEdit* Tmainform::*edit;
  // The largest number the field keeps; none for a field of free text.
  int limit;
};

constexpr Field kFields[] = {
    {&Tmainform::timerhhedt, 99}, {&Tmainform::timermmedt, 99}, {&Tmainform::timerssedt, 99},
    {&Tmainform::alarmhhedt, 12}, {&Tmainform::alarmmmedt, 59}, {&Tmainform::events1edt, -1},
    {&Tmainform::events2edt, -1}, {&Tmainform::events3edt, -1}, {&Tmainform::secondhhedt, -1},
};

// The program, started once: the fields are emptied before each input.
struct Program {
  Program() {
    app = std::make_unique<ui::TApplication>(sim.ports(), sim.peers());
    form = app->CreateForm<Tmainform>();
    app->Run();
  }
  sim::SimPlatform sim;
  std::unique_ptr<ui::TApplication> app;
  Tmainform* form;
};

void CheckField(const Field& field, const ui::TEdit& edit, std::size_t errorBoxes) {
  const std::string& text = edit.Text();
  const auto length = static_cast<int>(ui::Utf8Length(text));
  Check(backends::IsValidUtf8(text), "an edit's text is UTF-8");
  Check(
      edit.SelStart() >= 0 && edit.SelLength() >= 0 && edit.SelStart() + edit.SelLength() <= length,
      "the selection lies within the text");
  if (field.limit < 0) return;
  Check(length <= edit.MaxLength(), "a digit field holds no more than its length");
  Check(std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }),
        "a digit field holds digits alone");
  Check(text.empty() || std::stoi(text) <= field.limit, "a digit field keeps within its limit");
  Check(errorBoxes == 0, "typing into a digit field shows no error");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Program program;
  Tmainform& form = *program.form;
  for (const Field& field : kFields) (form.*field.edit)->SetText("");
  program.sim.messageBoxes.clear();

  FuzzedDataProvider input(data, size);
  const Field* field = &kFields[0];
  while (input.remaining_bytes() > 0) {
    ui::TEdit& edit = *(form.*field->edit);
    switch (input.ConsumeIntegralInRange(0, 5)) {
      case 0: {
        const auto key = input.ConsumeIntegralInRange<char32_t>(0, 0x7F);
        program.app->HandleEvent([&] { edit.TypeKey(key); });
        break;
      }
      case 1: {
        const auto key = input.ConsumeIntegral<char32_t>();
        program.app->HandleEvent([&] { edit.TypeKey(key); });
        break;
      }
      case 2: {
        const std::string pasted = input.ConsumeRandomLengthString(16);
        program.app->HandleEvent([&] { edit.PasteText(pasted); });
        break;
      }
      case 3: {
        const int start = input.ConsumeIntegralInRange(-1, 4);
        const int length = input.ConsumeIntegralInRange(-1, 4);
        program.app->HandleEvent([&] {
          edit.SetSelStart(start);
          edit.SetSelLength(length);
        });
        break;
      }
      case 4:
        program.app->HandleEvent([&] { edit.TypeKey(8); });
        break;
      default:
        field = &kFields[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kFields) - 1)];
        break;
    }
    CheckField(*field, *(form.*field->edit), program.sim.messageBoxes.size());
  }
  return 0;
}
