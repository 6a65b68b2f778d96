// SPDX-License-Identifier: MIT
#include "settings/languages/language.h"

namespace settings {

// The product's name is written in Cyrillic, and the page captions carry no accelerator: a
// Cyrillic letter is reached only with a Cyrillic keyboard layout.
constinit const Language kUkrainian = {
    .name = "Українська",
    .captions =
        {
            .AppTitleText = "Хораликс",
            .MainCaptionText = "Хораликс",
            .TimeLeftSuffix = " - Залишилось",
            .optionsbtn = "Опції",
            .secondstartbtn = ">>",
            .timerstartbtn = ">>",
            .alarmstartbtn = ">>",
            .timercustchk = "Ввести:",
            .timerstandchk = "Вибрати:",
            .helppage = "Хораликс",
            .optionspage = "Опції",
            .eventspage = "Події",
            .events1chk = "Показати повідомлення:",
            .events2chk = "Відтворити звук",
            .events3chk = "Запустити програму (exe, com):",
            .events4chk = "Розірвати модемне з’єднання",
            .events5chk = "Вимкнути комп’ютер",
            .events6chk = "Закрити програму наприкінці",
            .events1rbt = "Біп-звук:",
            .events2rbt = "Звуковий файл (WAV):",
            .events1gbx = "Параметри звуку",
            .events2gbx = "Системні події",
            .events1lbl = "разів...",
            .options1chk = "Смуга поверх усіх вікон",
            .options2chk = "Смуга вгорі ліворуч",
            .options3chk = "Показувати заголовок смуги",
            .options4chk = "Починати одразу після запуску",
            .options5chk = "Згортати під час запуску",
            .optionsviewgbx = "Вигляд смуги прогресу",
            .timerevents1gbx = "Ширина смуги прогресу:",
            .timerevents2gbx = "Прозорість смуги (>=Win2000):",
            .optionsrestorebtn = "Відновити",
            .optionslnglbl = "Мова:",
            .alarm2lbl = "Час:",
            .UptimeLabelText = "Windows працює: ",
            .DaySuffix = " дн ",
            .HourSuffix = " год ",
            .MinuteSuffix = " хв ",
            .SecondSuffix = " с ",
            .alarm1chk = "Пріоритет будильника",
            .about3btn = "Про програму Хораликс...",
            .p3langgbx = "Вибір мови інтерфейсу",
            .p3chk1gbx = "Параметр програми",
            .p3btn1gbx = "За замовчуванням",
            .p3langlbl = "Підказка: Хораликс розмовляє десятьма мовами; виберіть тут свою",
            .p3chk1lbl = "Підказка: якщо прапорець позначено, програма згортатиметься під час "
                         "запуску",
            .p3btn1lbl = "Підказка: повертає базові налаштування програми",
            .p3pblbl = "Підказка: тут можна налаштувати вигляд смуги прогресу таймера",
            .alertspage = "Сигнал",
            .alerts1chk = "Показувати сповіщення",
            .alerts2chk = "Повторювати звук до закриття",
        },
    .otherSystem =
        {
            .events3chk = "Запустити програму:",
            .timerevents2gbx = "Прозорість смуги:",
            .UptimeLabelText = "{system} працює: ",
        },
    .PlacementHint =
        "Робочий стіл Wayland сам розміщує всі вікна, тому смугу не можна поставити в кут або "
        "тримати поверх інших вікон.",
    .TranslucencyHint = "На цьому робочому столі Wayland смугу не можна зробити прозорою.",
    .barCaption = "Триває...",
    .PausedSuffix = " - Пауза",
    .pausedBarHint = "Пауза: клацніть смугу або натисніть Пробіл, щоб продовжити",
    .runningBarHint = "Клацніть смугу або натисніть Пробіл, щоб поставити на паузу",
    .barTimeLeft = "Залишилось {left}, кінець о {end}",
    .barTimeLeftPaused = "Залишилось {left}",
    .ringsAt = "Задзвонить о {time}: натисніть, щоб скасувати будильник",
    .endedLate = "Завершено із запізненням на {late}.",
    .endedLateAsleep = "Завершено із запізненням на {late}: комп’ютер спав.",
    .secondsShort = "с",
    .minutesShort = "хв",
    .hoursShort = "год",
    .noSoundLine = "Не вдалося відтворити звук: не знайдено пристрою виведення звуку.",
    .countdownEndedTitle = "Відлік завершено",
    .alarmEndedTitle = "Будильник",
    .dismissAction = "Закрити",
    .restartAction = "Запустити знову",
    .cannotWake =
        "Будильник не може вивести комп’ютер зі сну: щоб він задзвонив вчасно, не давайте "
        "комп’ютеру заснути до {time}.",
    .notADuration =
        "'{text}' — не тривалість: введіть, наприклад, 90 с, 25 хв, 1 година 30 хв або 1:30:00",
    .durationTooShort = "'{text}' — замало: відлік триває щонайменше 1 секунду",
    .durationTooLong = "'{text}' — задовго: відлік триває щонайбільше {max}",
    .alarmPriorityHelp =
        {
            .caption = "Допомога: Будильник",
            .text = "Довідка: !Пріоритет будильника!\r\n"
                    "\r\n"
                    "Ця функція є спеціальним параметром\r\n"
                    "будильника. Якщо прапорець позначено, то після\r\n"
                    "запуску будильника всі інші функції стануть\r\n"
                    "недоступні на час його роботи, а програма\r\n"
                    "згорнеться в системний трей",
        },
    .stopWatchHelp =
        {
            .caption = "Допомога: Секундомір",
            .text = "Секундомір\r\n"
                    "1. Щоб почати відлік часу, натисніть >>\r\n"
                    "2. У полях з’являться символи <O>\r\n"
                    "3. Натисніть X, коли треба зупинити відлік\r\n"
                    "4. У полях з’явиться проміжок часу\r\n"
                    "\r\n"
                    "Формат проміжку: ГОДИНИ:ХВИЛИНИ:СЕКУНДИ:МІЛІСЕКУНДИ",
        },
    .hoursName = "Години",
    .minutesName = "Хвилини",
    .secondsName = "Секунди",
    .millisecondsName = "Мілісекунди",
    .amPmName = "До або після полудня",
    .modeListName = "Режим",
    .modeListTip = "Ctrl+1 таймер, Ctrl+2 будильник, Ctrl+3 секундомір; Ctrl+M — до цього списку",
    .optionsTip = "Показати або сховати опції (Ctrl+O або F2; Escape ховає)",
    .startName = "Старт",
    .stopName = "Стоп",
    .browseName = "Огляд...",
};

}  // namespace settings
