// SPDX-License-Identifier: MIT
// Desktop notifications against a stand-in notification server on the test's own session bus:
// what the program asks the server to show, and how the server's answers reach the program.
#include "backends/qt/desktop_notifications.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusContext>
#include <QElapsedTimer>
#include <QStringList>
#include <QVariantMap>
#include <string>
#include <utility>
#include <vector>

#include "session_bus_fixture.h"

namespace {

using bustest::WaitFor;
using Response = std::pair<platform::NotificationId, std::string>;

constexpr auto kPath = "/org/freedesktop/Notifications";

platform::Notification Note(const std::string& title, const std::string& body,
                            platform::NotificationUrgency urgency = {},
                            std::vector<platform::NotificationAction> actions = {}) {
  return {.title = title, .body = body, .urgency = urgency, .actions = std::move(actions)};
}

// Stands for the desktop's notification server: records what it is asked to show and to close.
class FakeNotificationServer final : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  struct Shown {
    uint id;
    QString app, icon, summary, body;
    uint replaces;
    QStringList actions;
    QVariantMap hints;
    int timeout;
  };
  std::vector<Shown> shown;
  std::vector<uint> closed;
  // A server that hangs takes the call and never replies.
  bool replies = true;

 public Q_SLOTS:
  uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary,
              const QString& body, const QStringList& actions, const QVariantMap& hints,
              int timeout) {
    const uint id = 40 + static_cast<uint>(shown.size());
    shown.push_back({id, app, icon, summary, body, replaces, actions, hints, timeout});
    if (!replies) setDelayedReply(true);
    return id;
  }
  void CloseNotification(uint id) {
    closed.push_back(id);
    Q_EMIT NotificationClosed(id, 3);
  }
  QStringList GetCapabilities() { return {"actions", "body", "body-markup"}; }

 Q_SIGNALS:
  void ActionInvoked(uint id, const QString& key);
  void NotificationClosed(uint id, uint reason);
};

class DesktopNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(standIn.registered()) << "the stand-in server could not register";
    notifications.setResponseHandler([this](platform::NotificationId id, const std::string& key) {
      responses.emplace_back(id, key);
    });
  }

  // Shows a notification and returns its id, once the server has it.
  platform::NotificationId ShowOne() {
    const auto id =
        notifications.show(Note("Countdown finished", "Time is up", {}, {{"dismiss", "Dismiss"}}));
    EXPECT_TRUE(WaitFor([&] { return server.shown.size() == 1; })) << "no Notify came";
    EXPECT_TRUE(standIn.flush());
    return id;
  }
  uint ServerId() const { return server.shown.empty() ? 0 : server.shown.back().id; }

  FakeNotificationServer server;
  bustest::StandIn standIn{"horalix-test-notifications", "org.freedesktop.Notifications", kPath,
                           &server};
  qtbackend::DesktopNotifications notifications;
  std::vector<Response> responses;
};

TEST_F(DesktopNotificationsTest, ShowSendsTheTextsTheActionsAndTheHints) {
  using U = platform::NotificationUrgency;
  notifications.show(Note("Countdown finished", "Time is up", U::normal,
                          {{"dismiss", "Dismiss"}, {"restart", "Restart"}}));
  notifications.show(Note("Alarm", "Wake up", U::critical));
  ASSERT_TRUE(WaitFor([&] { return server.shown.size() == 2; }));

  const auto& countdown = server.shown[0];
  EXPECT_EQ(countdown.app, "Horalix");
  EXPECT_EQ(countdown.replaces, 0u);
  EXPECT_EQ(countdown.icon, "horalix");
  EXPECT_EQ(countdown.summary, "Countdown finished");
  EXPECT_EQ(countdown.body, "Time is up");
  EXPECT_EQ(countdown.actions, QStringList({"dismiss", "Dismiss", "restart", "Restart"}));
  EXPECT_EQ(countdown.timeout, -1) << "the server's own display time";
  EXPECT_EQ(server.shown[1].summary, "Alarm");
  EXPECT_TRUE(server.shown[1].actions.isEmpty());

  const struct {
    int shown;
    uchar urgency;
  } cases[] = {{0, 1}, {1, 2}};
  for (const auto& c : cases) {
    const QVariantMap& hints = server.shown[c.shown].hints;
    EXPECT_EQ(hints.value("urgency").metaType().id(), QMetaType::UChar)
        << "a byte, as servers read it";
    EXPECT_EQ(hints.value("urgency").value<uchar>(), c.urgency) << c.shown;
    EXPECT_EQ(hints.value("desktop-entry").toString(), "org.example.Horalix");
    EXPECT_TRUE(hints.value("image-data").canConvert<QDBusArgument>())
        << "the icon's pixels, for a program run from where it was built";
  }
}

