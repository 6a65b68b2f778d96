// SPDX-License-Identifier: MIT
// The program entry shared by every backend.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "ui/application.h"

namespace app {

// Picks the role by the executable's name and creates its windows; returns the main one, or
// nothing when another copy runs on the same settings file and was handed the start.
ui::TForm* CreateRoleWindows(ui::TApplication& application);

// What the command line asks that needs neither a window nor another copy: the help, the
// version, or the error of a wrong line. Writes it and returns the exit status; nothing for
// any other command. A backend may call it before its toolkit starts, so that these answer
// where there is no display.
std::optional<int> AnswerAtOnce(const std::vector<std::string>& arguments,
                                platform::StandardOutput& out);

// The whole program: the role's windows, then the message loop until the main window closes.
int RunProgram(platform::Platform& platform, ui::PeerFactory& peers);

}  // namespace app
