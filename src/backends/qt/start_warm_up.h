// SPDX-License-Identifier: MIT
// Work the first window would otherwise wait for, begun on another core at start.
#pragma once

#include <thread>

namespace qtbackend {

// Reads fontconfig's configuration and font caches, which the first text laid out needs,
// while the application connects to the display (some 5 ms of a start).
//
// Fontconfig reads the environment as it does so, and reading it while another thread changes
// it is a race; so the reading runs only while nothing changes it. Start it after the
// program's own variables are set; it is skipped when the application will remove
// DESKTOP_STARTUP_ID (a desktop's launch feedback) as it connects. finish() waits for it,
// before the program removes its variables again.
class FontsWarmUp {
 public:
  FontsWarmUp();
  ~FontsWarmUp();
  FontsWarmUp(const FontsWarmUp&) = delete;
  FontsWarmUp& operator=(const FontsWarmUp&) = delete;
  void finish();

 private:
  std::thread thread_;
};

// Opens the session bus connection, which Qt's accessibility bridge asks for as the first
// widget is made and waits for (some 4 ms of a start). The connection is Qt's shared one; the
// warm-up only opens it sooner. Start it once the environment stays as it is.
class SessionBusWarmUp {
 public:
  SessionBusWarmUp();
  ~SessionBusWarmUp();
  SessionBusWarmUp(const SessionBusWarmUp&) = delete;
  SessionBusWarmUp& operator=(const SessionBusWarmUp&) = delete;

 private:
  std::thread thread_;
};

}  // namespace qtbackend
