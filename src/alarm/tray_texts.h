// SPDX-License-Identifier: MIT
// The tray icon's texts, the same in every interface language.
#pragma once

namespace alarmclock {

struct TrayTexts {
  // Put before the alarm's time in the icon's tip, with no blank after the colon.
  const char* tipPrefix = "Alarm time:";
};

inline constexpr TrayTexts kTrayTexts{};

}  // namespace alarmclock
