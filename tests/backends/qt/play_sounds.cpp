// SPDX-License-Identifier: MIT
// Plays sounds through the Linux sound port as the finish actions do, for the sound test:
//   play_sounds beeps N      N beeps asked for at once from N threads
//   play_sounds file PATH    a WAV file (a missing or broken one gives the built-in beep)
//   play_sounds check        whether a sound can be heard, as the finish actions ask
// Prints the milliseconds the whole took; the check prints "yes" or "no" instead.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "backends/qt/pulse_sound.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "check") == 0) {
    qtbackend::PulseSound sound;
    std::printf("%s\n", sound.canPlay() ? "yes" : "no");
    return 0;
  }
  if (argc != 3) return 2;
  qtbackend::PulseSound sound;
  const auto start = std::chrono::steady_clock::now();
  if (std::strcmp(argv[1], "beeps") == 0) {
    std::vector<std::thread> workers;
    for (int i = 0; i < std::atoi(argv[2]); ++i) workers.emplace_back([&] { sound.playBeep(); });
    for (auto& w : workers) w.join();
  } else {
    sound.playFile(argv[2]);
  }
  const auto took = std::chrono::steady_clock::now() - start;
  std::printf("%lld\n", static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
  return 0;
}
