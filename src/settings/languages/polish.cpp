// SPDX-License-Identifier: MIT
#include "settings/languages/language.h"

namespace settings {

// Holds the Polish texts of the Language table; kLanguages offers it at index 7, and the settings
// file remembers the choice by that index. secondsShort, minutesShort and hoursShort ("godz."
// here) are the units the header pairs with the lateness in {late}. startName, stopName and
// browseName give a screen reader words for buttons whose own captions are only ">>", "X" or
// "...". The header's extern declaration keeps this const table linkable from the list. Any Text
// that is omitted, empty or out of the declared field order makes the build fail.
constinit const Language kPolish = {
    .name = "Polski",
    .captions =
        {
            .AppTitleText = "Horalix",
            .MainCaptionText = "Horalix",
            .TimeLeftSuffix = " - Pozostało",
            .optionsbtn = "Opcje",
            .secondstartbtn = ">>",
            .timerstartbtn = ">>",
            .alarmstartbtn = ">>",
            .timercustchk = "Wpisz:",
            .timerstandchk = "Wybierz:",
            .helppage = "&Horalix",
            .optionspage = "&Opcje",
            .eventspage = "&Akcje",
            .events1chk = "Pokaż komunikat:",
            .events2chk = "Odtwórz dźwięk",
            .events3chk = "Uruchom program (exe lub com):",
            .events4chk = "Rozłącz połączenie modemowe",
            .events5chk = "Wyłącz komputer",
            .events6chk = "Zamknij Horalix po zakończeniu",
            .events1rbt = "Sygnał:",
            .events2rbt = "Ścieżka pliku WAV:",
            .events1gbx = "Opcje dźwięku:",
            .events2gbx = "Zdarzenia systemowe:",
            .events1lbl = "razy...",
            .options1chk = "Pasek zawsze na wierzchu",
            .options2chk = "Pasek w lewym górnym rogu",
            .options3chk = "Pokaż tytuł okna paska",
            .options4chk = "Startuj od razu po otwarciu",
            .options5chk = "Minimalizuj przy starcie",
            .optionsviewgbx = "Pasek postępu:",
            .timerevents1gbx = "Szerokość paska:",
            .timerevents2gbx = "Przezroczystość (>=Win2000):",
            .optionsrestorebtn = "Przywróć",
            .optionslnglbl = "Język:",
            .alarm2lbl = "Czas:",
            .UptimeLabelText = "Windows działa od: ",
            .DaySuffix = " d ",
            .HourSuffix = " h ",
            .MinuteSuffix = " m ",
            .SecondSuffix = " s ",
            .alarm1chk = "Włącz priorytet budzika",
            .about3btn = "O programie Horalix...",
            .p3langgbx = "Język interfejsu",
            .p3chk1gbx = "Parametr programu",
            .p3btn1gbx = "Ustawienia domyślne",
            .p3langlbl = "Wskazówka: Horalix mówi w dziesięciu językach; wybierz tu swój",
            .p3chk1lbl = "Wskazówka: gdy pole jest zaznaczone, program startuje zminimalizowany",
            .p3btn1lbl = "Wskazówka: ten przycisk przywraca domyślne ustawienia programu",
            .p3pblbl = "Wskazówka: tutaj możesz dostosować wygląd paska postępu",
            .alertspage = "&Sygnał",
            .alerts1chk = "Pokaż powiadomienie",
            .alerts2chk = "Powtarzaj dźwięk do zamknięcia",
        },
    .otherSystem =
        {
            .events3chk = "Uruchom program:",
            .timerevents2gbx = "Przezroczystość:",
            .UptimeLabelText = "{system} działa od: ",
        },
    .PlacementHint =
        "Pulpit Wayland sam rozmieszcza wszystkie okna, więc pasek nie może zostać przeniesiony "
        "do rogu ani utrzymany nad innymi oknami.",
    .TranslucencyHint = "Na tym pulpicie Wayland pasek nie może być przezroczysty.",
    .barCaption = "W toku...",
    .PausedSuffix = " - Pauza",
    .pausedBarHint = "Pauza: kliknij pasek lub naciśnij Spację, aby kontynuować",
    .runningBarHint = "Kliknij pasek lub naciśnij Spację, aby wstrzymać",
    .barTimeLeft = "Pozostało {left}, koniec o {end}",
    .barTimeLeftPaused = "Pozostało {left}",
    .ringsAt = "Zadzwoni o {time}: kliknij, aby anulować budzik",
    .endedLate = "Zakończono z opóźnieniem {late}.",
    .endedLateAsleep = "Zakończono z opóźnieniem {late}: komputer był uśpiony.",
    .secondsShort = "s",
    .minutesShort = "min",
    .hoursShort = "godz.",
    .noSoundLine = "Nie udało się odtworzyć dźwięku: nie znaleziono wyjścia audio.",
    .countdownEndedTitle = "Odliczanie zakończone",
    .alarmEndedTitle = "Budzik",
    .dismissAction = "Zamknij",
    .restartAction = "Uruchom ponownie",
    .cannotWake =
        "Tego komputera nie można wybudzić z uśpienia dla budzika: nie usypiaj go do {time}, "
        "aby budzik zadzwonił na czas.",
    .notADuration =
        "'{text}' to nie czas trwania: wpisz np. 90 s, 25 min, 1 godz 30 min lub 1:30:00",
    .durationTooShort = "'{text}' to za mało: odliczanie trwa co najmniej 1 sekundę",
    .durationTooLong = "'{text}' to za długo: odliczanie trwa najwyżej {max}",
    .alarmPriorityHelp =
        {
            .caption = "Pomoc: Budzik",
            .text = "Pomoc: !Priorytet budzika!\r\n"
                    "\r\n"
                    "To specjalna funkcja budzika.\r\n"
                    "Gdy pole jest zaznaczone, program minimalizuje się\r\n"
                    "do zasobnika systemowego, a inne funkcje są\r\n"
                    "niedostępne przez cały czas działania budzika",
        },
    .stopWatchHelp =
        {
            .caption = "Pomoc: Stoper",
            .text = "Stoper\r\n"
                    "1. Naciśnij >>, aby zacząć.\r\n"
                    "2. W polach pojawią się symbole <O>\r\n"
                    "3. Naciśnij X, gdy chcesz zatrzymać pomiar\r\n"
                    "4. Wynik zobaczysz w polach\r\n"
                    "\r\n"
                    "5. Format: GODZINY:MINUTY:SEKUNDY:MILISEKUNDY",
        },
    .hoursName = "Godziny",
    .minutesName = "Minuty",
    .secondsName = "Sekundy",
    .millisecondsName = "Milisekundy",
    .amPmName = "Przed lub po południu",
    .modeListName = "Tryb",
    .modeListTip =
        "Ctrl+1 odliczanie, Ctrl+2 budzik, Ctrl+3 stoper; Ctrl+M przechodzi do tej listy",
    .optionsTip = "Pokaż lub ukryj opcje (Ctrl+O lub F2; Escape je ukrywa)",
    .startName = "Start",
    .stopName = "Stop",
    .browseName = "Przeglądaj...",
};

}  // namespace settings
