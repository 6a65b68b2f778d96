// SPDX-License-Identifier: MIT
// A stand-in for the desktop's notification server, for the end-to-end runs: owns
// org.freedesktop.Notifications on the session bus, takes the notifications it is asked to
// show (one line each on standard output) and answers for the user when the test says so:
//
//   dbus-send --session --dest=org.freedesktop.Notifications --print-reply
//     /org/example/NotificationStandIn org.example.NotificationStandIn.Invoke string:KEY
//
// (one line) invokes the action KEY of the last notification and then closes it, as a server does
// when the user clicks one of its buttons. Prints "ready" once it serves, and runs until ended.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QStringList>
#include <QVariantMap>
#include <cstdio>

namespace {

class NotificationServer final : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  uint last = 0;

 public Q_SLOTS:
  uint Notify(const QString& app, uint, const QString&, const QString& summary, const QString& body,
              const QStringList& actions, const QVariantMap&, int) {
    last = ++count_;
    std::printf("notify %u app=%s summary=%s actions=%s body=%s\n", last, qPrintable(app),
                qPrintable(summary), qPrintable(actions.join(',')),
                qPrintable(QString(body).replace('\n', ' ')));
    std::fflush(stdout);
    return last;
  }
  void CloseNotification(uint id) {
    std::printf("close %u\n", id);
    std::fflush(stdout);
    Q_EMIT NotificationClosed(id, kClosedByCall);
  }
  QStringList GetCapabilities() { return {"actions", "body", "body-markup"}; }

 Q_SIGNALS:
  void ActionInvoked(uint id, const QString& key);
  void NotificationClosed(uint id, uint reason);

 private:
  static constexpr uint kClosedByCall = 3;
  uint count_ = 0;
};

// The test's hand on the server: the user's click on an action of the last notification.
class Control final : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.example.NotificationStandIn")

 public:
  explicit Control(NotificationServer& server) : server_(server) {}

 public Q_SLOTS:
  bool Invoke(const QString& key) {
    if (server_.last == 0) return false;
    std::printf("invoke %u %s\n", server_.last, qPrintable(key));
    std::fflush(stdout);
    Q_EMIT server_.ActionInvoked(server_.last, key);
    Q_EMIT server_.NotificationClosed(server_.last, kDismissedByUser);
    return true;
  }

 private:
  static constexpr uint kDismissedByUser = 2;
  NotificationServer& server_;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  NotificationServer server;
  Control control(server);
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.registerObject("/org/freedesktop/Notifications", &server,
                          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) ||
      !bus.registerObject("/org/example/NotificationStandIn", &control,
                          QDBusConnection::ExportAllSlots) ||
      !bus.registerService("org.freedesktop.Notifications")) {
    std::fprintf(stderr, "the notification server could not register on the session bus\n");
    return 2;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  return QCoreApplication::exec();
}

#include "notification_server.moc"
