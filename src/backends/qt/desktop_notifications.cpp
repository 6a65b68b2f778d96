// SPDX-License-Identifier: MIT
#include "backends/qt/desktop_notifications.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QImage>
#include <QStringList>
#include <QVariantMap>

#include "backends/qt/app_icon.h"

namespace {

// The image-data hint: the icon's pixels, for a server that cannot find the icon by its name
// (a program run from where it was built).
struct ImageData {
  // These go on the bus in this order as one structure: width, height, row stride, alpha, bits per
  // sample, channels, pixels. The defaults describe 8-bit RGBA in four channels, which matches the
  // RGBA8888 conversion below.
  int width = 0;
  int height = 0;
  int rowStride = 0;
  bool hasAlpha = true;
  int bitsPerSample = 8;
  int channels = 4;
  QByteArray pixels;
};

}  // namespace

// This lets a QVariant hold ImageData; with the operators below registered, such a variant is
// marshalled as a D-Bus structure.
Q_DECLARE_METATYPE(ImageData)

QDBusArgument& operator<<(QDBusArgument& out, const ImageData& image) {
  out.beginStructure();
  out << image.width << image.height << image.rowStride << image.hasAlpha << image.bitsPerSample
      << image.channels << image.pixels;
  out.endStructure();
  return out;
}

// Registering the type with qDBusRegisterMetaType needs both directions, even though only the
// writing one is used.
const QDBusArgument& operator>>(const QDBusArgument& in, ImageData& image) {
  in.beginStructure();
  in >> image.width >> image.height >> image.rowStride >> image.hasAlpha >> image.bitsPerSample >>
      image.channels >> image.pixels;
  in.endStructure();
  return in;
}

namespace qtbackend {

namespace {

constexpr auto kPath = "/org/freedesktop/Notifications";
constexpr auto kInterface = "org.freedesktop.Notifications";
// The reasons NotificationClosed gives.
constexpr uint kDismissedByUser = 2;
// The urgency hint's levels.
constexpr uchar kNormalUrgency = 1;
constexpr uchar kCriticalUrgency = 2;
constexpr int kIconSize = 48;
// The server's default display time.
constexpr int kServerTimeout = -1;

// This is built once, on first use, through the function-local static, which also registers the
// type before anything marshals it. It takes the first image of kIconSize (48) pixels. If that
// image fails to decode, the search stops, and an invalid variant means the hint is left out.
QVariant NotificationIcon() {
  static const QVariant pixels = [] {
    qDBusRegisterMetaType<ImageData>();
    for (std::size_t i = 0; i < kIconImageCount; ++i) {
      if (kIconImages[i].size != kIconSize) continue;
      QImage image;
      if (!image.loadFromData(kIconImages[i].png, static_cast<int>(kIconImages[i].length))) break;
      // After conversion each pixel is four bytes, R, G, B, A. For a 48-pixel row, bytesPerLine is
      // at least 48 × 4 = 192.
      image = image.convertToFormat(QImage::Format_RGBA8888);
      ImageData data;
      data.width = image.width();
      data.height = image.height();
      data.rowStride = static_cast<int>(image.bytesPerLine());
      data.pixels = QByteArray(reinterpret_cast<const char*>(image.constBits()),
                               static_cast<qsizetype>(image.sizeInBytes()));
      return QVariant::fromValue(data);
    }
    return QVariant();
  }();
  return pixels;
}

// Servers that offer "body-markup" read the body as markup: the text's own markup characters
// go as entities, so that a "<" or "&" in the message shows as itself and hides nothing.
QString BodyText(const std::string& text) {
  QString body = QString::fromStdString(text);
  // The ampersand must be replaced first, or the entities made for "<" and ">" would be escaped
  // again. For example, "a<b&c" becomes "a&lt;b&amp;c".
  body.replace(u'&', QStringLiteral("&amp;"))
      .replace(u'<', QStringLiteral("&lt;"))
      .replace(u'>', QStringLiteral("&gt;"));
  return body;
}

}  // namespace

// The two signals are connected only once, and listening_ guards that. Without a bus this returns
// false and leaves listening_ unset, so the next show tries again.
bool DesktopNotifications::listen() {
  if (listening_) return true;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
              SLOT(onActionInvoked(uint, QString)));
  bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
              SLOT(onNotificationClosed(uint, uint)));
  listening_ = true;
  return true;
}

