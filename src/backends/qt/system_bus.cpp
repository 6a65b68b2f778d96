// SPDX-License-Identifier: MIT
#include "backends/qt/system_bus.h"

#include <QDBusVariant>

namespace qtbackend {

// Returns a factory rather than a connection, so the bus is reached only when the factory is
// called; each call asks Qt for its shared system-bus connection.
BusFactory SystemBus() {
  return [] { return QDBusConnection::systemBus(); };
}

QDBusMessage CallService(const QDBusConnection& bus, const QString& service, const QString& path,
                         const QString& interface, const QString& method,
                         const QList<QVariant>& arguments, int timeoutMs) {
  // Checked first so that no call goes out on a disconnected bus; the caller gets an error message
  // like any other failure and needs no check of its own.
  if (!bus.isConnected()) {
    return QDBusMessage::createError(QDBusError::Disconnected, "no bus");
  }
  QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
  call.setArguments(arguments);
  // A service that is not running is not started for us: the caller wants an answer now.
  call.setAutoStartService(false);
  // QDBus::Block waits for the reply, at most timeoutMs, without running an event loop, so no
  // other events are handled during the wait.
  return bus.call(call, QDBus::Block, timeoutMs);
}

QVariant GetProperty(const QDBusConnection& bus, const QString& service, const QString& path,
                     const QString& interface, const QString& name, int timeoutMs) {
  const QDBusMessage reply = CallService(bus, service, path, "org.freedesktop.DBus.Properties",
                                         "Get", {interface, name}, timeoutMs);
  // An error reply, a timeout (which arrives as an error message) or a reply without arguments all
  // give an invalid QVariant.
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
  // Get answers with one argument, a D-Bus variant wrapped in QDBusVariant; unwrapping it gives
  // the property's own value.
  return reply.arguments().first().value<QDBusVariant>().variant();
}

}  // namespace qtbackend
