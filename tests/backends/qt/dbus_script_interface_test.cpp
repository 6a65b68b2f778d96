// SPDX-License-Identifier: MIT
// The interface for scripts on the test's own session bus, called as a script would from a
// connection of its own.
#include "backends/qt/dbus_script_interface.h"

#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <vector>

#include "session_bus_fixture.h"

namespace {

using bustest::WaitFor;
using Words = std::vector<std::string>;

// Hears PropertiesChanged on the script's connection.
class ChangeListener final : public QObject {
  Q_OBJECT

 public:
  std::vector<QVariantMap> changes;

 public Q_SLOTS:
  void changed(const QString&, const QVariantMap& properties, const QStringList&) {
    changes.push_back(properties);
  }
};

class DBusScriptInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scripts.setCommandHandler([this](const Words& words) {
      commands.push_back(words);
      return words.front() == "--pause" ? platform::InstanceReply{1, "no countdown runs"}
                                        : platform::InstanceReply{};
    });
    ASSERT_TRUE(WaitFor([&] {
      return script.interface()
          ->isServiceRegistered(qtbackend::DBusScriptInterface::kService)
          .value();
    })) << "the name was not taken";
    ASSERT_TRUE(script.connect(qtbackend::DBusScriptInterface::kService,
                               qtbackend::DBusScriptInterface::kPath,
                               "org.freedesktop.DBus.Properties", "PropertiesChanged", &listener,
                               SLOT(changed(QString, QVariantMap, QStringList))));
  }
  void TearDown() override {
    QDBusConnection::sessionBus().unregisterService(qtbackend::DBusScriptInterface::kService);
    QDBusConnection::sessionBus().unregisterObject(qtbackend::DBusScriptInterface::kPath);
    QDBusConnection::disconnectFromBus("horalix-test-script");
  }

  // A call as a script makes it; the program answers from this thread's event loop.
  QDBusMessage Call(const QString& interface, const QString& method, const QVariantList& args) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(qtbackend::DBusScriptInterface::kService,
                                       qtbackend::DBusScriptInterface::kPath, interface, method);
    call.setArguments(args);
    QDBusPendingCall pending = script.asyncCall(call);
    EXPECT_TRUE(WaitFor([&] { return pending.isFinished(); }));
    return pending.reply();
  }
  QDBusMessage Method(const QString& method, const QVariantList& args = {}) {
    return Call("org.example.Horalix1", method, args);
  }
  QVariant Property(const QString& name) {
    const QDBusMessage reply =
        Call("org.freedesktop.DBus.Properties", "Get", {"org.example.Horalix1", name});
    return reply.arguments().isEmpty()
               ? QVariant()
               : qvariant_cast<QDBusVariant>(reply.arguments().front()).variant();
  }

  qtbackend::DBusScriptInterface scripts;
  std::vector<Words> commands;
  QDBusConnection script =
      QDBusConnection::connectToBus(QDBusConnection::SessionBus, "horalix-test-script");
  ChangeListener listener;
};

TEST_F(DBusScriptInterfaceTest, MethodsBecomeCommandsAndARefusalIsTheCallsError) {
  EXPECT_EQ(Method("Start", {"25m"}).type(), QDBusMessage::ReplyMessage);
  EXPECT_EQ(Method("SetAlarm", {"7:30pm"}).type(), QDBusMessage::ReplyMessage);
  EXPECT_EQ(Method("Resume").type(), QDBusMessage::ReplyMessage);
  EXPECT_EQ(Method("Stop").type(), QDBusMessage::ReplyMessage);
  const QDBusMessage refused = Method("Pause");
  EXPECT_EQ(refused.type(), QDBusMessage::ErrorMessage);
  EXPECT_EQ(refused.errorName(), "org.example.Horalix1.Error.Failed");
  EXPECT_EQ(refused.errorMessage(), "no countdown runs");
  // An option passed as a duration would be another command.
  const QDBusMessage option = Method("Start", {"--quit"});
  EXPECT_EQ(option.errorName(), "org.freedesktop.DBus.Error.InvalidArgs");
  EXPECT_EQ(commands, (std::vector<Words>{
                          {"25m"}, {"--alarm", "7:30pm"}, {"--resume"}, {"--stop"}, {"--pause"}}));
}

// A change of the state, the mode or the end is sent; the time left is read when asked, so a
// running countdown sends no signal a second.
TEST_F(DBusScriptInterfaceTest, PropertiesFollowThePublishedStateAndOnlyChangesAreSent) {
  scripts.publish({"countdown", "running", 3000, "2026-12-16T10:00:03"});
  EXPECT_EQ(Property("State").toString(), "running");
  EXPECT_EQ(Property("Mode").toString(), "countdown");
  EXPECT_EQ(Property("RemainingMs").toLongLong(), 3000);
  EXPECT_EQ(Property("EndsAt").toString(), "2026-12-16T10:00:03");
  scripts.publish({"countdown", "running", 3000, "2026-12-16T10:00:03"});
  scripts.publish({"countdown", "running", 2000, "2026-12-16T10:00:03"});
  scripts.publish({"countdown", "paused", 1500, ""});
  ASSERT_TRUE(WaitFor([&] { return listener.changes.size() >= 2; }));
  // One more round trip: a signal for the later states would have come before its reply.
  EXPECT_EQ(Property("RemainingMs").toLongLong(), 1500) << "the time left is read fresh";
  ASSERT_EQ(listener.changes.size(), 2u) << "the time left alone sends nothing";
  EXPECT_EQ(listener.changes[0].keys(), (QStringList{"EndsAt", "RemainingMs", "State"}))
      << "the mode had not changed";
  EXPECT_EQ(listener.changes[1], (QVariantMap{{"EndsAt", QString()},
                                              {"RemainingMs", qlonglong{1500}},
                                              {"State", QString("paused")}}));
}

}  // namespace

#include "dbus_script_interface_test.moc"
