// SPDX-License-Identifier: MIT
// The texts the stop-watch shows, in one place.
#pragma once

#include <array>

namespace stopwatch {

// A help box: its caption and its lines; an empty line leaves a blank line in the box.
struct HelpText {
  const char* caption;
  std::array<const char*, 7> lines;
};

struct Texts {
  // Shown in the four fields while a measurement runs.
  const char* runningMark = "<O>";
  // The help box by language index.
  std::array<HelpText, 2> help = {{
      {"Help: Stop-Watch",
       {"The Stop-Watch", "1. Press >> to start.", "2. <O> symbols will appear in textedites",
        "3. Press X when you need to stop counting", "4. You will see a result in textedites", "",
        "5. Format: HOURS:MINUTES:SECONDS:MILLISECONDS"}},
      {"Помощь: Секундомер",
       {"Секундомер", "1. Для начала отсчета времени нажмите >>",
        "2. В полях ввода появятся символы <O>", "3. Нажмите X когда необхадимо остановить отсчет",
        "4. В полях ввода появится промежуток времени", "",
        "Формат промежутка: ЧАСЫ:МИНУТЫ:СЕКУНДЫ:МИЛЛИСЕКУНДЫ"}},
  }};
};

inline constexpr Texts kTexts{};

}  // namespace stopwatch
