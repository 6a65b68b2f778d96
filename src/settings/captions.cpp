// SPDX-License-Identifier: MIT
#include "settings/captions.h"

namespace captions {

const std::array<Step, kStepCount> kCaptionTable = {{
    {"AppTitleText", "Horalix", "Хораликс"},
    {"MainCaptionText", "Horalix", "Хораликс"},
    {kApplicationTitle, nullptr, nullptr},
    {kWindowCaption, nullptr, nullptr},
    {"TimeLeftSuffix", " - Time Left", " - Осталось"},
    {"optionsbtn", "Options!", "Опции"},
    {"secondstartbtn", ">>", ">>"},
    {"timerstartbtn", ">>", ">>"},
    {"alarmstartbtn", ">>", ">>"},
    {"timercustchk", "Enter:", "Ввести:"},
    {"timerstandchk", "Choose:", "Выбрать:"},
    {"helppage", "&Horalix", "Хораликс"},
    {"optionspage", "&Settings", "Опции"},
    {"eventspage", "&Events", "События"},
    {"events1chk", "Show messagebox:", "Показать сообщение:"},
    {"events2chk", "Play sound (dynamics)", "Проиграть звук"},
    {"events3chk", "Run application (exe or com):", "Запустить приложение:"},
    {"events4chk", "Hang up dial-up inet connection", "Разорвать диал-ап соединение"},
    {"events5chk", "Shutdown the computer", "Завершить работу компьютера"},
    {"events6chk", "Autoclose when finish", "Закрыть программу по окончанию"},
    {"events1rbt", "Beeeping:", "Бип-звук:"},
    {"events2rbt", "WAV-File path:", "Звуковой файл(WAV):"},
    {"events1gbx", "Sound options:", "Опции звука"},
    {"events2gbx", "System events:", "Системные события"},
    {"events1lbl", "times...", "раз..."},
    {"options1chk", "Show PB always on top", "ПБ поверх всех окон"},
    {"options2chk", "Show PB in top, left corner", "Отображать ПБ сверху, слева"},
    {"options3chk", "Show form header of PB", "Показывать заголовок формы ПБ"},
    {"options4chk", "Start immideatly when run", "Начинать немедленно при запуске"},
    {"options5chk", "Minimize Horalix on start up", "Минимизировать при запуске"},
    {"optionsviewgbx", "(P)rogress (B)ar view:", "Вид (П)рогресс (Б)ара"},
    {"timerevents1gbx", "Progress Bar width:", "Ширина Прогресс Бара:"},
    {"timerevents2gbx", "Transparency (>=Win2000 only!):", "Прозрачность ПБ (>=Win2000):"},
    {"optionsrestorebtn", "Default", "Вернуть"},
    {"optionslnglbl", "Language:", "Интерфейс:"},
    {"alarm2lbl", "Time:", "Время:"},
    {"UptimeLabelText", "Windows works for: ", "Windows работает: "},
    {"DaySuffix", " d ", " дн "},
    {"HourSuffix", " h ", " ч "},
    {"MinuteSuffix", " m ", " м "},
    {"SecondSuffix", " s ", " с "},
    {"alarm1chk", "Switch on Alarm Priority", "Включить Alarm Приоритет"},
    {"about3btn", "About Horalix...", "О программе Хораликс..."},
    {"p3langgbx", "Choose interface language", "Выбор языка интерфейса"},
    {"p3chk1gbx", "Programm parameter", "Параметр программы"},
    {"p3btn1gbx", "Default options", "По умолчанию"},
    {"p3langlbl",
     "Hint: English and russian (русский) languages are included in standard compilation",
     "Подсказка: В стандартную сборку программы входят русский и английский (english) языки"},
    {"p3chk1lbl", "Hint: If checked programm automatically minimizes at start up",
     "Подсказка: Если данный флажок отмечен, то программа будет минимизироваться при запуске"},
    {"p3btn1lbl", "Hint: This button makes default programm options",
     "Подсказка: Возвращает базовые настройки программы"},
    {"p3pblbl", "Hint: Here you can tune timer`s progress bar view",
     "Подсказка: Здесь можно настроить внешний вид полосы прогресса таймера"},
}};

const std::array<Step, 2> kWindowLimitTexts = {{
    {"PlacementHint",
     "The Wayland desktop places every window itself, so the bar cannot be moved to the "
     "corner or kept above other windows.",
     "Рабочий стол Wayland сам размещает все окна, поэтому полосу нельзя поставить в угол "
     "или держать поверх других окон."},
    {"TranslucencyHint", "The bar cannot be made see-through on this Wayland desktop.",
     "На этом рабочем столе Wayland полосу нельзя сделать прозрачной."},
}};

const std::array<Step, 3> kOtherSystemCaptions = {{
    {"events3chk", "Run application:", "Запустить приложение:"},
    {"timerevents2gbx", "Transparency:", "Прозрачность ПБ:"},
    {"UptimeLabelText", "{system} works for: ", "{system} работает: "},
}};

}  // namespace captions
