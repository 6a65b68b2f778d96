// SPDX-License-Identifier: MIT
// The wake-ups a time model asks for.
#pragma once

#include <cstdint>

// Not "time": that would clash with the C library's function of the same name.
namespace timemodel {

// A periodic timer that wakes a model on the user-interface thread. Its ticks are due on a grid
// of the clock that keeps running while the machine sleeps, so a late tick never moves the
// ones after it. The model's owner hands each tick to the model; each model says which of its
// calls takes them and how it counts ticks that came late.
class Ticker {
 public:
  virtual ~Ticker() = default;
  // Ticks every `intervalMs` (at least 1) from now on; a running ticker starts afresh.
  virtual void start(std::uint32_t intervalMs) = 0;
  // No tick comes afterwards, not even one already due.
  virtual void stop() = 0;
};

}  // namespace timemodel