platform::NotificationId DesktopNotifications::show(const platform::Notification& notification) {
  // The id is counted before the bus is checked, so the caller gets a fresh id even when nothing
  // shows. Such an id never enters sent_, so close() on it does nothing.
  const platform::NotificationId id = ++last_;
  if (!listen()) return id;
  QStringList actions;
  for (const platform::NotificationAction& action : notification.actions) {
    // Actions go as one flat list of pairs: each key followed by its label.
    actions << QString::fromStdString(action.key) << QString::fromStdString(action.label);
  }
  const bool critical = notification.urgency == platform::NotificationUrgency::critical;
  QVariantMap hints{{"urgency", QVariant::fromValue(critical ? kCriticalUrgency : kNormalUrgency)},
                    {"desktop-entry", QStringLiteral("org.example.Horalix")}};
  if (const QVariant pixels = NotificationIcon(); pixels.isValid())
    hints.insert("image-data", pixels);
  QDBusMessage notify = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Notify");
  // In order: the application name, a replaces-id of 0 for a new notification, the icon name, the
  // summary, the escaped body, the actions, the hints and the timeout.
  notify << QStringLiteral("Horalix") << uint{0} << QStringLiteral("horalix")
         << QString::fromStdString(notification.title) << BodyText(notification.body) << actions
         << hints << kServerTimeout;
  // The entry exists before the reply, so a close() that comes earlier is recorded as closeAsked
  // rather than lost.
  sent_[id] = {};
  auto* watcher =
      new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(notify), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, id](QDBusPendingCallWatcher* w) {
            // The watcher is the object emitting this signal, so it is deleted later rather than
            // at once.
            w->deleteLater();
            const QDBusPendingReply<uint> reply = *w;
            auto it = sent_.find(id);
            if (it == sent_.end()) return;
            // When the call failed, the entry is dropped: no server id will ever come for it.
            if (reply.isError()) {
              sent_.erase(it);
              return;
            }
            it->second.serverId = reply.value();
            // A close asked while the reply was pending is carried out now, with the server's id.
            if (it->second.closeAsked) {
              closeOnServer(it->second.serverId);
              sent_.erase(it);
            }
          });
  return id;
}

void DesktopNotifications::close(platform::NotificationId id) {
  auto it = sent_.find(id);
  if (it == sent_.end()) return;
  // A serverId of 0 means the server's reply has not come yet.
  if (it->second.serverId == 0) {
    // Closed once the server has told its id.
    it->second.closeAsked = true;
    return;
  }
  closeOnServer(it->second.serverId);
  sent_.erase(it);
}

void DesktopNotifications::closeOnServer(uint serverId) {
  QDBusMessage message =
      QDBusMessage::createMethodCall(kService, kPath, kInterface, "CloseNotification");
  message << serverId;
  QDBusConnection::sessionBus().asyncCall(message);
}

void DesktopNotifications::onActionInvoked(uint serverId, const QString& key) {
  for (auto it = sent_.begin(); it != sent_.end(); ++it) {
    // Signals carry only the server's id, so the search is linear. An entry already being closed
    // by the program gives no answer.
    if (it->second.serverId != serverId || it->second.closeAsked) continue;
    const platform::NotificationId id = it->first;
    // One answer per notification: the closing that usually follows an action tells nothing.
    sent_.erase(it);
    if (handler_) handler_(id, key.toStdString());
    return;
  }
}

void DesktopNotifications::onNotificationClosed(uint serverId, uint reason) {
  for (auto it = sent_.begin(); it != sent_.end(); ++it) {
    if (it->second.serverId != serverId) continue;
    const platform::NotificationId id = it->first;
    // Only a dismissal by the user counts as an answer, and only when the program itself did not
    // ask to close. Other reasons drop the entry silently.
    const bool answered = reason == kDismissedByUser && !it->second.closeAsked;
    sent_.erase(it);
    if (answered && handler_) handler_(id, platform::kNotificationClosed);
    return;
  }
}

}  // namespace qtbackend
