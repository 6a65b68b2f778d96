// SPDX-License-Identifier: MIT
// Stand-ins for NetworkManager and systemd-logind on a private bus: they answer the calls the
// program makes and record them, and a control interface sets them up and reads the record.
// Prints "ready" once every name is owned.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMap>
#include <QVariantMap>
#include <cstdio>

namespace {

const QString kNm = "org.freedesktop.NetworkManager";
const QString kNmPath = "/org/freedesktop/NetworkManager";
// A profile's object path is this prefix plus its 1-based number, so profiles_[0] is
// ".../Settings/1".
const QString kProfilePrefix = "/org/freedesktop/NetworkManager/Settings/";
// Active connections are numbered from nextActive_, which SetProfiles resets to 1.
const QString kActivePrefix = "/org/freedesktop/NetworkManager/ActiveConnection/";
const QString kLogin = "org.freedesktop.login1";
const QString kControl = "org.horalix.FakeSystem";
const QString kControlPath = "/org/horalix/FakeSystem";

using Settings = QMap<QString, QVariantMap>;

struct Profile {
  QString id;
  QString type;
};

// Registered once at "/org" with SubPath, so every call to a path under /org arrives in
// handleMessage: NetworkManager, login1 and the control object alike.
class FakeServices final : public QDBusVirtualObject {
 public:
  explicit FakeServices(QDBusConnection bus) : bus_(std::move(bus)) {}

  QString introspect(const QString&) const override { return {}; }

  // The order of checks matters. Control calls return before anything is recorded, and
  // Properties.Get is answered unrecorded. Every other call is recorded before it is answered,
  // even one that ends as UnknownMethod.
  bool handleMessage(const QDBusMessage& m, const QDBusConnection& connection) override {
    const QString path = m.path();
    const QString member = m.member();
    const QList<QVariant> args = m.arguments();
    auto reply = [&](const QList<QVariant>& values) {
      connection.send(m.createReply(values));
      return true;
    };
    auto fail = [&](const QString& name, const QString& text) {
      connection.send(m.createErrorReply(name, text));
      return true;
    };
    if (path == kControlPath) return control(m, connection);
    if (m.interface() == "org.freedesktop.DBus.Properties" && member == "Get") {
      return property(path, args.value(1).toString(), reply, fail);
    }
    if (path != kControlPath) record(m);
    if (path == "/org/freedesktop/login1" && member == "PowerOff") {
      // A refused PowerOff still appears in the record, since record ran above.
      if (!acceptPowerOff_) return fail("org.freedesktop.DBus.Error.AccessDenied", "refused");
      return reply({});
    }
    // chopped(1) drops the prefix's trailing slash, giving the Settings object itself; the reply
    // lists one path per profile, in order.
    if (path == kProfilePrefix.chopped(1) && member == "ListConnections") {
      QList<QDBusObjectPath> paths;
      for (int i = 0; i < profiles_.size(); ++i) paths << QDBusObjectPath(profilePath(i));
      return reply({QVariant::fromValue(paths)});
    }
    if (path.startsWith(kProfilePrefix) && member == "GetSettings") {
      // ".../Settings/2" gives index 1; a tail that is not a number converts to 0, gives -1 and
      // fails as InvalidConnection.
      const int index = path.mid(kProfilePrefix.size()).toInt() - 1;
      if (index < 0 || index >= profiles_.size()) {
        return fail("org.freedesktop.NetworkManager.Settings.InvalidConnection", "no profile");
      }
      Settings settings;
      settings["connection"] = QVariantMap{{"id", profiles_[index].id},
                                           {"type", profiles_[index].type},
                                           {"uuid", QString("uuid-%1").arg(index + 1)}};
      return reply({QVariant::fromValue(settings)});
    }
    // The profile path is not checked, and each call makes a new active path, so activating one
    // profile twice leaves two active entries.
    if (path == kNmPath && member == "ActivateConnection") {
      const QString profile = args.value(0).value<QDBusObjectPath>().path();
      return reply({QVariant::fromValue(QDBusObjectPath(activate(profile)))});
    }
    if (path == kNmPath && member == "DeactivateConnection") {
      const QString active = args.value(0).value<QDBusObjectPath>().path();
      // QMap::remove returns how many entries went; 0 means the path was not active.
      if (active_.remove(active) == 0) {
        return fail("org.freedesktop.NetworkManager.ConnectionNotActive", "not active");
      }
      return reply({});
    }
    return fail("org.freedesktop.DBus.Error.UnknownMethod", member);
  }

 private:
  static QString profilePath(int index) { return kProfilePrefix + QString::number(index + 1); }

  QString activate(const QString& profile) {
    const QString path = kActivePrefix + QString::number(nextActive_++);
    active_[path] = profile;
    return path;
  }

