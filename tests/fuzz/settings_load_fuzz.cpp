// SPDX-License-Identifier: MIT
// Fuzzes the program's own path through the settings file on the simulated platform: any
// bytes as the file, the main window's start-up that loads it and its close that saves it.
// The saved file must start the program into the same settings again, and every error box
// of the load must be one of the program's own.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/main.h"
#include "backends/sim/sim_platform.h"
#include "countdown/countdown_texts.h"
#include "fuzz_check.h"
#include "ui/application.h"

namespace {

using fuzz::Check;

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The errors a bad value in the file may raise, and the refusal of a countdown that the file
// starts with a duration that cannot run; anything else escaped from a library. A message is
// a C string: a NUL in the quoted value ends it.
bool IsProgramError(const std::string& message, bool fileHasNul) {
  return message == countdown::kTexts.chooseTime || (fileHasNul && message.rfind("'", 0) == 0) ||
         EndsWith(message, " is not a valid integer value.") ||
         EndsWith(message, " is not a valid time.") ||
         message.rfind("Value must be between ", 0) == 0;
}

// Starts the program on the file, closes it, and gives the file its close saved.
std::string StartAndClose(std::optional<std::string> file) {
  const bool fileHasNul = file && file->find('\0') != std::string::npos;
  sim::SimPlatform sim;
  sim.settings.bytes = std::move(file);
  {
    ui::TApplication app(sim.ports(), sim.peers());
    Tmainform* form = app.CreateForm<Tmainform>();
    app.Run();
    app.HandleEvent([form] { form->Close(); });
    Check(app.Terminated(), "the close ends the program");
  }
  for (const auto& box : sim.messageBoxes) {
    if (!IsProgramError(box.text, fileHasNul))
      std::fprintf(stderr, "Error box: %s\n", box.text.c_str());
    Check(IsProgramError(box.text, fileHasNul),
          "an error box of the load is one of the program's own");
  }
  Check(sim.settings.bytes.has_value(), "the close saves the settings");
  return *sim.settings.bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string saved = StartAndClose(std::string(reinterpret_cast<const char*>(data), size));
  Check(StartAndClose(saved) == saved, "the saved settings start the program as they were saved");
  return 0;
}
