// SPDX-License-Identifier: MIT
// Sounds of the desktop's sound theme, found as the freedesktop sound theme lays them out.
#pragma once

#include <string>

namespace backends {

// The file of the freedesktop theme's stereo sound `name` ("complete") in the first data
// folder that has it: $XDG_DATA_HOME (~/.local/share by default), then each folder of
// $XDG_DATA_DIRS (/usr/local/share:/usr/share by default). Empty when none has it.
std::string ThemeSoundFile(const std::string& name);

}  // namespace backends
