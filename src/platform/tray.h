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

// What the user did with the icon.
enum class TrayAction {
  // The primary button released over the icon.
  Activate,
  // The icon's menu asked for: the secondary button released over the icon.
  ContextMenu,
};

// The record that describes the icon; the icon itself is the application's own.
struct TrayIcon {
  // The window the icon belongs to; an icon is known by its window and its id.
  WindowHandle window = 0;
  unsigned id = 0;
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
  using ActionHandler = std::function<void(TrayAction action)>;

  virtual ~Tray() = default;
  // Whether the desktop has a notification area now.
  virtual bool available() = 0;
  // Puts the icon into the notification area. An icon with the same window and id that is
  // there already stays as it is. Without a notification area nothing shows.
  virtual void addIcon(const TrayIcon& icon) = 0;
  // Takes the icon with this window and id away; nothing when there is none.
  virtual void deleteIcon(const TrayIcon& icon) = 0;
  // What the user does with an icon arrives here, on the user-interface thread.
  virtual void setActionHandler(ActionHandler handler) = 0;
  // Where the mouse cursor is now, in screen pixels.
  virtual Point cursorPos() = 0;
};

}  // namespace platform
