// SPDX-License-Identifier: MIT
// Everything a backend provides, handed to the application at start.
#pragma once

#include "platform/autostart.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/dialup.h"
#include "platform/environment.h"
#include "platform/event_loop.h"
#include "platform/instances.h"
#include "platform/notifications.h"
#include "platform/programs.h"
#include "platform/script_interface.h"
#include "platform/settings_file.h"
#include "platform/shell.h"
#include "platform/shutdown.h"
#include "platform/sound.h"
#include "platform/taskbar.h"
#include "platform/threads.h"
#include "platform/timers.h"
#include "platform/tray.h"
#include "platform/wake.h"
#include "platform/window_manager.h"

namespace platform {

// Every port is called on the user-interface thread only, unless it says otherwise.
struct Platform {
  Clock& clock;
  TimerService& timers;
  Dialogs& dialogs;
  WindowManager& windows;
  Environment& environment;
  EventLoop& loop;
  Threads& threads;
  Sound& sound;
  Programs& programs;
  SettingsFile& settingsFile;
  Autostart& autostart;
  Tray& tray;
  DialUp& dialUp;
  Shutdown& shutdown;
  StandardOutput& standardOutput;
  Shell& shell;
  Instances& instances;
  TaskbarProgress& taskbar;
  Notifications& notifications;
  WakeTimer& wake;
  ScriptInterface& scripts;
};

}  // namespace platform
