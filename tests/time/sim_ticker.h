// SPDX-License-Identifier: MIT
// A time model's ticker on the simulated platform's timers.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/timers.h"
#include "time/ticker.h"

// Hands every tick to `onTick`, which passes it to the model.
class SimTicker final : public timemodel::Ticker {
 public:
  SimTicker(platform::TimerService& timers, platform::MissedTicks missed,
            std::function<void()> onTick)
      : timers_(timers), missed_(missed), onTick_(std::move(onTick)) {}
  ~SimTicker() override { stop(); }

  void start(std::uint32_t intervalMs) override {
    stop();
    id_ = timers_.startTimer(intervalMs, missed_, [this] { onTick_(); });
  }
  void stop() override {
    if (id_ != 0) timers_.stopTimer(id_);
    id_ = 0;
  }

 private:
  platform::TimerService& timers_;
  platform::MissedTicks missed_;
  std::function<void()> onTick_;
  platform::TimerId id_ = 0;
};
