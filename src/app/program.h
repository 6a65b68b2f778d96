// SPDX-License-Identifier: MIT
// The program entry shared by every backend.
#pragma once

#include <cstdint>
#include <functional>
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

// Hands the command line to the copy that runs already, which `instances` has found, and writes
// its answer: what RunProgram does when it finds that copy, without a window or a toolkit of
// this process. With --watch, `sleepFor` waits between the questions. Returns the exit status.
int HandOverCommand(const std::vector<std::string>& arguments, platform::Instances& instances,
                    platform::StandardOutput& out,
                    const std::function<void(std::uint32_t)>& sleepFor);

// The whole program: the role's windows, then the message loop until the main window closes.
int RunProgram(platform::Platform& platform, ui::PeerFactory& peers);

}  // namespace app
