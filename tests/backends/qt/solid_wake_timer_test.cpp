// SPDX-License-Identifier: MIT
// Waking the computer through a stand-in for KDE's power management on the test's own session
// bus. session_bus_test.sh runs it in the Europe/Berlin time zone.
#include "backends/qt/solid_wake_timer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDBusObjectPath>
#include <memory>
#include <vector>

#include "session_bus_fixture.h"

namespace {

using bustest::WaitFor;

// Stands for org.kde.Solid.PowerManagement: hands out a cookie for each wake-up asked for.
class FakePowerManagement final : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.Solid.PowerManagement")

 public:
  struct Wakeup {
    QString service;
    QString path;
    qulonglong timestamp;
  };
  std::vector<Wakeup> scheduled;
  std::vector<int> cleared;

 public Q_SLOTS:
  uint scheduleWakeup(const QString& service, const QDBusObjectPath& path, qulonglong timestamp) {
    scheduled.push_back({service, path.path(), timestamp});
    return 700 + static_cast<uint>(scheduled.size());
  }
  void clearWakeup(int cookie) { cleared.push_back(cookie); }
};

class SolidWakeTimerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(standIn.registered()); }

  FakePowerManagement power;
  bustest::StandIn standIn{"horalix-test-power", "org.kde.Solid.PowerManagement",
                           "/org/kde/Solid/PowerManagement", &power};
  qtbackend::SolidWakeTimer wake;
};

// 6:30 on 1 July 2030 in Berlin (summer time, two hours ahead of UTC).
constexpr platform::LocalTime kMorning{.year = 2030, .month = 7, .day = 1, .hour = 6, .minute = 30};
constexpr qulonglong kMorningEpoch = 1909110600;

TEST_F(SolidWakeTimerTest, ScheduleSendsTheLocalTimeAsEpochSecondsAndOurBusName) {
  ASSERT_TRUE(wake.schedule(kMorning));
  ASSERT_TRUE(WaitFor([&] { return !power.scheduled.empty(); })) << "no scheduleWakeup came";
  EXPECT_EQ(power.scheduled[0].timestamp, kMorningEpoch);
  EXPECT_EQ(power.scheduled[0].service, QDBusConnection::sessionBus().baseService());
  EXPECT_FALSE(power.scheduled[0].path.isEmpty());
  ASSERT_TRUE(standIn.flush());
  EXPECT_THAT(power.cleared, ::testing::IsEmpty());
}

// The request is withdrawn with the service's cookie, also when the cancel comes before the
// service has answered; a new time takes the place of the one before.
TEST_F(SolidWakeTimerTest, CancelAndANewTimeClearTheCookieOfTheRequestBefore) {
  enum class Then { cancelAfterReply, cancelBeforeReply, scheduleAgain };
  for (const Then then : {Then::cancelAfterReply, Then::cancelBeforeReply, Then::scheduleAgain}) {
    SCOPED_TRACE(static_cast<int>(then));
    power.scheduled.clear();
    power.cleared.clear();
    ASSERT_TRUE(wake.schedule(kMorning));
    if (then != Then::cancelBeforeReply) {
      ASSERT_TRUE(WaitFor([&] { return power.scheduled.size() == 1; }));
      ASSERT_TRUE(standIn.flush());
    }
    if (then == Then::scheduleAgain) {
      ASSERT_TRUE(wake.schedule(kMorning));
    } else {
      wake.cancel();
    }
    ASSERT_TRUE(WaitFor([&] { return !power.cleared.empty(); })) << "no clearWakeup came";
    EXPECT_EQ(power.cleared, std::vector<int>{701});
    ASSERT_TRUE(standIn.flush());
    EXPECT_EQ(power.cleared.size(), 1u);
    // The second time too is withdrawn before the next round.
    wake.cancel();
    const std::size_t asked = then == Then::scheduleAgain ? 2 : 1;
    ASSERT_TRUE(
        WaitFor([&] { return power.scheduled.size() == asked && power.cleared.size() == asked; }));
  }
}

TEST_F(SolidWakeTimerTest, TheProgramsEndWithdrawsTheRequest) {
  auto ending = std::make_unique<qtbackend::SolidWakeTimer>();
  ASSERT_TRUE(ending->schedule(kMorning));
  ASSERT_TRUE(WaitFor([&] { return power.scheduled.size() == 1; }));
  ASSERT_TRUE(standIn.flush());
  ending.reset();
  ASSERT_TRUE(WaitFor([&] { return !power.cleared.empty(); })) << "no clearWakeup came";
  EXPECT_EQ(power.cleared, std::vector<int>{701});
}

TEST_F(SolidWakeTimerTest, WithoutTheServiceScheduleIsRefused) {
  standIn.leave();
  EXPECT_FALSE(wake.schedule(kMorning));
  wake.cancel();
  ASSERT_TRUE(standIn.flush());
  EXPECT_THAT(power.scheduled, ::testing::IsEmpty());
  EXPECT_THAT(power.cleared, ::testing::IsEmpty());
}

}  // namespace

#include "solid_wake_timer_test.moc"
