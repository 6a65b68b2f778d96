// SPDX-License-Identifier: MIT
// The command line without the options that Qt's application takes for itself.
#pragma once

#include <string>
#include <vector>

namespace qtbackend {

// The arguments after the program's name, less Qt's own options (-platform NAME, -display
// NAME, -style=NAME, -reverse, ...) with their values, as the application would leave them.
std::vector<std::string> WithoutToolkitOptions(int argc, char** argv);

}  // namespace qtbackend
