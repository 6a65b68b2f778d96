// SPDX-License-Identifier: MIT
// The name that the running copy of the program for one settings file is known by.
#pragma once

#include <string>

namespace backends {

// 16 hexadecimal digits made from the settings file's path (64-bit FNV-1a): the same path
// always gives the same name, and the name holds no character a file or object name could
// not. `foldCase` makes paths that differ only in ASCII case one (file systems that ignore
// case).
std::string InstanceKey(const std::string& settingsPath, bool foldCase);

}  // namespace backends
