// SPDX-License-Identifier: MIT
#include "backends/qt/solid_wake_timer.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDateTime>

namespace qtbackend {

namespace {

constexpr auto kPath = "/org/kde/Solid/PowerManagement";
constexpr auto kInterface = "org.kde.Solid.PowerManagement";
// Where the service would call back at the wake-up; the timers of the program ring by
// themselves once the machine runs, so nothing needs to answer there.
constexpr auto kCallbackPath = "/org/example/Horalix/WakeUp";

// Sends clearWakeup for the cookie without waiting for a reply or checking it.
void Clear(std::uint32_t cookie) {
  QDBusMessage clear = QDBusMessage::createMethodCall(SolidWakeTimer::kService, kPath, kInterface,
                                                      QStringLiteral("clearWakeup"));
  clear << static_cast<int>(cookie);
  QDBusConnection::sessionBus().asyncCall(clear);
}

}  // namespace

SolidWakeTimer::SolidWakeTimer() = default;

SolidWakeTimer::~SolidWakeTimer() {
  // A computer woken for a program that has ended would find no alarm waiting.
  cancel();
}

bool SolidWakeTimer::schedule(const platform::LocalTime& at) {
  // Withdrawing any earlier request first keeps at most one wake-up in force.
  cancel();
  QDBusConnection bus = QDBusConnection::sessionBus();
  // The registration check is a blocking bus call. Without the service, nothing is sent and false
  // is returned.
  if (!bus.isConnected() || !bus.interface() ||
      !bus.interface()->isServiceRegistered(QString::fromLatin1(kService)).value()) {
    return false;
  }
  // The fields are read as local time; the service receives seconds since the epoch.
  const QDateTime when(QDate(at.year, at.month, at.day), QTime(at.hour, at.minute, at.second));
  QDBusMessage wake =
      QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("scheduleWakeup"));
  wake << bus.baseService() << QVariant::fromValue(QDBusObjectPath(kCallbackPath))
       << static_cast<qulonglong>(when.toSecsSinceEpoch());
  auto request = std::make_shared<Request>();
  request_ = request;
  // Parenting the watcher to replies_ deletes a still-pending watcher together with this object.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(wake), &replies_);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &replies_,
                   [request](QDBusPendingCallWatcher* w) {
                     w->deleteLater();
                     const QDBusPendingReply<uint> reply = *w;
                     // A failed request leaves answered false, so a later cancel sends no clear.
                     if (reply.isError()) return;
                     request->cookie = reply.value();
                     request->answered = true;
                     // This handles a cancel that came before the reply. Schedule followed by
                     // cancel sets cancelled while answered is still false, so the clear goes out
                     // here once the cookie is known.
                     if (request->cancelled) Clear(request->cookie);
                   });
  return true;
}

void SolidWakeTimer::cancel() {
  if (!request_) return;
  // The flag is set before the reset because the reply's handler keeps its own reference to the
  // request.
  request_->cancelled = true;
  if (request_->answered) Clear(request_->cookie);
  request_.reset();
}

}  // namespace qtbackend
