// SPDX-License-Identifier: MIT
#include "time/countdown.h"

#include <algorithm>
#include <stdexcept>

namespace timemodel {

namespace {

constexpr std::int64_t kSecondMs = 1000;

// Whole seconds, a started one counting whole.
std::int64_t SecondsUp(std::int64_t ms) {
  return (ms + kSecondMs - 1) / kSecondMs;
}

}  // namespace

Countdown::Countdown(platform::Clock& clock, Ticker& seconds, Ticker& end)
    : clock_(clock), seconds_(seconds), end_(end), sleep_(clock) {}

void Countdown::start(std::int64_t durationMs) {
  if (durationMs < 1 || durationMs > kMaxDurationMs) {
    throw std::invalid_argument("countdown duration out of range");
  }
  state_ = State::running;
  durationMs_ = durationMs;
  endsAtMs_ = clock_.steadyMs() + durationMs;
  secondsLeft_ = SecondsUp(durationMs);
  sleep_.start();
  startTickers(durationMs);
}

void Countdown::pause() {
  const std::int64_t left = remaining();
  if (state_ != State::running || left == 0) return;
  stopTickers();
  sleep_.pause();
  state_ = State::paused;
  pausedRemainingMs_ = left;
  // Seconds whose ticks the stop dropped: the ticks after the resume count from the time left.
  countSecondsDownTo(SecondsUp(left));
}

void Countdown::countSecondsDownTo(std::int64_t secondsLeft) {
  while (secondsLeft_ > secondsLeft) {
    --secondsLeft_;
    if (onSecond) onSecond();
  }
}

void Countdown::resume() {
  if (state_ != State::paused) return;
  state_ = State::running;
  endsAtMs_ = clock_.steadyMs() + pausedRemainingMs_;
  sleep_.resume();
  startTickers(pausedRemainingMs_);
}

void Countdown::stop() {
  stopTickers();
  state_ = State::idle;
  secondsLeft_ = 0;
}

std::int64_t Countdown::remaining() const {
  switch (state_) {
    case State::running:
      return std::max<std::int64_t>(0, endsAtMs_ - clock_.steadyMs());
    case State::paused:
      return pausedRemainingMs_;
    case State::idle:
      break;
  }
  return 0;
}

std::optional<std::int64_t> Countdown::endsAt() const {
  if (state_ != State::running) return std::nullopt;
  return endsAtMs_;
}

void Countdown::startTickers(std::int64_t remainingMs) {
  // The seconds keep to whole seconds of the time left, so the last one falls on the end.
  const std::int64_t toWholeSecond = (remainingMs - 1) % kSecondMs + 1;
  shortStep_ = toWholeSecond != kSecondMs;
  // Started first, the seconds' ticker has its tick at the end's instant come before the end's.
  seconds_.start(static_cast<std::uint32_t>(toWholeSecond));
  end_.start(static_cast<std::uint32_t>(remainingMs));
}

void Countdown::stopTickers() {
  seconds_.stop();
  end_.stop();
  shortStep_ = false;
}

void Countdown::secondDue() {
  if (state_ != State::running || secondsLeft_ == 0) return;
  if (shortStep_) {
    shortStep_ = false;
    seconds_.start(static_cast<std::uint32_t>(kSecondMs));
  }
  --secondsLeft_;
  if (onSecond) onSecond();
}

void Countdown::endDue() {
  if (state_ != State::running) return;
  const Lateness lateness{.lateMs = std::max<std::int64_t>(0, clock_.steadyMs() - endsAtMs_),
                          .slept = sleep_.slept()};
  stopTickers();
  // The last second is due with the end; after a resume its tick may come second.
  countSecondsDownTo(0);
  if (state_ != State::running) return;  // an observer of the seconds stopped the run
  stop();
  if (onEnd) onEnd(lateness);
}

}  // namespace timemodel
