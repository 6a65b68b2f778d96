// SPDX-License-Identifier: MIT
// The tick-count timer on its own: spans split into parts, the wrap of the tick count, and
// the parts of the time since the system started.
#include <gtest/gtest.h>

#include <cstdint>

#include "sim_window_test.h"
#include "stopwatch/AccuTime.h"

namespace {

// Minimal form with one TAccuTimer, SetEnabled(false) at construction, so only the explicit
// StartCount and StopCount calls drive it.
class AccuTimerWindow final : public ui::TForm {
 public:
  explicit AccuTimerWindow(ui::TApplication& app) : ui::TForm(app, "accuform") {
    timer3 = Make<TAccuTimer>("timer3");
    timer3->SetEnabled(false);
  }
  TAccuTimer* timer3;
};

// The five fields are compared as one value; the defaulted == compares them field by field.
struct Parts {
  std::uint32_t days, hours, minutes, seconds, mseconds;
  bool operator==(const Parts&) const = default;
};

// Lets gtest print Parts in failure messages, e.g. "1d 1h 1m 1s 1ms".
std::ostream& operator<<(std::ostream& out, const Parts& p) {
  return out << p.days << "d " << p.hours << "h " << p.minutes << "m " << p.seconds << "s "
             << p.mseconds << "ms";
}

class AccuTimerTest : public SimWindowTest<AccuTimerWindow> {
 protected:
  Parts Result() const {
    const TAccuTimer& t = *form->timer3;
    return {t.FDays, t.FHours, t.FMinutes, t.FSeconds, t.FMSeconds};
  }
  // Measures `span` ms of virtual time from a start at the given uptime.
  void Measure(std::int64_t uptimeAtStart, std::int64_t span) {
    // Places the tick count where the measurement starts, so a start just below 2^32 can cross the
    // wrap.
    sim.setUptime(uptimeAtStart);
    form->timer3->StartCount();
    EXPECT_TRUE(form->timer3->FRunning);
    sim.advance(span);
    form->timer3->StopCount();
  }
};

// 90061001 ms = 86400000 + 3600000 + 60000 + 1000 + 1, one of each part. 90000000 is 1 day plus
// 3600000, so hours is 1, not 25. 4294967000 + 1296 - 2^32 = 1000, so the tick count wraps, but
// the span is still 1296 ms, i.e. 1 s 296 ms.
TEST_F(AccuTimerTest, StopCountSplitsTheSpanIntoDaysHoursMinutesSecondsAndMilliseconds) {
  struct Case {
    const char* what;
    std::int64_t uptimeAtStart;
    std::int64_t span;
    Parts parts;
  } cases[] = {
      {"one of each", 1000000, 90061001, {1, 1, 1, 1, 1}},
      {"25 hours: the hours stay within the day", 1000000, 90000000, {1, 1, 0, 0, 0}},
      {"from tick count 4294967000 to 1000, across the wrap", 4294967000, 1296, {0, 0, 0, 1, 296}},
  };
  for (const Case& c : cases) {
    Measure(c.uptimeAtStart, c.span);
    EXPECT_FALSE(form->timer3->FRunning) << c.what;
    // FTicks holds the raw span in milliseconds as a 32-bit value.
    EXPECT_EQ(form->timer3->FTicks, static_cast<std::uint32_t>(c.span)) << c.what;
    EXPECT_EQ(Result(), c.parts) << c.what;
  }
}

// A stop with nothing running zeroes the parts; a second stop after a finished measurement zeroes
// them again but keeps FTicks.
TEST_F(AccuTimerTest, AStopWithoutARunningMeasurementClearsThePartsAndKeepsTheSpan) {
  form->timer3->StopCount();
  EXPECT_EQ(Result(), (Parts{0, 0, 0, 0, 0}));
  EXPECT_FALSE(form->timer3->FRunning);
  Measure(1000000, 90061001);
  form->timer3->StopCount();
  EXPECT_EQ(Result(), (Parts{0, 0, 0, 0, 0}));
  EXPECT_EQ(form->timer3->FTicks, 90061001u);
}

// A start while running clears the parts and restarts from now: the 5000 ms before it are dropped
// and only 1500 ms count.
TEST_F(AccuTimerTest, AStartDuringAMeasurementBeginsItAfresh) {
  Measure(1000000, 90061001);
  form->timer3->StartCount();
  EXPECT_EQ(Result(), (Parts{0, 0, 0, 0, 0})) << "a running measurement shows no parts";
  sim.advance(5000);
  form->timer3->StartCount();
  sim.advance(1500);
  form->timer3->StopCount();
  EXPECT_EQ(Result(), (Parts{0, 0, 0, 1, 500}));
}

// At 4294967295 ms: 49 days is 4233600000, leaving 61367295, which gives 17 h, 2 m and 47 s. One
// ms later the 32-bit count is 0 and the Uptime* parts follow it, while the 64-bit Uptime()
// reaches 4294967296, i.e. 296 ms.
TEST_F(AccuTimerTest, UptimePartsComeFromTheTickCountAndWrapWithIt) {
  TAccuTimer& t = *form->timer3;
  sim.setUptime(4294967295);
  EXPECT_EQ((Parts{t.UptimeDays(), t.UptimeHours(), t.UptimeMinutes(), t.UptimeSeconds(), 0}),
            (Parts{49, 17, 2, 47, 0}));
  sim.advance(1);
  EXPECT_EQ((Parts{t.UptimeDays(), t.UptimeHours(), t.UptimeMinutes(), t.UptimeSeconds(), 0}),
            (Parts{0, 0, 0, 0, 0}));
  const SpanParts up = t.Uptime();
  EXPECT_EQ((Parts{static_cast<std::uint32_t>(up.days), up.hours, up.minutes, up.seconds,
                   up.milliseconds}),
            (Parts{49, 17, 2, 47, 296}))
      << "the 64-bit uptime goes on past the wrap";
}

}  // namespace
