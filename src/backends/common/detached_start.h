// SPDX-License-Identifier: MIT
// Starting a program that outlives the one that starts it.
#pragma once

#include <string>
#include <vector>

namespace backends {

// Starts the program of the words' first word with the others as its arguments, in a session
// of its own and reparented away from us, so it is nobody's child here, never lingers as a
// zombie and outlives the program. With `searchPath` a first word without a slash is looked up
// in PATH, as a shell would; otherwise it is a path. Returns once the program is on its way
// (whether it could be started is not known here).
void StartDetached(const std::vector<std::string>& words, bool searchPath);

}  // namespace backends
