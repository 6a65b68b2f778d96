// SPDX-License-Identifier: MIT
// Sounds through the desktop's sound server (PulseAudio, or PipeWire speaking its protocol).
#pragma once

#include <mutex>
#include <string>

#include "platform/sound.h"

namespace qtbackend {

// The program's own beep, a short 16-bit PCM wave built into the executable.
extern const unsigned char kBeepWave[];
extern const std::size_t kBeepWaveSize;

// Safe on any thread: it touches no Qt object. One sound plays at a time; a sound asked for
// meanwhile waits for its turn, in the order asked. Without a sound server a call returns as
// soon as the connection is refused.
class PulseSound : public platform::Sound {
 public:
  void playBeep() override;
  // A file that cannot be read as sound gives the desktop's "bell" instead, or the built-in
  // beep where the desktop has no sound theme.
  void playFile(const std::string& path) override;
  // A sound server accepts a playback stream.
  bool canPlay() override;

 private:
  std::mutex playing_;
};

}  // namespace qtbackend
