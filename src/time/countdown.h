// SPDX-License-Identifier: MIT
// A countdown as a model: idle, running or paused; the time left and the instant it ends on the
// clock that keeps running while the machine sleeps; an event for each second and for the end.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/clock.h"
#include "time/lateness.h"
#include "time/ticker.h"

namespace timemodel {

class Countdown {
 public:
  enum class State { idle, running, paused };

  // The longest run: its end is one tick of a 32-bit millisecond timer.
  static constexpr std::int64_t kMaxDurationMs = 0xFFFFFFFF;

  // `seconds` wakes the model for each second of the run and `end` for its end; the owner hands
  // their ticks to secondDue() and endDue(). The seconds' ticker delivers every tick that fell
  // due, late ones included, so each tick is one second.
  Countdown(platform::Clock& clock, Ticker& seconds, Ticker& end);
  Countdown(const Countdown&) = delete;
  Countdown& operator=(const Countdown&) = delete;

  // After each second of the run, with secondsLeft() one lower.
  std::function<void()> onSecond;
  // At the end of a run, after its last second, with the model idle again: how long after
  // endsAt() the end came (the machine slept, or the thread was busy), 0 when on time, and
  // whether the machine slept while the run ran (a pause's sleep does not count).
  std::function<void(const Lateness& lateness)> onEnd;

  // A run of `durationMs` from now, from any state. A duration outside 1 to kMaxDurationMs
  // throws std::invalid_argument and changes nothing.
  void start(std::int64_t durationMs);
  // Running: the time left stops until resume(). Seconds that fell due and were not delivered
  // yet are counted now. Nothing happens in another state, or when the end is already due.
  void pause();
  // Paused: the run goes on, and its end moves by the length of the pause.
  void resume();
  // Ends a run without the end event.
  void stop();

  State state() const { return state_; }
  // The duration of the last start.
  std::int64_t duration() const { return durationMs_; }
  // Milliseconds left: to the end while running (0 once it is due), as at the pause while
  // paused, 0 while idle.
  std::int64_t remaining() const;
  // The end's instant on the clock's steadyMs(), while running.
  std::optional<std::int64_t> endsAt() const;
  // Whole seconds of the run not yet counted by a second's tick; 0 while idle.
  std::int64_t secondsLeft() const { return secondsLeft_; }

  // A tick of the seconds' ticker: one second of the run has passed.
  void secondDue();
  // The tick of the end's ticker: the run is over.
  void endDue();

 private:
  void startTickers(std::int64_t remainingMs);
  void stopTickers();
  // Counts the seconds left down to `secondsLeft`, each with its event.
  void countSecondsDownTo(std::int64_t secondsLeft);

  platform::Clock& clock_;
  Ticker& seconds_;
  Ticker& end_;
  SleepMeter sleep_;
  State state_ = State::idle;
  std::int64_t durationMs_ = 0;
  std::int64_t endsAtMs_ = 0;
  std::int64_t pausedRemainingMs_ = 0;
  std::int64_t secondsLeft_ = 0;
  // The seconds' ticker is on the short first step to the next whole second of the time left;
  // its next tick brings it to one-second steps.
  bool shortStep_ = false;
};

}  // namespace timemodel
