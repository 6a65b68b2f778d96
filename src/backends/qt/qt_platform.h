// SPDX-License-Identifier: MIT
// The Linux desktop platform on Qt 6 Widgets: every port of the application in one object.
#pragma once

#include <vector>

#include "backends/common/desktop_autostart.h"
#include "backends/common/file_settings.h"
#include "backends/common/posix_shell.h"
#include "backends/qt/dbus_script_interface.h"
#include "backends/qt/desktop_notifications.h"
#include "backends/qt/launcher_entry.h"
#include "backends/qt/linux_programs.h"
#include "backends/qt/local_instances.h"
#include "backends/qt/logind_shutdown.h"
#include "backends/qt/message_box.h"
#include "backends/qt/nm_dial_up.h"
#include "backends/qt/peer_factory.h"
#include "backends/qt/posix_standard_output.h"
#include "backends/qt/pulse_sound.h"
#include "backends/qt/qt_tray.h"
#include "backends/qt/qt_window_manager.h"
#include "backends/qt/quit_requests.h"
#include "backends/qt/solid_wake_timer.h"
#include "backends/qt/timerfd_timer_service.h"
#include "backends/qt/ui_thread_calls.h"
#include "backends/qt/wall_clock_watch.h"
#include "backends/qt/worker_threads.h"
#include "platform/platform.h"

class QEventLoop;

namespace qtbackend {

// Made after the QApplication, on its thread, and destroyed after the application's forms.
class QtPlatform : public platform::Clock,
                   public platform::Environment,
                   public platform::EventLoop {
 public:
  // The settings file where the program's own folder and the environment put it.
  QtPlatform();
  explicit QtPlatform(backends::SettingsLocation settings);
  platform::Platform& ports() { return ports_; }
  QtWindowManager& windows() { return windows_; }
  ui::PeerFactory& peers() { return peers_; }

  // platform::Clock
  platform::LocalTime localTime() override;
  std::uint32_t tickCount() override;
  std::int64_t uptimeMs() override { return BootTimeMs(); }
  std::int64_t steadyMs() override { return BootTimeMs(); }
  std::int64_t awakeMs() override { return MonotonicMs(); }
  void setWallClockChangedHandler(std::function<void()> handler) override;
  void sleepFor(std::uint32_t ms) override;
  // platform::Environment
  std::string executablePath() override;
  std::vector<std::string> arguments() override;
  std::string pathSeparators() override { return "/"; }
  std::string executableSuffix() override { return ""; }
  std::string systemName() override;
  std::string completionSound() override;
  std::vector<std::string> uiLanguages() override;
  platform::TimeFormats timeFormats() override;
  // platform::EventLoop
  int run() override;
  void quit() override;
  void setDisplayLostHandler(std::function<void()> handler) override;
  void runNested() override;
  void quitNested() override;
  void processMessages() override;

 private:
  // Outlives everything that posts to the user-interface thread.
  UiThreadCalls uiCalls_;
  TimerfdTimerService timers_;
  WallClockWatch wallClock_;
  QtWindowManager windows_;
  MessageBoxDialogs dialogs_{windows_, uiCalls_.queue()};
  QtThreads threads_{windows_, uiCalls_.queue()};
  PulseSound sound_;
  LinuxPrograms programs_;
  QtPeerFactory peers_{windows_};
  QtTray tray_{windows_};
  backends::FileSettings settings_;
  backends::DesktopAutostart autostart_{backends::AutostartFolder()};
  NmDialUp dialUp_;
  LogindShutdown shutdown_;
  PosixStandardOutput standardOutput_;
  // A quit asked by the session closes the main window, so the close sequence runs.
  QuitRequests quitRequests_;
  backends::PosixShell shell_;
  LocalInstances instances_;
  LauncherEntry taskbar_;
  DesktopNotifications notifications_;
  SolidWakeTimer wake_;
  DBusScriptInterface scripts_;
  platform::Platform ports_;
  // The loops that runNested() runs, the innermost last.
  std::vector<QEventLoop*> nested_;
};

}  // namespace qtbackend
