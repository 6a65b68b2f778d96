// SPDX-License-Identifier: MIT
// A look into windows through the accessibility tree that programs publish over AT-SPI, for
// the end-to-end runs on a display that offers no other way in (a native Wayland one).
//
//   atspi_probe serve   owns org.a11y.Bus on the session bus and names that same bus as the
//                       accessibility bus, with accessibility switched on, so programs started
//                       on it publish their trees there; prints "ready" and runs until ended
//   atspi_probe dump    prints every accessible object of every program on the bus, one per
//                       line: role, name, "enabled" or "disabled", description, by tabs
//   atspi_probe focusable
//                       prints the objects the keyboard can reach that show now, one per line:
//                       role, name, description, by tabs
//   atspi_probe press ROLE NAME
//                       runs the first action (a button's press, a tab's choice) of the first
//                       object with that role and name; fails when there is none
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <utility>

namespace {

const QString kAccessible = "org.a11y.atspi.Accessible";
const QString kRoot = "/org/a11y/atspi/accessible/root";
// The state bits that tell a control the user can work with (AT-SPI's ENABLED, SENSITIVE).
constexpr quint32 kEnabled = 1u << 8;
constexpr quint32 kSensitive = 1u << 24;
// The state bits of an object that can take the focus and shows on the screen.
constexpr quint32 kFocusable = 1u << 11;
constexpr quint32 kShowing = 1u << 25;

struct ObjectReference {
  QString service;
  QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ObjectReference& reference) {
  argument.beginStructure();
  argument << reference.service << reference.path;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ObjectReference& reference) {
  argument.beginStructure();
  argument >> reference.service >> reference.path;
  argument.endStructure();
  return argument;
}

}  // namespace

Q_DECLARE_METATYPE(ObjectReference)

namespace {

// The launcher's two interfaces at /org/a11y/bus: the bus address and the switch.
class AccessibilityBus final : public QDBusVirtualObject {
 public:
  explicit AccessibilityBus(QString address) : address_(std::move(address)) {}

  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& m, const QDBusConnection& connection) override {
    if (m.member() == "GetAddress") {
      connection.send(m.createReply(address_));
    } else if (m.member() == "Get") {
      connection.send(m.createReply(QVariant::fromValue(QDBusVariant(true))));
    } else if (m.member() == "GetAll") {
      connection.send(
          m.createReply(QVariantMap{{"IsEnabled", true}, {"ScreenReaderEnabled", true}}));
    } else {
      connection.send(m.createErrorReply(QDBusError::UnknownMethod, m.member()));
    }
    return true;
  }

 private:
  QString address_;
};

int Serve() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  static AccessibilityBus launcher(QString::fromUtf8(address ? address : ""));
  if (!bus.isConnected() || !address || !bus.registerVirtualObject("/org/a11y/bus", &launcher) ||
      !bus.registerService("org.a11y.Bus")) {
    std::fprintf(stderr, "cannot serve org.a11y.Bus on the session bus\n");
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  return QCoreApplication::exec();
}

QDBusMessage Call(const QDBusConnection& bus, const ObjectReference& object, const QString& iface,
                  const QString& method, const QList<QVariant>& args = {}) {
  QDBusMessage m =
      QDBusMessage::createMethodCall(object.service, object.path.path(), iface, method);
  m.setArguments(args);
  return bus.call(m, QDBus::Block, 2000);
}

QString Property(const QDBusConnection& bus, const ObjectReference& object, const QString& name) {
  const QDBusMessage reply =
      Call(bus, object, "org.freedesktop.DBus.Properties", "Get", {kAccessible, name});
  if (reply.type() != QDBusMessage::ReplyMessage) return {};
  return reply.arguments().value(0).value<QDBusVariant>().variant().toString();
}

QList<ObjectReference> Children(const QDBusConnection& bus, const ObjectReference& object) {
  const QDBusMessage reply = Call(bus, object, kAccessible, "GetChildren");
  QList<ObjectReference> children;
  if (reply.type() == QDBusMessage::ReplyMessage) {
    reply.arguments().value(0).value<QDBusArgument>() >> children;
  }
  return children;
}

