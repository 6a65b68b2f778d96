// SPDX-License-Identifier: MIT
// The user's interface languages on a POSIX system, from the locale's environment.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace backends {

// The languages messages should be in, most wanted first, as locale names ("de_DE.UTF-8",
// "pt_BR"): GNU's LANGUAGE list where the messages' locale is not the plain C one (as gettext
// reads it), then the first of LC_ALL, LC_MESSAGES and LANG that is set. `variable` gives an
// environment variable's value, or null. Empty for the C or POSIX locale.
std::vector<std::string> LocaleLanguages(const std::function<const char*(const char*)>& variable);

}  // namespace backends
