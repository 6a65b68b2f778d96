// SPDX-License-Identifier: MIT
// The Windows platform on the Win32 API: every port of the application in one object.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backends/win32/autostart.h"
#include "backends/win32/balloon_notifications.h"
#include "backends/win32/dialogs.h"
#include "backends/win32/event_loop.h"
#include "backends/win32/instances.h"
#include "backends/win32/notice_window.h"
#include "backends/win32/peer_factory.h"
#include "backends/win32/programs.h"
#include "backends/win32/ras_dial_up.h"
#include "backends/win32/script_interface.h"
#include "backends/win32/settings_file.h"
#include "backends/win32/shell.h"
#include "backends/win32/shutdown.h"
#include "backends/win32/sound.h"
#include "backends/win32/taskbar.h"
#include "backends/win32/threads.h"
#include "backends/win32/timer_service.h"
#include "backends/win32/tray.h"
#include "backends/win32/wake_timer.h"
#include "backends/win32/window_manager.h"
#include "platform/platform.h"

namespace win32backend {

// Made on the user-interface thread, and destroyed after the application's forms.
class Win32Platform : public platform::Clock, public platform::Environment {
 public:
  // The settings file where the executable's folder and the user's profile put it.
  Win32Platform();
  // The settings file read from and saved to this path.
  explicit Win32Platform(std::string settingsPath);
  explicit Win32Platform(SettingsLocation settings);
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
  // The unbiased interrupt time, which stands still while the machine sleeps (Windows 7 on;
  // the steady clock before).
  std::int64_t awakeMs() override;
  // The handler runs when the system reports a change of the time (WM_TIMECHANGE): a set of
  // the clock, a change of the time zone or of daylight saving time.
  void setWallClockChangedHandler(std::function<void()> handler) override;
  void sleepFor(std::uint32_t ms) override { Sleep(ms); }
  // platform::Environment
  std::string executablePath() override;
  // GetCommandLineW's, as CommandLineToArgvW splits them.
  std::vector<std::string> arguments() override;
  std::string pathSeparators() override { return "\\/"; }
  std::string executableSuffix() override { return ".exe"; }
  std::string systemName() override { return platform::kWindowsSystemName; }
  // The classic defaults name a file of the user's own; no theme sound stands in.
  std::string completionSound() override { return {}; }
  std::vector<std::string> uiLanguages() override;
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
  Win32SettingsFile settings_;
  Win32Dialogs dialogs_;
  Win32Autostart autostart_;
  Win32Sound sound_;
  Win32Programs programs_;
  RasDialUp dialUp_;
  Win32Shutdown shutdown_;
  Win32StandardOutput standardOutput_;
  Win32Shell shell_;
  Win32Instances instances_;
  Win32Taskbar taskbar_;
  Win32Notifications notifications_;
  Win32WakeTimer wake_;
  Win32ScriptInterface scripts_;
  platform::Platform ports_;
};

// Full path of the running executable.
std::string ModulePath();

// The arguments after the program's name in a command line, split by CommandLineToArgvW's
// rules (quotes, and backslashes before a quote), in UTF-8.
std::vector<std::string> CommandLineArguments(const wchar_t* commandLine);

}  // namespace win32backend
