// SPDX-License-Identifier: MIT
// The tick-count timer component: measures a span between a start and a stop from the system's
// millisecond tick count and splits it into days, hours, minutes, seconds and milliseconds.
#pragma once

#include <cstdint>
#include <string>

#include "time/stop_watch.h"
#include "ui/timer.h"

// A span split into its parts; the days are not limited to a tick count's 49.7 days.
struct SpanParts {
  std::uint64_t days = 0;
  std::uint32_t hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
};

SpanParts SplitSpan(std::uint64_t ms);

// Keeps the base timer's behaviour; without a tick handler it does no periodic work at all, so
// a measurement costs two readings of the clock. The measurement is a stop-watch model's, on the
// 64-bit uptime whose low 32 bits are the tick count; the span it gives is in 32 bits, like a
// difference of two tick counts.
class TAccuTimer : public ui::TTimer {
 public:
  TAccuTimer(ui::TForm& owner, std::string name);
  std::string ClassName() const override { return "TAccuTimer"; }

  // Starts a measurement; a running one is discarded.
  void StartCount();
  // Ends a running measurement and fills the parts; without one, clears the parts.
  void StopCount();
  // Fills the parts from FTicks.
  void SplitTicks();

  // Parts of the tick count; each call reads the tick count itself, so they wrap with it
  // every 2^32 ms and two of them may come from different readings.
  std::uint32_t UptimeDays();
  std::uint32_t UptimeHours();
  std::uint32_t UptimeMinutes();
  std::uint32_t UptimeSeconds();
  // The time since the system started from one reading of its 64-bit count: the parts agree
  // with each other and the days go on past 49.7.
  SpanParts Uptime();

  // The measurement: whether it runs and the time elapsed.
  const timemodel::StopWatch& Model() const { return watch_; }

  // While running: the tick count at the start. After the stop: the span in milliseconds.
  std::uint32_t FTicks = 0;
  bool FRunning = false;
  // The last span's parts; FHours is within its day.
  std::uint32_t FDays = 0;
  std::uint32_t FHours = 0;
  std::uint32_t FMinutes = 0;
  std::uint32_t FSeconds = 0;
  std::uint32_t FMSeconds = 0;

 private:
  void ClearParts();
  std::uint32_t TickCount();

  timemodel::StopWatch watch_;
};
