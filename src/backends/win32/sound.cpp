// SPDX-License-Identifier: MIT
#include "backends/win32/sound.h"

#include <windows.h>
// After windows.h, on which they build.
#include <mmsystem.h>

#include "backends/win32/text.h"

namespace win32backend {

void Win32Sound::playBeep() {
  const std::lock_guard lock(playing_);
  PlaySoundA("BEEP", GetModuleHandleA(nullptr), SND_RESOURCE | SND_SYNC | SND_NODEFAULT);
}

void Win32Sound::playFile(const std::string& path) {
  const std::lock_guard lock(playing_);
  // Without SND_NODEFAULT the system plays its default sound in place of a missing file.
  if (const auto ansi = ToAnsi(path)) {
    PlaySoundA(ansi->c_str(), nullptr, SND_FILENAME | SND_SYNC);
  } else {
    PlaySoundW(ToWide(path).c_str(), nullptr, SND_FILENAME | SND_SYNC);
  }
}

bool Win32Sound::canPlay() {
  return waveOutGetNumDevs() > 0;
}

}  // namespace win32backend
