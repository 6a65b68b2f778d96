// SPDX-License-Identifier: MIT
// Sounds through PlaySoundA: the "BEEP" WAVE resource and WAV files.
#pragma once

#include <mutex>

#include "platform/sound.h"

namespace win32backend {

// Each sound plays synchronously on the calling thread; a lock makes a second sound wait for
// the first, since PlaySound itself would cut the playing one off. Without an audio device
// PlaySound fails at once.
class Win32Sound final : public platform::Sound {
 public:
  Win32Sound() = default;
  // The "BEEP" resource of the executable (its .rc compiles resources/beep.wav as such).
  void playBeep() override;
  // A file that does not exist or cannot be played gives the system's default sound.
  void playFile(const std::string& path) override;
  // A wave-out device is there.
  bool canPlay() override;

 private:
  std::mutex playing_;
};

}  // namespace win32backend
