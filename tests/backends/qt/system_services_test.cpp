// SPDX-License-Identifier: MIT
// The hang-up and the shutdown on Linux, against stand-ins for NetworkManager and logind on a
// private bus that system_bus_test.sh starts: the calls they receive and their arguments, and
// what happens without the services.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <chrono>
#include <cstdio>

#include "actions/RebootUnit.h"
#include "actions/hang_up.h"
#include "backends/qt/logind_shutdown.h"
#include "backends/qt/nm_dial_up.h"
#include "sim_window_test.h"

namespace {

const QString kControl = "org.horalix.FakeSystem";
const QString kControlPath = "/org/horalix/FakeSystem";
// Ends in a slash so that a profile's path is this plus its place in the list, counted from 1: the
// second profile is kProfile + "2".
const std::string kProfile = "/org/freedesktop/NetworkManager/Settings/";
const std::string kActive = "/org/freedesktop/NetworkManager/ActiveConnection/";
const std::string kNm = "/org/freedesktop/NetworkManager";

// Calls a control method and waits for the answer, so that state set through it is in place before
// the next step runs.
QDBusMessage Control(const QString& method, const QList<QVariant>& args = {}) {
  QDBusMessage call =
      QDBusMessage::createMethodCall(kControl, kControlPath, "org.horalix.FakeSystem", method);
  call.setArguments(args);
  return QDBusConnection::systemBus().call(call);
}

// The calls the stand-ins received since the last look, one line each.
std::vector<std::string> TakeCalls() {
  std::vector<std::string> calls;
  for (const QString& line : Control("Calls").arguments().value(0).toStringList()) {
    calls.push_back(line.toStdString());
  }
  return calls;
}

// Keeps the calls whose line starts with one of the method names and a space, in the order they
// came: "DeactivateConnection …" passes for "DeactivateConnection" but not for
// "ActivateConnection".
std::vector<std::string> Only(const std::vector<std::string>& calls,
                              const std::vector<std::string>& methods) {
  std::vector<std::string> kept;
  for (const std::string& c : calls) {
    for (const std::string& m : methods) {
      if (c.rfind(m + " ", 0) == 0) kept.push_back(c);
    }
  }
  return kept;
}

// A bus that cannot be reached, as on a machine without a system bus.
qtbackend::BusFactory NoBus() {
  // A connection to a socket path that does not exist never connects, so every call on it fails
  // without reaching any service.
  return [] {
    return QDBusConnection::connectToBus(QString("unix:path=/nonexistent/horalix/bus"),
                                         "horalix-no-bus");
  };
}

class PhonebookWindow final : public ui::TForm {
 public:
  explicit PhonebookWindow(ui::TApplication& app)
      : ui::TForm(app, "phonebookform"), ListBox1(Make<ui::TListBox>("ListBox1", this)) {}
  ui::TListBox* ListBox1;
};

class SystemServicesTest : public SimWindowTest<PhonebookWindow> {
 protected:
  // Every test starts with NetworkManager on the bus, the power-off accepted, no profiles and no
  // recorded calls; the action is made after, around the fixture's dial-up.
  void SetUp() override {
    SimWindowTest::SetUp();
    Control("SetNetworkManager", {true});
    Control("SetPowerOffAccepted", {true});
    Control("SetProfiles", {QStringList{}});
    TakeCalls();
    action = std::make_unique<actions::HangUp>(form->ListBox1, dialUp, sim);
  }

