// SPDX-License-Identifier: MIT
#include "backends/qt/nm_dial_up.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QMap>
#include <QVariantMap>
#include <algorithm>

namespace qtbackend {

namespace {

// The user-interface thread waits for these answers: a service that does not answer at once
// is taken as missing.
constexpr int kCallTimeoutMs = 1000;

// Every call below goes to this bus name; the paths and interfaces that follow name
// NetworkManager's manager object, its settings object, each saved profile and each active
// connection.
const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kManagerInterface = QStringLiteral("org.freedesktop.NetworkManager");
const QString kSettingsPath = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
const QString kSettingsInterface = QStringLiteral("org.freedesktop.NetworkManager.Settings");
const QString kProfileInterface =
    QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");
const QString kActiveInterface = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
// The connection types that dial: mobile broadband, DSL and a phone over Bluetooth.
const QStringList kDialUpTypes = {"gsm", "cdma", "pppoe", "bluetooth"};

// NetworkManager's states of an active connection.
constexpr unsigned kNmActivating = 1;
// Any other state value, such as 0 or 3, reads as disconnected in RasStateOf.
constexpr unsigned kNmActivated = 2;

// An error reply, a timeout included, comes back as a message of another type, so every caller
// takes anything but a reply as a failed call.
bool IsReply(const QDBusMessage& m) {
  return m.type() == QDBusMessage::ReplyMessage;
}

// A list of object paths may arrive still marshalled as a QDBusArgument or already as a list; both
// give the paths, and a value of any other kind gives an empty list.
QList<QDBusObjectPath> PathsOf(const QVariant& value) {
  QList<QDBusObjectPath> paths;
  if (value.canConvert<QDBusArgument>()) {
    value.value<QDBusArgument>() >> paths;
  } else {
    paths = value.value<QList<QDBusObjectPath>>();
  }
  return paths;
}

}  // namespace

platform::RasConnState RasStateOf(unsigned activeConnectionState) {
  switch (activeConnectionState) {
    case kNmActivating:
      return platform::RasConnState::RASCS_OpenPort;
    case kNmActivated:
      return platform::RasConnState::RASCS_Connected;
    default:
      return platform::RasConnState::RASCS_Disconnected;
  }
}

// One ListConnections call, then one GetSettings call per profile, each waiting up to
// kCallTimeoutMs. Only a failed ListConnections gives nothing; a profile whose settings cannot be
// read is skipped. An empty vector means the service answered but has no dial-up profile.
std::optional<std::vector<NmDialUp::Profile>> NmDialUp::dialUpProfiles() {
  const QDBusConnection bus = bus_();
  const QDBusMessage list = CallService(bus, kService, kSettingsPath, kSettingsInterface,
                                        "ListConnections", {}, kCallTimeoutMs);
  if (!IsReply(list) || list.arguments().isEmpty()) return std::nullopt;
  std::vector<Profile> profiles;
  for (const QDBusObjectPath& path : PathsOf(list.arguments().first())) {
    const QDBusMessage settings = CallService(bus, kService, path.path(), kProfileInterface,
                                              "GetSettings", {}, kCallTimeoutMs);
    if (!IsReply(settings) || settings.arguments().isEmpty()) continue;
    QMap<QString, QVariantMap> groups;
    // The settings are a map of groups, each a map of keys; only the "connection" group's "type"
    // and "id" are read.
    settings.arguments().first().value<QDBusArgument>() >> groups;
    const QVariantMap connection = groups.value("connection");
    // A profile of any other type, or with no type, is left out of the phonebook.
    if (!kDialUpTypes.contains(connection.value("type").toString())) continue;
    profiles.push_back({path.path(), connection.value("id").toString().toStdString()});
  }
  return profiles;
}

// The first active connection whose profile matches wins. A property that cannot be read gives no
// paths, or an empty path that matches no profile, so the result is empty both when the profile is
// down and when the service does not answer.
QString NmDialUp::activeConnectionOf(const QString& profilePath) {
  const QDBusConnection bus = bus_();
  const QVariant active = GetProperty(bus, kService, kManagerPath, kManagerInterface,
                                      "ActiveConnections", kCallTimeoutMs);
  for (const QDBusObjectPath& path : PathsOf(active)) {
    const QVariant profile =
        GetProperty(bus, kService, path.path(), kActiveInterface, "Connection", kCallTimeoutMs);
    if (profile.value<QDBusObjectPath>().path() == profilePath) return path.path();
  }
  return {};
}

// One handle per active path, counted up from 1. Asking again for the same path returns its
// handle: a first dial gets 1, a dial of another profile gets 2, and redialling the first, still
// up, gets 1 again.
platform::RasConnHandle NmDialUp::handleOf(const QString& activePath) {
  for (const auto& [handle, path] : active_) {
    if (path == activePath) return handle;
  }
  active_[nextHandle_] = activePath;
  return nextHandle_++;
}

// With three dial-up profiles and a capacity of 2, the answer is kErrorBufferTooSmall and names
// keeps what it had.
std::uint32_t NmDialUp::rasEnumEntries(std::size_t capacity, std::vector<std::string>& names) {
  const auto profiles = dialUpProfiles();
  if (!profiles) return platform::kErrorServiceUnavailable;
  if (profiles->size() > capacity) return platform::kErrorBufferTooSmall;
  names.clear();
  for (const Profile& p : *profiles) names.push_back(p.id);
  return platform::kRasSuccess;
}

// Only checks that the entry's name is the id of a dial-up profile; params are left as the caller
// gave them.
std::uint32_t NmDialUp::rasGetEntryDialParams(platform::RasDialParams& params,
                                              bool& passwordStored) {
  const auto profiles = dialUpProfiles();
  if (!profiles) return platform::kErrorServiceUnavailable;
  const bool known = std::any_of(profiles->begin(), profiles->end(),
                                 [&](const Profile& p) { return p.id == params.szEntryName; });
  if (!known) return platform::kErrorCannotFindPhonebookEntry;
  // NetworkManager keeps the secrets to itself; it dials with them.
  passwordStored = false;
  return platform::kRasSuccess;
}

// A profile that is up already is not activated again: its active connection gets a handle. The
// notifier is called at most once, before the return, with the state at that moment.
std::uint32_t NmDialUp::rasDial(const platform::RasDialParams& params,
                                platform::RasDialFunc notifier,
                                platform::RasConnHandle& connection) {
  const auto profiles = dialUpProfiles();
  if (!profiles) return platform::kErrorServiceUnavailable;
  const auto profile = std::find_if(profiles->begin(), profiles->end(),
                                    [&](const Profile& p) { return p.id == params.szEntryName; });
  if (profile == profiles->end()) return platform::kErrorCannotFindPhonebookEntry;
  QString activePath = activeConnectionOf(profile->path);
  if (activePath.isEmpty()) {
    // "/" goes for both the device and the specific object, so the call names no particular one of
    // either.
    const QDBusObjectPath none("/");
    const QDBusMessage reply =
        CallService(bus_(), kService, kManagerPath, kManagerInterface, "ActivateConnection",
                    {QVariant::fromValue(QDBusObjectPath(profile->path)), QVariant::fromValue(none),
                     QVariant::fromValue(none)},
                    kCallTimeoutMs);
    if (!IsReply(reply) || reply.arguments().isEmpty()) return platform::kErrorServiceUnavailable;
    activePath = reply.arguments().first().value<QDBusObjectPath>().path();
  }
  connection = handleOf(activePath);
  if (notifier) {
    const QVariant state =
        GetProperty(bus_(), kService, activePath, kActiveInterface, "State", kCallTimeoutMs);
    // A State that cannot be read gives an invalid QVariant, whose toUInt() is 0, and that reads
    // as RASCS_Disconnected.
    notifier(0, RasStateOf(state.toUInt()), 0);
  }
  return platform::kRasSuccess;
}

// The handle is erased before the deactivate call, so even when NetworkManager refuses, it is
// gone: a second hang-up of it gives kErrorInvalidHandle.
std::uint32_t NmDialUp::rasHangUp(platform::RasConnHandle connection) {
  const auto known = active_.find(connection);
  if (known == active_.end()) return platform::kErrorInvalidHandle;
  const QString path = known->second;
  // A handle names one activation: once it is hung up, the next one gets a handle of its own.
  active_.erase(known);
  const QDBusMessage reply =
      CallService(bus_(), kService, kManagerPath, kManagerInterface, "DeactivateConnection",
                  {QVariant::fromValue(QDBusObjectPath(path))}, kCallTimeoutMs);
  return IsReply(reply) ? platform::kRasSuccess : platform::kErrorInvalidHandle;
}

}  // namespace qtbackend
