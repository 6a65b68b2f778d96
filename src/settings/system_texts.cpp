// SPDX-License-Identifier: MIT
#include "settings/system_texts.h"

#include "platform/dialogs.h"
#include "ui/sysutils.h"

namespace settings {

namespace {
constexpr const char* kSystemPlaceholder = "{system}";
}  // namespace

bool OnWindows(platform::Environment& env) {
  return env.systemName() == platform::kWindowsSystemName;
}

FinishDefaults FinishDefaultsFor(platform::Environment& env) {
  if (OnWindows(env)) return {"c:\\sound.wav", "c:\\application.exe"};
  // No program is a sensible guess; the theme's sound is one the desktop plays already.
  return {env.completionSound(), ""};
}

std::string ProgramFilterFor(platform::Environment& env) {
  if (OnWindows(env)) {
    return "Execute Files (*.exe;*.com;)|*.exe;*.com|EXE Files (*.exe)|*.exe|COM Files "
           "(*.com)|*.com";
  }
  return std::string("Programs|") + platform::kExecutableFiles;
}

std::string SoundFilterFor(platform::Environment& env) {
  if (OnWindows(env)) return "WAV Files (*.wav)|*.wav;";
  // What the sound port reads: WAV, Ogg (Vorbis, Opus) and FLAC.
  return "Sound Files (*.wav *.ogg *.oga *.flac)|*.wav;*.ogg;*.oga;*.flac";
}

std::string WithSystemName(const std::string& text, platform::Environment& env) {
  if (text.find(kSystemPlaceholder) == std::string::npos) return text;
  return ui::StringReplace(text, kSystemPlaceholder, env.systemName());
}

}  // namespace settings
