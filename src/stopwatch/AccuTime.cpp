// SPDX-License-Identifier: MIT
#include "stopwatch/AccuTime.h"

#include "ui/application.h"

namespace {
constexpr std::uint32_t kMsPerDay = 86400000;
constexpr std::uint32_t kMsPerHour = 3600000;
constexpr std::uint32_t kMsPerMinute = 60000;
constexpr std::uint32_t kMsPerSecond = 1000;
}  // namespace

// 90,061,001 ms gives 1 day, and the remaining 3,661,001 ms give 1 hour, 1 minute, 1 second and 1
// millisecond; the remainder is below a day, so it fits in 32 bits.
SpanParts SplitSpan(std::uint64_t ms) {
  const auto withinDay = static_cast<std::uint32_t>(ms % kMsPerDay);
  return {
      .days = ms / kMsPerDay,
      .hours = withinDay / kMsPerHour,
      .minutes = withinDay % kMsPerHour / kMsPerMinute,
      .seconds = withinDay % kMsPerMinute / kMsPerSecond,
      .milliseconds = withinDay % kMsPerSecond,
  };
}

TAccuTimer::TAccuTimer(ui::TForm& owner, std::string name)
    : ui::TTimer(owner, std::move(name)), watch_(owner.Application().Platform().clock) {}

std::uint32_t TAccuTimer::TickCount() {
  return Owner().Application().Platform().clock.tickCount();
}

void TAccuTimer::ClearParts() {
  FDays = FHours = FMinutes = FSeconds = FMSeconds = 0;
}

void TAccuTimer::StartCount() {
  // With the parts cleared first, reading them during a run gives zeros, not the last span.
  ClearParts();
  FRunning = true;
  watch_.start();
  // The tick count is the low 32 bits of the uptime.
  FTicks = static_cast<std::uint32_t>(watch_.startedAt());
}

void TAccuTimer::StopCount() {
  if (FRunning) {
    watch_.stop();
    // The span modulo 2^32, as the difference of two tick counts gives it: a wrap of the tick
    // count during the span still gives the span.
    FTicks = static_cast<std::uint32_t>(watch_.elapsed());
    SplitTicks();
    FRunning = false;
  } else {
    ClearParts();
  }
}

void TAccuTimer::SplitTicks() {
  ClearParts();
  const SpanParts parts = SplitSpan(FTicks);
  // FTicks has 32 bits, so a span is at most 49 days and the cast loses nothing.
  FDays = static_cast<std::uint32_t>(parts.days);
  FHours = parts.hours;
  FMinutes = parts.minutes;
  FSeconds = parts.seconds;
  FMSeconds = parts.milliseconds;
}

std::uint32_t TAccuTimer::UptimeDays() {
  // Division on the 32-bit tick count, so the days start again from 0 when the count wraps.
  return TickCount() / kMsPerDay;
}

std::uint32_t TAccuTimer::UptimeHours() {
  return SplitSpan(TickCount()).hours;
}

std::uint32_t TAccuTimer::UptimeMinutes() {
  return SplitSpan(TickCount()).minutes;
}

std::uint32_t TAccuTimer::UptimeSeconds() {
  return SplitSpan(TickCount()).seconds;
}

SpanParts TAccuTimer::Uptime() {
  // One reading of the 64-bit uptime, so the day count goes on past a wrap of the 32-bit tick
  // count.
  return SplitSpan(static_cast<std::uint64_t>(Owner().Application().Platform().clock.uptimeMs()));
}