QString OneLine(QString text) {
  return text.replace('\t', ' ').replace('\n', ' ');
}

void Print(const QDBusConnection& bus, const ObjectReference& object,
           std::set<std::pair<QString, QString>>& seen, bool focusableOnly) {
  if (!seen.insert({object.service, object.path.path()}).second) return;
  const QDBusMessage role = Call(bus, object, kAccessible, "GetRoleName");
  const QDBusMessage state = Call(bus, object, kAccessible, "GetState");
  QList<quint32> bits;
  if (state.type() == QDBusMessage::ReplyMessage) {
    state.arguments().value(0).value<QDBusArgument>() >> bits;
  }
  const quint32 low = bits.value(0);
  const bool enabled = (low & kEnabled) && (low & kSensitive);
  const QString roleName = OneLine(role.arguments().value(0).toString());
  const QString name = OneLine(Property(bus, object, "Name"));
  const QString description = OneLine(Property(bus, object, "Description"));
  if (!focusableOnly) {
    std::printf("%s\t%s\t%s\t%s\n", qPrintable(roleName), qPrintable(name),
                enabled ? "enabled" : "disabled", qPrintable(description));
  } else if ((low & kFocusable) && (low & kShowing)) {
    std::printf("%s\t%s\t%s\n", qPrintable(roleName), qPrintable(name), qPrintable(description));
  }
  for (const ObjectReference& child : Children(bus, object)) {
    Print(bus, child, seen, focusableOnly);
  }
}

// The first object below `object` (itself included) with the role and the name.
std::optional<ObjectReference> Find(const QDBusConnection& bus, const ObjectReference& object,
                                    const QString& role, const QString& name,
                                    std::set<std::pair<QString, QString>>& seen) {
  if (!seen.insert({object.service, object.path.path()}).second) return std::nullopt;
  const QDBusMessage roleName = Call(bus, object, kAccessible, "GetRoleName");
  if (roleName.arguments().value(0).toString() == role && Property(bus, object, "Name") == name) {
    return object;
  }
  for (const ObjectReference& child : Children(bus, object)) {
    if (auto found = Find(bus, child, role, name, seen)) return found;
  }
  return std::nullopt;
}

int Press(const QString& role, const QString& name) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  std::set<std::pair<QString, QString>> seen;
  for (const QString& service : bus.interface()->registeredServiceNames().value()) {
    if (!service.startsWith(':')) continue;
    const ObjectReference root{service, QDBusObjectPath(kRoot)};
    for (const ObjectReference& window : Children(bus, root)) {
      if (auto found = Find(bus, window, role, name, seen)) {
        const QDBusMessage reply = Call(bus, *found, "org.a11y.atspi.Action", "DoAction", {0});
        if (reply.type() == QDBusMessage::ReplyMessage) return 0;
        std::fprintf(stderr, "the action failed: %s\n", qPrintable(reply.errorMessage()));
        return 1;
      }
    }
  }
  std::fprintf(stderr, "no %s named '%s'\n", qPrintable(role), qPrintable(name));
  return 1;
}

int Dump(bool focusableOnly) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    std::fprintf(stderr, "no session bus\n");
    return 1;
  }
  std::set<std::pair<QString, QString>> seen;
  for (const QString& name : bus.interface()->registeredServiceNames().value()) {
    if (!name.startsWith(':')) continue;
    const ObjectReference root{name, QDBusObjectPath(kRoot)};
    for (const ObjectReference& window : Children(bus, root)) {
      Print(bus, window, seen, focusableOnly);
    }
  }
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  qDBusRegisterMetaType<ObjectReference>();
  qDBusRegisterMetaType<QList<ObjectReference>>();
  const QString mode = argc > 1 ? QString::fromUtf8(argv[1]) : QString();
  if (mode == "serve") return Serve();
  if (mode == "dump") return Dump(false);
  if (mode == "focusable") return Dump(true);
  if (mode == "press" && argc == 4) {
    return Press(QString::fromUtf8(argv[2]), QString::fromUtf8(argv[3]));
  }
  std::fprintf(stderr, "usage: atspi_probe serve|dump|focusable|press ROLE NAME\n");
  return 2;
}
