// SPDX-License-Identifier: MIT
// Plays sounds through the Linux sound port as the finish actions do, for the sound test:
//   play_sounds beeps N      N beeps asked for at once from N threads
//   play_sounds file PATH    a WAV file (a missing or broken one gives the built-in beep)
// Prints the milliseconds the whole took.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "backends/qt/pulse_sound.h"

int main(int argc, char** argv) {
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
