// SPDX-License-Identifier: MIT
// An alarm as a model: the time of day it is armed for, the instant it fires on the clock that
// keeps running while the machine sleeps, the time left, and arming again when the wall clock
// changes.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/clock.h"
#include "time/lateness.h"
#include "time/ticker.h"

namespace timemodel {

class Alarm {
 public:
  static constexpr std::int64_t kDayMs = 86400000;

  // `seconds` wakes the model once a second while it is armed; the owner hands its ticks to
  // secondDue(). A tick may stand for several seconds (the machine slept): the count catches
  // up with the clock.
  Alarm(platform::Clock& clock, Ticker& seconds);
  Alarm(const Alarm&) = delete;
  Alarm& operator=(const Alarm&) = delete;

  // Arms, afresh when armed, for a time of day in milliseconds after midnight (below kDayMs),
  // from the wall clock now: for today while that time is ahead, otherwise for the same time
  // tomorrow. The count is the whole seconds to that moment, its fraction of a second dropped,
  // and one second counts down at each tick from now on.
  void arm(std::int64_t timeOfDayMs);
  // Stops counting; the count stays as it was.
  void disarm();
  // The wall clock was set or its offset changed: an armed alarm is armed again for its time of
  // day from the clock.
  void wallClockChanged();

  bool armed() const { return armed_; }
  // The time of day of the last arming, in milliseconds after midnight.
  std::int64_t timeOfDay() const { return timeOfDayMs_; }
  // While armed, the instant on the clock's steadyMs() when the count reaches zero: a whole
  // number of seconds after the arming, at least one.
  std::optional<std::int64_t> firesAt() const;
  // Milliseconds until firesAt(), 0 once it is due and while disarmed.
  std::int64_t remaining() const;
  // The seconds the count still has to go; 0 means the alarm is due.
  std::int64_t secondsLeft() const;
  // While armed and due: how long after firesAt() it is now, and whether the machine slept
  // since the arming.
  Lateness lateness() const;

  // While armed, the local date and time it rings at: its time of day, on the day the count
  // ends, so that a change to or from summer time between now and then does not move it.
  std::optional<platform::LocalTime> ringsAt() const;

  // A tick of the seconds' ticker: counts its own second, and every further second that has
  // passed on the clock since the arming.
  void secondDue();

 private:
  // Counts the seconds from now to the time of day, from the wall clock.
  void countFrom(std::int64_t timeOfDayMs);

  platform::Clock& clock_;
  Ticker& seconds_;
  SleepMeter sleep_;
  bool armed_ = false;
  std::int64_t timeOfDayMs_ = 0;
  std::int64_t armedAtMs_ = 0;
  // Whole seconds from the arming to the alarm, and how many of them the ticks have counted.
  std::int64_t countSeconds_ = 0;
  std::int64_t countedSeconds_ = 0;
};

}  // namespace timemodel
