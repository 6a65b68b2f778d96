// SPDX-License-Identifier: MIT
// The texts the stop-watch shows, in one place.
#pragma once

#include "settings/help_box.h"

namespace stopwatch {

struct Texts {
  // Shown in the four fields while a measurement runs.
  const char* runningMark = "<O>";
  // The help box by language index.
  settings::HelpBoxes help = {{
      {"Help: Stop-Watch",
       "The Stop-Watch\r\n"
       "1. Press >> to start.\r\n"
       "2. <O> symbols will appear in textedites\r\n"
       "3. Press X when you need to stop counting\r\n"
       "4. You will see a result in textedites\r\n"
       "\r\n"
       "5. Format: HOURS:MINUTES:SECONDS:MILLISECONDS"},
      {"Помощь: Секундомер",
       "Секундомер\r\n"
       "1. Для начала отсчета времени нажмите >>\r\n"
       "2. В полях ввода появятся символы <O>\r\n"
       "3. Нажмите X когда необхадимо остановить отсчет\r\n"
       "4. В полях ввода появится промежуток времени\r\n"
       "\r\n"
       "Формат промежутка: ЧАСЫ:МИНУТЫ:СЕКУНДЫ:МИЛЛИСЕКУНДЫ"},
  }};
};

inline constexpr Texts kTexts{};

}  // namespace stopwatch
