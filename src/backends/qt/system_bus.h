// SPDX-License-Identifier: MIT
// Calls to services on the system's D-Bus that fail fast: no service is started for them and
// no answer is waited for long.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QVariant>
#include <functional>

namespace qtbackend {

// Gives the bus to talk to, connected on first use; the program's is the system bus.
using BusFactory = std::function<QDBusConnection()>;
BusFactory SystemBus();

// Calls a method and returns the reply, or an error message when the bus, the service or the
// answer is missing.
QDBusMessage CallService(const QDBusConnection& bus, const QString& service, const QString& path,
                         const QString& interface, const QString& method,
                         const QList<QVariant>& arguments, int timeoutMs);

// A property through org.freedesktop.DBus.Properties.Get; an invalid value on failure.
QVariant GetProperty(const QDBusConnection& bus, const QString& service, const QString& path,
                     const QString& interface, const QString& name, int timeoutMs);

}  // namespace qtbackend
