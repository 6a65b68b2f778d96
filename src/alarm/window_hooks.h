// SPDX-License-Identifier: MIT
// What the alarm clock asks of the main window and its tray icon, supplied by the window.
#pragma once

#include <functional>
#include <string>

// The namespace is not `alarm`: the C library declares a function of that name.
namespace alarmclock {

struct WindowHooks {
  // An alarm with priority starts: its icon goes into the notification area with the tip
  // "Alarm time:" and the alarm's text.
  std::function<void(const std::string& alarmTimeText)> addTrayIcon;
  // Every stop of the alarm, also when no icon was added; the record carries the present
  // alarm's text, as the add's did.
  std::function<void(const std::string& alarmTimeText)> deleteTrayIcon;
  // An alarm with priority starts: the window goes away (minimized where the desktop has no
  // notification area to bring it back from).
  std::function<void()> hideWindow;
  // An alarm with priority has fired: the window comes back.
  std::function<void()> showWindow;
};

}  // namespace alarmclock
