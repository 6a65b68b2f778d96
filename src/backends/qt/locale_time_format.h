// SPDX-License-Identifier: MIT
// The user's time format, read from the C library's locale data.
#pragma once

#include <string>

#include "platform/environment.h"

namespace qtbackend {

// Converts a strftime time format ("%H:%M:%S", "%I:%M:%S %p") to the picture notation of
// the widget layer ("hh:nn:ss", "hh:nn:ss ampm"). Time-zone fields are dropped with the
// blank before them; date fields have no place in a time of day and are dropped too.
// Literal text holding letters is quoted so that it cannot be read as a picture field.
std::string PictureFromStrftime(const std::string& format);

// The long time format and the AM/PM strings of the LC_TIME locale in the environment.
platform::TimeFormats LocaleTimeFormats();

}  // namespace qtbackend
