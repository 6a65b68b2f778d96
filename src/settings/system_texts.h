// SPDX-License-Identifier: MIT
// The texts and defaults that depend on the system the program runs on. On Windows they are
// the classic ones; elsewhere nothing speaks of Windows versions, drive letters or .exe files.
#pragma once

#include <string>

#include "platform/environment.h"

namespace settings {

bool OnWindows(platform::Environment& env);

// What the finish actions hold before the user chooses: the sound file and the program.
struct FinishDefaults {
  std::string soundFile;
  std::string program;
};
FinishDefaults FinishDefaultsFor(platform::Environment& env);

// The open dialogs' filters: for the program to start, and for the sound file to play.
std::string ProgramFilterFor(platform::Environment& env);
std::string SoundFilterFor(platform::Environment& env);

// A caption text with the system's name put in for "{system}".
std::string WithSystemName(const std::string& text, platform::Environment& env);

}  // namespace settings
