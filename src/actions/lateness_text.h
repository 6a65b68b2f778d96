// SPDX-License-Identifier: MIT
// The line that tells how late an end came: the message box and the notification add it.
#pragma once

#include <string>

#include "settings/languages/language.h"
#include "time/lateness.h"

namespace actions {

// "Ended 3 min late." (with ": the computer was asleep" before the full stop when the machine
// slept), the lateness rounded to whole seconds, minutes or hours; empty for an end on time.
std::string LatenessLine(const settings::Language& texts, const timemodel::Lateness& lateness);

}  // namespace actions
