// SPDX-License-Identifier: MIT
// The user's time format, read from the Windows locale.
#pragma once

#include <string>

#include "platform/environment.h"

namespace win32backend {

// Converts a Windows time picture ("HH:mm:ss", "h:mm:ss tt") to the picture notation of the
// widget layer ("hh:nn:ss", "h:nn:ss ampm"). Quoted literal text stays quoted; a 12-hour
// clock without a time marker gets the marker at the end.
std::string PictureFromWindowsTimeFormat(const std::string& format);

// The long time format, the AM/PM strings and the time separator of the user's locale.
platform::TimeFormats LocaleTimeFormats();

}  // namespace win32backend