  // One line per call: the method and its arguments, object paths and booleans as text.
  void record(const QDBusMessage& m) {
    // A line looks like "PowerOff /org/freedesktop/login1 false": the member, the path, then each
    // argument as text.
    QStringList line{m.member(), m.path()};
    for (const QVariant& a : m.arguments()) {
      // Object paths are matched by their registered meta type and written as the path they hold.
      if (a.userType() == qMetaTypeId<QDBusObjectPath>()) {
        line << a.value<QDBusObjectPath>().path();
      } else if (a.typeId() == QMetaType::Bool) {
        line << (a.toBool() ? "true" : "false");
      } else {
        line << a.toString();
      }
    }
    calls_ << line.join(' ');
  }

  // The Get reply wraps the value in a QDBusVariant, because a Properties.Get reply carries a
  // variant.
  template <class Reply, class Fail>
  bool property(const QString& path, const QString& name, Reply reply, Fail fail) {
    auto variant = [](const QVariant& v) { return QVariant::fromValue(QDBusVariant(v)); };
    if (path == kNmPath && name == "ActiveConnections") {
      QList<QDBusObjectPath> paths;
      // QMap keeps its keys in string order, so ".../ActiveConnection/10" is listed before
      // ".../ActiveConnection/2".
      for (const QString& p : active_.keys()) paths << QDBusObjectPath(p);
      return reply({variant(QVariant::fromValue(paths))});
    }
    if (active_.contains(path) && name == "Connection") {
      return reply({variant(QVariant::fromValue(QDBusObjectPath(active_[path])))});
    }
    // Every active connection reports State 2; any other name or path fails as UnknownProperty.
    if (active_.contains(path) && name == "State") return reply({variant(2u)});
    return fail("org.freedesktop.DBus.Error.UnknownProperty", name);
  }

  // Only Calls and Active put anything in the reply; the setters answer with an empty reply, and
  // unknown members get UnknownMethod.
  bool control(const QDBusMessage& m, const QDBusConnection& connection) {
    const QString member = m.member();
    const QList<QVariant> args = m.arguments();
    QList<QVariant> out;
    if (member == "SetProfiles") {
      // Each profile as "id:type", or "id:type:up" for one that is connected.
      profiles_.clear();
      active_.clear();
      nextActive_ = 1;
      // "Home:802-11-wireless:up" adds a profile and activates it at once; a missing part reads as
      // an empty string, so "Home" alone gets an empty type.
      for (const QString& spec : args.value(0).toStringList()) {
        const QStringList parts = spec.split(':');
        profiles_.push_back({parts.value(0), parts.value(1)});
        if (parts.value(2) == "up") activate(profilePath(profiles_.size() - 1));
      }
    } else if (member == "Calls") {
      // Reading the record empties it, so each Calls returns only the calls made since the one
      // before.
      out << QVariant(calls_);
      calls_.clear();
    } else if (member == "Active") {
      out << QVariant(QStringList(active_.keys()));
    } else if (member == "SetNetworkManager") {
      // Only the well-known name is owned or released; the objects stay registered, so a test can
      // make NetworkManager vanish from the bus and come back.
      if (args.value(0).toBool()) {
        bus_.registerService(kNm);
      } else {
        bus_.unregisterService(kNm);
      }
    } else if (member == "SetPowerOffAccepted") {
      acceptPowerOff_ = args.value(0).toBool();
    } else {
      connection.send(m.createErrorReply("org.freedesktop.DBus.Error.UnknownMethod", member));
      return true;
    }
    connection.send(m.createReply(out));
    return true;
  }

  QDBusConnection bus_;
  QList<Profile> profiles_;
  // Keys are active-connection paths, values the profile paths they were activated from.
  QMap<QString, QString> active_;  // active connection -> its profile
  int nextActive_ = 1;
  QStringList calls_;
  bool acceptPowerOff_ = true;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // The Settings map type must be registered with D-Bus before GetSettings can send it in a reply.
  qDBusRegisterMetaType<Settings>();
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) {
    std::fprintf(stderr, "no bus: %s\n", qPrintable(bus.lastError().message()));
    return 1;
  }
  FakeServices services(bus);
  // The objects are registered before any name is owned, so a client that sees a name can already
  // call it.
  if (!bus.registerVirtualObject("/org", &services, QDBusConnection::SubPath)) {
    std::fprintf(stderr, "cannot register the objects\n");
    return 1;
  }
  for (const QString& name : {kNm, kLogin, kControl}) {
    if (!bus.registerService(name)) {
      std::fprintf(stderr, "cannot own %s\n", qPrintable(name));
      return 1;
    }
  }
  // "ready" is printed only once all three names are owned, and flushed at once because stdout to
  // a pipe is buffered.
  std::printf("ready\n");
  std::fflush(stdout);
  return app.exec();
}
