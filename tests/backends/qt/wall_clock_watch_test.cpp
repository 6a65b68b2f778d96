// SPDX-License-Identifier: MIT
// The wall-clock watch: the search for the next step of the local offset from UTC, and the
// report when the armed time comes. A set of the system clock is never tried here: it needs
// privileges and would disturb the machine.
#include "backends/qt/wall_clock_watch.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets the process's time zone for the length of a scope.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(UtcOffsetSearchTest, FindsTheNextDaylightSavingStepOfTheZone) {
  constexpr std::time_t kYear = 366 * 86400;
  struct Case {
    const char* zone;
    std::time_t from;
    std::optional<std::time_t> change;
  } cases[] = {
      // 2026-01-01 00:00 UTC: summer time begins on 2026-03-29 at 01:00 UTC.
      {"Europe/Berlin", 1767225600, 1774746000},
      // From that very second: it ends on 2026-10-25 at 01:00 UTC.
      {"Europe/Berlin", 1774746000, 1792890000},
      {"Europe/Berlin", 1792890000, 1806195600},
      {"UTC0", 1767225600, std::nullopt},
  };
  for (const Case& c : cases) {
    ScopedTimeZone zone(c.zone);
    EXPECT_EQ(qtbackend::NextUtcOffsetChange(c.from, kYear), c.change) << c.zone << " " << c.from;
  }
}

TEST(WallClockWatchTest, ReportsWhenTheArmedTimeComesAndArmsForTheNext) {
  int asked = 0;
  int reports = 0;
  qtbackend::WallClockWatch watch([&](std::int64_t nowMs) -> std::optional<std::int64_t> {
    // First a change 30 ms ahead, then none.
    return ++asked == 1 ? std::optional<std::int64_t>(nowMs + 30) : std::nullopt;
  });
  QEventLoop loop;
  watch.setHandler([&] {
    ++reports;
    loop.quit();
  });
  QTimer::singleShot(2000, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(asked, 2) << "the watch was not armed again after its report";
}

}  // namespace
