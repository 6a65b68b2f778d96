// SPDX-License-Identifier: MIT
// Playing sounds: the built-in beep and WAV files.
#pragma once

#include <string>

namespace platform {

// Takes calls from any thread. Each call returns once its sound has played; a sound asked
// for while another of the program's sounds plays waits for it, so sounds are heard one
// after another, never cut off. Nothing is reported: a sound that cannot be played is
// skipped, and without a sound server every call returns at once.
class Sound {
 public:
  virtual ~Sound() = default;
  // The program's own short beep.
  virtual void playBeep() = 0;
  // A WAV file; one that does not exist or cannot be played gives the desktop's default
  // sound instead.
  virtual void playFile(const std::string& path) = 0;
  // Whether a sound played now could be heard at all: a sound output exists (a sound server
  // answers, a wave-out device is there).
  virtual bool canPlay() = 0;
};

}  // namespace platform
