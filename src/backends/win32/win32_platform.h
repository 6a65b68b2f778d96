// SPDX-License-Identifier: MIT
// The Windows platform on the Win32 API: every port of the application in one object.
#pragma once

#include <functional>
#include <string>

#include "backends/win32/event_loop.h"
#include "backends/win32/interim_ports.h"
#include "backends/win32/notice_window.h"
#include "backends/win32/peer_factory.h"
#include "backends/win32/threads.h"
#include "backends/win32/timer_service.h"
#include "backends/win32/tray.h"
#include "backends/win32/window_manager.h"
#include "platform/platform.h"

namespace win32backend {

// Made on the user-interface thread, and destroyed after the application's forms.
class Win32Platform : public platform::Clock, public platform::Environment {
 public:
  // The settings file "divivar.ini" beside the executable.
  Win32Platform();
  explicit Win32Platform(std::string settingsPath);
  platform::Platform& ports() { return ports_; }
  ui::PeerFactory& peers() { return peers_; }
  Win32EventLoop& loop() { return loop_; }
  Win32TimerService& timers() { return timers_; }

  // platform::Clock
  platform::LocalTime localTime() override;
  // GetTickCount.
  std::uint32_t tickCount() override;
  std::int64_t uptimeMs() override;
  std::int64_t steadyMs() override { return SteadyNowMs(); }
  // The handler runs when the system reports a change of the time (WM_TIMECHANGE): a set of
  // the clock, a change of the time zone or of daylight saving time.
  void setWallClockChangedHandler(std::function<void()> handler) override;
  // platform::Environment
  std::string executablePath() override;
  std::string pathSeparators() override { return "\\/"; }
  std::string executableSuffix() override { return ".exe"; }
  platform::TimeFormats timeFormats() override;

 private:
  Win32EventLoop loop_;
  Win32TimerService timers_;
  std::function<void()> wallClockChanged_;
  NoticeWindow notices_;
  Win32WindowManager windows_;
  Win32Threads threads_;
  Win32PeerFactory peers_;
  Win32Tray tray_;
  InterimSettingsFile settings_;
  InterimDialogs dialogs_;
  InterimAutostart autostart_;
  InterimSound sound_;
  InterimPrograms programs_;
  InterimDialUp dialUp_;
  InterimShutdown shutdown_;
  InterimStandardOutput standardOutput_;
  InterimShell shell_;
  platform::Platform ports_;
};

// Full path of the running executable.
std::string ModulePath();

}  // namespace win32backend
