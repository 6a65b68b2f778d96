// SPDX-License-Identifier: MIT
// Which window the program opens, decided by the executable's own file name.
#pragma once

#include <string>

namespace app {

// The part of the path after the last of the separators.
std::string FileNameOf(const std::string& path, const std::string& separators);

// True when the file name, upper-cased in ASCII, is "HORALIX" followed by the platform's
// executable suffix: the time utility. Any other name opens the setup wizard.
bool IsMainRole(const std::string& exePath, const std::string& separators,
                const std::string& exeSuffix);

}  // namespace app
