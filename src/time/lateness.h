// SPDX-License-Identifier: MIT
// How late an end came after its due instant, and whether the machine slept on the way: the
// steady clock runs on through a sleep, the awake clock stands still.
#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace timemodel {

struct Lateness {
  // An end later than this after its due instant is worth telling.
  static constexpr std::int64_t kToldAfterMs = 2000;
  // A sleep at least this long counts as one.
  static constexpr std::int64_t kSleepMs = 1000;

  std::int64_t lateMs = 0;
  // The machine slept while the countdown ran or the alarm waited.
  bool slept = false;

  bool told() const { return lateMs > kToldAfterMs; }
};

// The time the machine slept since the meter was started, added up over the spans it was.
class SleepMeter {
 public:
  explicit SleepMeter(platform::Clock& clock) : clock_(clock) {}

  // A new span from now, the earlier ones forgotten.
  void start() {
    totalMs_ = 0;
    resume();
  }
  // Ends the present span, keeping what it measured.
  void pause() {
    totalMs_ = sleptMs();
    running_ = false;
  }
  // A further span from now.
  void resume() {
    steadyAt_ = clock_.steadyMs();
    awakeAt_ = clock_.awakeMs();
    running_ = true;
  }
  std::int64_t sleptMs() const {
    if (!running_) return totalMs_;
    const std::int64_t steady = clock_.steadyMs() - steadyAt_;
    const std::int64_t awake = clock_.awakeMs() - awakeAt_;
    return totalMs_ + (steady > awake ? steady - awake : 0);
  }
  bool slept() const { return sleptMs() >= Lateness::kSleepMs; }

 private:
  platform::Clock& clock_;
  bool running_ = false;
  std::int64_t totalMs_ = 0;
  std::int64_t steadyAt_ = 0, awakeAt_ = 0;
};

}  // namespace timemodel