  // Declared before the action, so the action, which refers to it, is destroyed first.
  qtbackend::NmDialUp dialUp;
  std::unique_ptr<actions::HangUp> action;
};

TEST_F(SystemServicesTest, HangUpDialsTheFirstDialUpProfileAndDeactivatesItsConnection) {
  struct Case {
    const char* what;
    QStringList profiles;
    std::vector<std::string> listed;
    std::vector<std::string> changes;
  } cases[] = {
      {"no dial-up profile: nothing is activated",
       {"Home:802-11-wireless", "Wired:802-3-ethernet"},
       {},
       {}},
      {"a profile that is down is activated, then deactivated",
       {"Home:802-11-wireless", "Mobile:gsm", "DSL:pppoe", "Phone:bluetooth", "CDMA:cdma"},
       {"Mobile", "DSL", "Phone", "CDMA"},
       {"ActivateConnection " + kNm + " " + kProfile + "2 / /",
        "DeactivateConnection " + kNm + " " + kActive + "1"}},
      {"a profile that is up: its own connection is deactivated",
       {"DSL:pppoe:up"},
       {"DSL"},
       {"DeactivateConnection " + kNm + " " + kActive + "1"}},
  };
  for (const Case& c : cases) {
    Control("SetProfiles", {c.profiles});
    TakeCalls();
    action->BreakInet();
    const std::vector<std::string> calls = TakeCalls();
    EXPECT_EQ(Only(calls, {"ActivateConnection", "DeactivateConnection"}), c.changes) << c.what;
    EXPECT_EQ(form->ListBox1->Items(), c.listed) << c.what;
    ASSERT_FALSE(calls.empty()) << c.what;
    // The settings path is kProfile without its final slash.
    EXPECT_EQ(calls.front(), "ListConnections " + kProfile.substr(0, kProfile.size() - 1));
    for (int i = 1; i <= c.profiles.size(); ++i) {
      const std::string settings = "GetSettings " + kProfile + std::to_string(i);
      EXPECT_NE(std::find(calls.begin(), calls.end(), settings), calls.end()) << c.what;
    }
    EXPECT_TRUE(Control("Active").arguments().value(0).toStringList().isEmpty())
        << c.what << ": the action ends disconnected";
  }
}

// The first hang-up activates profile 1 as active connection 1 and deactivates it; the second gets
// active connection 2 and must deactivate only that one, not the handle kept from before.
TEST_F(SystemServicesTest, ASecondHangUpDialsOnceAndLeavesTheStaleHandleAlone) {
  Control("SetProfiles", {QStringList{"Mobile:gsm"}});
  action->BreakInet();
  TakeCalls();
  action->BreakInet();
  EXPECT_EQ(Only(TakeCalls(), {"ActivateConnection", "DeactivateConnection"}),
            (std::vector<std::string>{"ActivateConnection " + kNm + " " + kProfile + "1 / /",
                                      "DeactivateConnection " + kNm + " " + kActive + "2"}));
  EXPECT_TRUE(Control("Active").arguments().value(0).toStringList().isEmpty());
}

TEST_F(SystemServicesTest, WithoutNetworkManagerTheHangUpDoesNothingAndReturnsAtOnce) {
  Control("SetProfiles", {QStringList{"Mobile:gsm"}});
  struct Case {
    const char* what;
    bool onBus;
    qtbackend::BusFactory bus;
  } cases[] = {
      {"no NetworkManager on the bus", false, qtbackend::SystemBus()},
      {"no system bus at all", true, NoBus()},
  };
  // In the second case NetworkManager is on the private bus but the action's bus cannot reach it,
  // so no call may arrive there either.
  for (const Case& c : cases) {
    Control("SetNetworkManager", {c.onBus});
    TakeCalls();
    qtbackend::NmDialUp missing(c.bus);
    actions::HangUp hangUp(form->ListBox1, missing, sim);
    const auto start = std::chrono::steady_clock::now();
    hangUp.BreakInet();
    // Far below the bus's own default wait for an answer, which would hold the window.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.what;
    EXPECT_TRUE(form->ListBox1->Items().empty()) << c.what;
    EXPECT_TRUE(TakeCalls().empty()) << c.what;
    std::vector<std::string> names;
    EXPECT_NE(missing.rasEnumEntries(100, names), platform::kRasSuccess) << c.what;
  }
}

TEST_F(SystemServicesTest, ShutdownAsksLogindToPowerOffInteractivelyAndNeverForces) {
  struct Case {
    const char* what;
    bool accepted;
    std::optional<std::string> output;
  } cases[] = {
      {"accepted: no line", true, std::nullopt},
      {"refused, with a standard output: one line", false, "Error \n"},
  };
  for (const Case& c : cases) {
    Control("SetPowerOffAccepted", {c.accepted});
    TakeCalls();
    qtbackend::LogindShutdown shutdown;
    // An empty string stands for a standard output that takes the lines, nullopt for none; after a
    // refusal it holds "Error \n", after an acceptance it is unchanged.
    sim.shutdown.output = c.output ? std::optional<std::string>("") : std::nullopt;
    app->CreateThread<TRebootThread>(shutdown, sim.shutdown);
    // The reboot thread's work runs here, so its calls are all in before they are taken.
    sim.runWorkers();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"PowerOff /org/freedesktop/login1 true"}))
        << c.what;
    EXPECT_EQ(sim.shutdown.output, c.output) << c.what;
  }
}

TEST_F(SystemServicesTest, WithoutLogindThePowerOffFailsAtOnce) {
  qtbackend::LogindShutdown noBus(NoBus());
  // Both an interactive power-off and a forced shutdown fail when the bus cannot be reached.
  EXPECT_FALSE(noBus.exitWindowsEx(platform::kEwxPowerOff, 1));
  EXPECT_FALSE(noBus.exitWindowsEx(platform::kEwxShutdown | platform::kEwxForce, 0));
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  // A shutdown asked of the real system's login manager would be carried out: refuse to run
  // anywhere but on the private bus with its stand-ins.
  const QByteArray address = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
  // The private bus is asked for by the flag and must not be the usual system bus socket under
  // /run/dbus/.
  const bool privateBus = qgetenv("HORALIX_FAKE_SYSTEM_BUS") == "1" && !address.isEmpty() &&
                          !address.contains("/run/dbus/");
  if (!privateBus || !QDBusConnection::systemBus().isConnected() ||
      !QDBusConnection::systemBus().interface()->isServiceRegistered(kControl).value()) {
    std::fprintf(stderr, "run me through system_bus_test.sh: no private bus with stand-ins\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
