// The program entry shared by every backend.
#pragma once

#include "platform/platform.h"

namespace app {

// Picks the role by the executable's name, creates its windows and runs the message loop.
int RunProgram(platform::Platform& platform);

}  // namespace app
