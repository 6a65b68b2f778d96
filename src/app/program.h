// SPDX-License-Identifier: MIT
// The program entry shared by every backend.
#pragma once

#include "platform/platform.h"
#include "ui/application.h"

namespace app {

// Picks the role by the executable's name and creates its windows; returns the main one, or
// nothing when another copy runs on the same settings file and was handed the start.
ui::TForm* CreateRoleWindows(ui::TApplication& application);

// The whole program: the role's windows, then the message loop until the main window closes.
int RunProgram(platform::Platform& platform, ui::PeerFactory& peers);

}  // namespace app
