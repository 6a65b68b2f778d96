// SPDX-License-Identifier: MIT
// A timer component as the wake-up of a time model.
#pragma once

#include <cstdint>

#include "time/ticker.h"
#include "ui/timer.h"

namespace ui {

// Starts and stops the component for the model; the component's own tick handler hands each
// tick to the model. Its choice of missed ticks stays the component's.
class TimerTicker final : public timemodel::Ticker {
 public:
  explicit TimerTicker(TTimer& timer) : timer_(timer) {}

  void start(std::uint32_t intervalMs) override {
    timer_.SetEnabled(false);
    timer_.SetInterval(intervalMs);
    timer_.SetEnabled(true);
  }
  void stop() override { timer_.SetEnabled(false); }

 private:
  TTimer& timer_;
};

}  // namespace ui
