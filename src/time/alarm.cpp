// SPDX-License-Identifier: MIT
#include "time/alarm.h"

#include <algorithm>
#include <chrono>

namespace timemodel {

namespace {

constexpr std::int64_t kSecondMs = 1000;

std::int64_t MsOfDay(const platform::LocalTime& t) {
  return ((t.hour * 60LL + t.minute) * 60 + t.second) * kSecondMs + t.millisecond;
}

}  // namespace

Alarm::Alarm(platform::Clock& clock, Ticker& seconds)
    : clock_(clock), seconds_(seconds), sleep_(clock) {}

Lateness Alarm::lateness() const {
  const std::optional<std::int64_t> due = firesAt();
  if (!due) return {};
  return {.lateMs = std::max<std::int64_t>(0, clock_.steadyMs() - *due), .slept = sleep_.slept()};
}

void Alarm::arm(std::int64_t timeOfDayMs) {
  sleep_.start();
  countFrom(timeOfDayMs);
}

void Alarm::countFrom(std::int64_t timeOfDayMs) {
  const std::int64_t now = MsOfDay(clock_.localTime());
  // At the alarm's own time of day or past it, the alarm is for tomorrow: a whole day away.
  const std::int64_t span = timeOfDayMs > now ? timeOfDayMs - now : timeOfDayMs - now + kDayMs;
  armed_ = true;
  timeOfDayMs_ = timeOfDayMs;
  armedAtMs_ = clock_.steadyMs();
  countSeconds_ = span / kSecondMs;
  countedSeconds_ = 0;
  seconds_.start(static_cast<std::uint32_t>(kSecondMs));
}

void Alarm::disarm() {
  armed_ = false;
  seconds_.stop();
}

void Alarm::wallClockChanged() {
  // The clock is often set right after a wake-up: the sleep measured so far stays.
  if (armed_) countFrom(timeOfDayMs_);
}

std::optional<std::int64_t> Alarm::firesAt() const {
  if (!armed_) return std::nullopt;
  // A count of zero still takes the first tick to come.
  return armedAtMs_ + std::max<std::int64_t>(1, countSeconds_) * kSecondMs;
}

std::int64_t Alarm::remaining() const {
  const auto at = firesAt();
  return at ? std::max<std::int64_t>(0, *at - clock_.steadyMs()) : 0;
}

std::int64_t Alarm::secondsLeft() const {
  return std::max<std::int64_t>(0, countSeconds_ - countedSeconds_);
}

void Alarm::secondDue() {
  if (!armed_) return;
  // Every tick counts at least its own second; a late one also those it stands for.
  const std::int64_t due = (clock_.steadyMs() - armedAtMs_) / kSecondMs;
  countedSeconds_ += std::max<std::int64_t>(1, due - countedSeconds_);
}

}  // namespace timemodel

namespace timemodel {

std::optional<platform::LocalTime> Alarm::ringsAt() const {
  if (!armed_) return std::nullopt;
  using namespace std::chrono;
  const platform::LocalTime now = clock_.localTime();
  // The count's end, from today's midnight; the day it falls on is the one whose time of day
  // lies nearest it.
  const std::int64_t endOfDayMs = MsOfDay(now) + remaining();
  const std::int64_t dayOffset = (endOfDayMs - timeOfDayMs_ + kDayMs / 2) / kDayMs;
  const sys_days day = sys_days(year{now.year} / now.month / now.day) + days{dayOffset};
  const year_month_day date(day);
  const std::int64_t seconds = timeOfDayMs_ / kSecondMs;
  return platform::LocalTime{static_cast<int>(date.year()),
                             static_cast<int>(static_cast<unsigned>(date.month())),
                             static_cast<int>(static_cast<unsigned>(date.day())),
                             static_cast<int>(seconds / 3600),
                             static_cast<int>(seconds / 60 % 60),
                             static_cast<int>(seconds % 60),
                             0};
}

}  // namespace timemodel