// A server with "body-markup" would read the message's own '<' and '&' as markup; the title is
// plain text everywhere.
TEST_F(DesktopNotificationsTest, TheBodysMarkupCharactersGoAsEntities) {
  notifications.show(Note("Tea & <cake>", "Tea & cake <b>now</b> > later"));
  ASSERT_TRUE(WaitFor([&] { return server.shown.size() == 1; }));
  EXPECT_EQ(server.shown[0].body, "Tea &amp; cake &lt;b&gt;now&lt;/b&gt; &gt; later");
  EXPECT_EQ(server.shown[0].summary, "Tea & <cake>");
}

// The program's closing reaches the server under the server's id, whether the server has
// answered the Notify yet or not; the server's "closed by a call" tells the program nothing.
TEST_F(DesktopNotificationsTest, CloseSendsCloseNotificationWithTheServersId) {
  for (const bool afterReply : {false, true}) {
    SCOPED_TRACE(afterReply ? "after the reply" : "before the reply");
    server.shown.clear();
    server.closed.clear();
    const auto id = notifications.show(Note("Countdown finished", "Time is up"));
    if (afterReply) {
      ASSERT_TRUE(WaitFor([&] { return server.shown.size() == 1; }));
      ASSERT_TRUE(standIn.flush());
    }
    notifications.close(id);
    ASSERT_TRUE(WaitFor([&] { return !server.closed.empty(); })) << "no CloseNotification came";
    EXPECT_EQ(server.closed, std::vector<uint>{ServerId()});
    ASSERT_TRUE(standIn.flush());
  }
  EXPECT_THAT(responses, ::testing::IsEmpty());
}

TEST_F(DesktopNotificationsTest, AnActionAnswersOnceWithOurIdAndItsKey) {
  const auto id = ShowOne();
  Q_EMIT server.ActionInvoked(ServerId(), "dismiss");
  // Servers close a notification whose action was taken; that tells nothing more.
  Q_EMIT server.NotificationClosed(ServerId(), 2);
  ASSERT_TRUE(standIn.flush());
  EXPECT_EQ(responses, (std::vector<Response>{{id, "dismiss"}}));
}

TEST_F(DesktopNotificationsTest, OnlyTheUsersClosingAnswers) {
  const struct {
    uint reason;
    bool answers;
  } cases[] = {{1, false} /* expired */,
               {2, true} /* closed by the user */,
               {3, false} /* by a call */,
               {4, false} /* undefined */};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    server.shown.clear();
    responses.clear();
    const auto id = ShowOne();
    Q_EMIT server.NotificationClosed(ServerId(), c.reason);
    ASSERT_TRUE(standIn.flush());
    if (c.answers) {
      EXPECT_EQ(responses, (std::vector<Response>{{id, platform::kNotificationClosed}}));
    } else {
      EXPECT_THAT(responses, ::testing::IsEmpty());
    }
  }
}

TEST_F(DesktopNotificationsTest, AnswersForOtherNotificationsAreIgnored) {
  ShowOne();
  const uint other = ServerId() + 100;
  Q_EMIT server.ActionInvoked(other, "dismiss");
  Q_EMIT server.NotificationClosed(other, 2);
  ASSERT_TRUE(standIn.flush());
  EXPECT_THAT(responses, ::testing::IsEmpty());
}

// Nothing waits for the server: without one, or with one that never replies, show() and
// close() return at once (a call that waited would take the bus's whole timeout of 25 s), and
// nothing answers.
TEST_F(DesktopNotificationsTest, WithoutAServerOrItsReplyNothingWaitsAndNothingAnswers) {
  for (const bool serverThere : {false, true}) {
    SCOPED_TRACE(serverThere ? "a server that never replies" : "no server");
    if (serverThere) {
      server.replies = false;
    } else {
      standIn.leave();
    }
    QElapsedTimer took;
    took.start();
    const auto id = notifications.show(Note("Countdown finished", "Time is up"));
    notifications.close(id);
    EXPECT_LT(took.elapsed(), 5000) << "show() or close() waited for the server";
    EXPECT_NE(id, 0u) << "the id is valid still";
    ASSERT_TRUE(WaitFor([&] { return server.shown.size() == (serverThere ? 1u : 0u); }));
    ASSERT_TRUE(standIn.flush());
    EXPECT_THAT(server.closed, ::testing::IsEmpty()) << "a close for an id never given";
    EXPECT_THAT(responses, ::testing::IsEmpty());
    ASSERT_TRUE(standIn.bus().registerService("org.freedesktop.Notifications"));
  }
}

}  // namespace

#include "desktop_notifications_test.moc"
