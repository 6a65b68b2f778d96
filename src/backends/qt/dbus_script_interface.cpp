// SPDX-License-Identifier: MIT
#include "backends/qt/dbus_script_interface.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

namespace qtbackend {

namespace {
constexpr auto kFailed = "org.example.Horalix1.Error.Failed";
constexpr auto kInvalid = "org.freedesktop.DBus.Error.InvalidArgs";
}  // namespace

void DBusScriptInterface::setCommandHandler(CommandHandler handler) {
  handler_ = std::move(handler);
  if (!handler_ || offered_ || offering_) return;
  offering_ = true;
  QTimer::singleShot(0, this, [this] { offer(); });
}

void DBusScriptInterface::offer() {
  offering_ = false;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  offered_ = bus.registerObject(
      kPath, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties);
  // Another copy, on other settings, may own the name already: it answers for the user.
  if (offered_) bus.registerService(kService);
}

void DBusScriptInterface::publish(const platform::ScriptState& state) {
  QVariantMap changed;
  if (state.state != state_.state) changed.insert("State", QString::fromStdString(state.state));
  if (state.mode != state_.mode) changed.insert("Mode", QString::fromStdString(state.mode));
  if (state.endsAt != state_.endsAt) changed.insert("EndsAt", QString::fromStdString(state.endsAt));
  // The time left changes every second of a run: readers get it fresh, and with each signal,
  // but it sends none of its own, so a countdown costs the bus's thread no wake-up a second.
  if (!changed.isEmpty() && state.remainingMs != state_.remainingMs) {
    changed.insert("RemainingMs", static_cast<qlonglong>(state.remainingMs));
  }
  state_ = state;
  if (!offered_ || changed.isEmpty()) return;
  QDBusMessage signal =
      QDBusMessage::createSignal(kPath, "org.freedesktop.DBus.Properties", "PropertiesChanged");
  signal << QString::fromLatin1(kInterface) << changed << QStringList();
  QDBusConnection::sessionBus().send(signal);
}

void DBusScriptInterface::run(const std::vector<std::string>& words) {
  if (!handler_) {
    sendErrorReply(kFailed, QStringLiteral("Horalix is closing"));
    return;
  }
  const platform::InstanceReply reply = handler_(words);
  if (reply.status != 0) sendErrorReply(kFailed, QString::fromStdString(reply.output));
}

void DBusScriptInterface::Start(const QString& duration) {
  // Only a duration: an option here would be another command.
  if (duration.trimmed().startsWith(u'-')) {
    sendErrorReply(kInvalid, QStringLiteral("'%1' is not a duration").arg(duration));
    return;
  }
  run({duration.toStdString()});
}

void DBusScriptInterface::Pause() {
  run({"--pause"});
}

void DBusScriptInterface::Resume() {
  run({"--resume"});
}

void DBusScriptInterface::Stop() {
  run({"--stop"});
}

void DBusScriptInterface::SetAlarm(const QString& time) {
  run({"--alarm", time.toStdString()});
}

}  // namespace qtbackend
