// SPDX-License-Identifier: MIT
// The display path of a Linux desktop session: through XWayland in a Wayland session that has
// it, so windows keep their places, their stacking and their opacity.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qtbackend {

// Reads an environment variable; nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The Qt platform plugin to ask for before the application starts, or nothing to leave Qt's
// own choice. In a Wayland session where XWayland runs (DISPLAY is set beside
// WAYLAND_DISPLAY), the answer is "xcb": a Wayland window cannot choose its place or stay
// above others, and the bar window needs both. The user's own choice always wins: a set
// QT_QPA_PLATFORM or a -platform argument.
std::optional<std::string> ChooseDisplayPlatform(const EnvironmentLookup& environment,
                                                 const std::vector<std::string>& arguments);

// Applies that choice to this process's environment, where Qt reads it as the application
// starts. True when it set QT_QPA_PLATFORM: ForgetDisplayPath() then takes it away again once
// the application runs, so the programs that Horalix starts make their own choice.
bool ChooseDisplayPath(int argc, char** argv);
void ForgetDisplayPath();

}  // namespace qtbackend
