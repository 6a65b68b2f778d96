// SPDX-License-Identifier: MIT
// Stand-ins for desktop services on a session bus of the test's own (session_bus_test.sh
// starts it): each serves on a connection of its own, as another process would, and answers
// while the test spins the event loop.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QObject>
#include <functional>

namespace bustest {

// Spins the event loop until the condition holds, for at most five seconds.
inline bool WaitFor(const std::function<bool()>& condition) {
  const QDeadlineTimer deadline(5000);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Hears the stand-in's marker signal on the program's own connection.
class FlushListener final : public QObject {
  Q_OBJECT

 public:
  int heard = 0;

 public Q_SLOTS:
  void marker() { ++heard; }
};

// Registers `object` under `service` at `path` on a connection of its own, with its slots and
// signals exported, and takes them away again at the end.
class StandIn {
 public:
  StandIn(const char* connectionName, const char* service, const char* path, QObject* object)
      : name_(QString::fromLatin1(connectionName)),
        service_(QString::fromLatin1(service)),
        path_(QString::fromLatin1(path)),
        bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name_)) {
    registered_ =
        bus_.registerObject(path_, object,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
        bus_.registerService(service_);
    QDBusConnection::sessionBus().connect(bus_.baseService(), path_, kMarkerInterface, "Marker",
                                          &listener_, SLOT(marker()));
  }
  ~StandIn() {
    bus_.unregisterService(service_);
    bus_.unregisterObject(path_);
    QDBusConnection::disconnectFromBus(name_);
  }
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  bool registered() const { return registered_; }
  QDBusConnection& bus() { return bus_; }
  // The service leaves the bus, as a desktop without it has none.
  void leave() { bus_.unregisterService(service_); }

  // Returns once everything the stand-in sent before (replies and signals) has reached the
  // program's connection and been handled: a bus delivers one sender's messages in order.
  bool flush() {
    const int before = listener_.heard;
    bus_.send(QDBusMessage::createSignal(path_, kMarkerInterface, "Marker"));
    return WaitFor([&] { return listener_.heard > before; });
  }

 private:
  static constexpr auto kMarkerInterface = "org.example.HoralixTest";
  QString name_, service_, path_;
  QDBusConnection bus_;
  bool registered_ = false;
  FlushListener listener_;
};

}  // namespace bustest
