// SPDX-License-Identifier: MIT
// Desktop notifications through the org.freedesktop.Notifications service on the session bus.
#pragma once

#include <QObject>
#include <QString>
#include <map>

#include "platform/notifications.h"

namespace qtbackend {

class DesktopNotifications final : public QObject, public platform::Notifications {
  Q_OBJECT

 public:
  static constexpr const char* kService = "org.freedesktop.Notifications";

  // The session bus is reached at the first notification; without one, or without a
  // notification server on it, nothing shows and nothing waits: every call is sent without
  // waiting for its reply.
  platform::NotificationId show(const platform::Notification& notification) override;
  void close(platform::NotificationId id) override;
  void setResponseHandler(ResponseHandler handler) override { handler_ = std::move(handler); }

 private Q_SLOTS:
  void onActionInvoked(uint serverId, const QString& key);
  void onNotificationClosed(uint serverId, uint reason);

 private:
  bool listen();
  void closeOnServer(uint serverId);
  // The id the server gave, once its reply came; 0 before.
  struct Sent {
    uint serverId = 0;
    bool closeAsked = false;
  };
  std::map<platform::NotificationId, Sent> sent_;
  platform::NotificationId last_ = 0;
  bool listening_ = false;
  ResponseHandler handler_;
};

}  // namespace qtbackend
