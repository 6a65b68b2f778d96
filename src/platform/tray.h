// SPDX-License-Identifier: MIT
// The icon in the notification area of the desktop, with its mouse messages.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/window_manager.h"

namespace platform {

// Names a popup menu's native menu while it exists; 0 for none.
using MenuHandle = std::intptr_t;

// Mouse messages on the icon, with the classic numbers, as the callback's second parameter.
constexpr std::intptr_t kWmLButtonUp = 514;
constexpr std::intptr_t kWmRButtonUp = 517;

// The record that describes the icon; the icon itself is the application's own.
struct TrayIcon {
  // The window that receives the icon's callback message; an icon is known by its window and
  // its id.
  WindowHandle window = 0;
  unsigned id = 0;
  // Which of the fields below count: message 1, icon 2, tip 4.
  unsigned flags = 0;
  // The message number the window receives for the icon's mouse events.
  unsigned callbackMessage = 0;
  std::string tip;
  // The menu that a desktop which draws an icon's menu itself offers for the icon (a
  // StatusNotifierItem host does, and then sends no right-button message); 0 for none. The
  // window's own handling of the right button stays the same.
  MenuHandle menu = 0;
};

struct Point {
  int x = 0, y = 0;
};

class Tray {
 public:
  // The window's callback message for a mouse event on the icon, with the mouse message.
  using MessageHandler = std::function<void(unsigned message, std::intptr_t lParam)>;

  virtual ~Tray() = default;
  // Whether the desktop has a notification area now.
  virtual bool available() = 0;
  // Puts the icon into the notification area. An icon with the same window and id that is
  // there already stays as it is. Without a notification area nothing shows.
  virtual void addIcon(const TrayIcon& icon) = 0;
  // Takes the icon with this window and id away; nothing when there is none.
  virtual void deleteIcon(const TrayIcon& icon) = 0;
  // Mouse events on an icon arrive here, on the user-interface thread.
  virtual void setMessageHandler(MessageHandler handler) = 0;
  // Where the mouse cursor is now, in screen pixels.
  virtual Point cursorPos() = 0;
};

}  // namespace platform
