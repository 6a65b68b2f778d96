// SPDX-License-Identifier: MIT
#include "settings/languages/language.h"

namespace settings {

// The page captions carry no accelerator, unlike the English ones.
constinit const Language kRussian = {
    .name = "Русский",
    .captions =
        {
            .AppTitleText = "Хораликс",
            .MainCaptionText = "Хораликс",
            .TimeLeftSuffix = " - Осталось",
            .optionsbtn = "Опции",
            .secondstartbtn = ">>",
            .timerstartbtn = ">>",
            .alarmstartbtn = ">>",
            .timercustchk = "Ввести:",
            .timerstandchk = "Выбрать:",
            .helppage = "Хораликс",
            .optionspage = "Опции",
            .eventspage = "События",
            .events1chk = "Показать сообщение:",
            .events2chk = "Проиграть звук",
            .events3chk = "Запустить приложение:",
            .events4chk = "Разорвать диал-ап соединение",
            .events5chk = "Завершить работу компьютера",
            .events6chk = "Закрыть программу по окончанию",
            .events1rbt = "Бип-звук:",
            .events2rbt = "Звуковой файл(WAV):",
            .events1gbx = "Опции звука",
            .events2gbx = "Системные события",
            .events1lbl = "раз...",
            .options1chk = "ПБ поверх всех окон",
            .options2chk = "Отображать ПБ сверху, слева",
            .options3chk = "Показывать заголовок формы ПБ",
            .options4chk = "Начинать немедленно при запуске",
            .options5chk = "Минимизировать при запуске",
            .optionsviewgbx = "Вид (П)рогресс (Б)ара",
            .timerevents1gbx = "Ширина Прогресс Бара:",
            .timerevents2gbx = "Прозрачность ПБ (>=Win2000):",
            .optionsrestorebtn = "Вернуть",
            .optionslnglbl = "Интерфейс:",
            .alarm2lbl = "Время:",
            .UptimeLabelText = "Windows работает: ",
            .DaySuffix = " дн ",
            .HourSuffix = " ч ",
            .MinuteSuffix = " м ",
            .SecondSuffix = " с ",
            .alarm1chk = "Включить Alarm Приоритет",
            .about3btn = "О программе Хораликс...",
            .p3langgbx = "Выбор языка интерфейса",
            .p3chk1gbx = "Параметр программы",
            .p3btn1gbx = "По умолчанию",
            .p3langlbl = "Подсказка: В стандартную сборку программы входят русский и английский "
                         "(english) языки",
            .p3chk1lbl =
                "Подсказка: Если данный флажок отмечен, то программа будет минимизироваться "
                "при запуске",
            .p3btn1lbl = "Подсказка: Возвращает базовые настройки программы",
            .p3pblbl = "Подсказка: Здесь можно настроить внешний вид полосы прогресса таймера",
            .alertspage = "Сигнал",
            .alerts1chk = "Показывать уведомление",
            .alerts2chk = "Повторять звук до закрытия",
        },
    .otherSystem =
        {
            .events3chk = "Запустить приложение:",
            .timerevents2gbx = "Прозрачность ПБ:",
            .UptimeLabelText = "{system} работает: ",
        },
    .PlacementHint =
        "Рабочий стол Wayland сам размещает все окна, поэтому полосу нельзя поставить в угол "
        "или держать поверх других окон.",
    .TranslucencyHint = "На этом рабочем столе Wayland полосу нельзя сделать прозрачной.",
    .barCaption = "В процессе...",
    .PausedSuffix = " - Пауза",
    .pausedBarHint = "Пауза: щёлкните по полосе или нажмите Пробел, чтобы продолжить",
    .runningBarHint = "Щёлкните по полосе или нажмите Пробел, чтобы поставить на паузу",
    .barTimeLeft = "Осталось {left}, конец в {end}",
    .barTimeLeftPaused = "Осталось {left}",
    .ringsAt = "Зазвонит в {time}: нажмите, чтобы отменить будильник",
    .endedLate = "Завершено с опозданием на {late}.",
    .endedLateAsleep = "Завершено с опозданием на {late}: компьютер спал.",
    .secondsShort = "с",
    .minutesShort = "мин",
    .hoursShort = "ч",
    .noSoundLine = "Звук не удалось воспроизвести: не найдено устройство вывода звука.",
    .countdownEndedTitle = "Отсчёт завершён",
    .alarmEndedTitle = "Будильник",
    .dismissAction = "Закрыть",
    .restartAction = "Запустить снова",
    .cannotWake =
        "Будильник не может вывести компьютер из спящего режима: чтобы он прозвенел "
        "вовремя, не давайте компьютеру уснуть до {time}.",
    .notADuration =
        "'{text}' — не длительность: введите, например, 90 с, 25 мин, 1 ч 30 мин или 1:30:00",
    .durationTooShort = "'{text}' — слишком мало: отсчёт длится не меньше 1 секунды",
    .durationTooLong = "'{text}' — слишком долго: отсчёт длится не больше {max}",
    .alarmPriorityHelp =
        {
            .caption = "Помощь: Будильник",
            .text = "Справка по !Alarm-Приоритет!\r\n"
                    "\r\n"
                    "Данная функция является специальным параметром\r\n"
                    "будильника. Если флажок отмечен, то при запуске\r\n"
                    "будильника все остальные функции станут недоступны\r\n"
                    "на время его работы, а программа минимизируется\r\n"
                    "в System Tray",
        },
    .stopWatchHelp =
        {
            .caption = "Помощь: Секундомер",
            .text = "Секундомер\r\n"
                    "1. Для начала отсчета времени нажмите >>\r\n"
                    "2. В полях ввода появятся символы <O>\r\n"
                    "3. Нажмите X когда необхадимо остановить отсчет\r\n"
                    "4. В полях ввода появится промежуток времени\r\n"
                    "\r\n"
                    "Формат промежутка: ЧАСЫ:МИНУТЫ:СЕКУНДЫ:МИЛЛИСЕКУНДЫ",
        },
    .hoursName = "Часы",
    .minutesName = "Минуты",
    .secondsName = "Секунды",
    .millisecondsName = "Миллисекунды",
    .amPmName = "До или после полудня",
    .modeListName = "Режим",
    .modeListTip = "Ctrl+1 таймер, Ctrl+2 будильник, Ctrl+3 секундомер; Ctrl+M — к этому списку",
    .optionsTip = "Показать или скрыть опции (Ctrl+O или F2; Escape скрывает)",
    .startName = "Старт",
    .stopName = "Стоп",
    .browseName = "Обзор...",
};

}  // namespace settings
