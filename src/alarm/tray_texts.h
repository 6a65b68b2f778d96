// SPDX-License-Identifier: MIT
// The texts of the tray icon and of the alarm priority's help box, in one place.
#pragma once

#include "settings/help_box.h"

namespace alarmclock {

struct TrayTexts {
  // Put before the alarm's time in the icon's tip, with no blank after the colon.
  const char* tipPrefix = "Alarm time:";
  // The help box of the alarm priority, by language index.
  settings::HelpBoxes help = {{
      {"Help: Alarmclock",
       "!Alarm-Priority! Help Topic\r\n"
       "\r\n"
       "This function is a special function of alarmclock.\r\n"
       "When checkbox checked, programm minimizes to SysTray\r\n"
       "and other functions not avaliable during the period\r\n"
       "of alarmclock working"},
      {"Помощь: Будильник",
       "Справка по !Alarm-Приоритет!\r\n"
       "\r\n"
       "Данная функция является специальным параметром\r\n"
       "будильника. Если флажок отмечен, то при запуске\r\n"
       "будильника все остальные функции станут недоступны\r\n"
       "на время его работы, а программа минимизируется\r\n"
       "в System Tray"},
  }};
};

inline constexpr TrayTexts kTrayTexts{};

}  // namespace alarmclock
