// SPDX-License-Identifier: MIT
// Desktop notifications: a passing message of the desktop's own, beside the program's
// windows, that the user may answer with one of its actions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Names a notification this program showed; 0 is none.
using NotificationId = std::uint32_t;

enum class NotificationUrgency { normal, critical };

struct NotificationAction {
  // What the response handler is told; "default" is a click on the notification itself.
  std::string key;
  // The button's text.
  std::string label;
};

struct Notification {
  std::string title;
  std::string body;
  NotificationUrgency urgency = NotificationUrgency::normal;
  // Shown as buttons where the desktop offers them, in this order.
  std::vector<NotificationAction> actions;
};

// The key a response carries when the user closed the notification without an action.
inline constexpr const char* kNotificationClosed = "";

class Notifications {
 public:
  // A notification answered: one of its actions' keys, or kNotificationClosed. A notification
  // that expires, or that the program closes, gets no response.
  using ResponseHandler = std::function<void(NotificationId id, const std::string& key)>;

  virtual ~Notifications() = default;
  // Asks the desktop to show it, the program's icon beside it, and returns at once: nothing
  // waits for the desktop's answer. Where the desktop shows no notifications nothing appears
  // and no response comes, but the id is still valid.
  virtual NotificationId show(const Notification& notification) = 0;
  // Takes it off the screen, if it is still there.
  virtual void close(NotificationId id) = 0;
  virtual void setResponseHandler(ResponseHandler handler) = 0;
};

}  // namespace platform
