// SPDX-License-Identifier: MIT
#include "settings/languages/language.h"

namespace settings {

// Holds the German texts of the Language table; kLanguages lists it at index 2, and the settings
// file stores that index, so its place in the list must not change. The otherSystem group replaces
// three captions where the system is not Windows: it uses the {system} placeholder instead of the
// Windows name and drops the program kinds and the Windows version. Each help text breaks its
// lines with CR LF, all but the last, and a bare CR LF gives a blank line in the box. Every Text
// is checked as it compiles, so a missing or empty string fails the build.
constinit const Language kGerman = {
    .name = "Deutsch",
    .captions =
        {
            .AppTitleText = "Horalix",
            .MainCaptionText = "Horalix",
            .TimeLeftSuffix = " - Restzeit",
            .optionsbtn = "Optionen",
            .secondstartbtn = ">>",
            .timerstartbtn = ">>",
            .alarmstartbtn = ">>",
            .timercustchk = "Eingabe:",
            .timerstandchk = "Auswahl:",
            .helppage = "&Horalix",
            .optionspage = "&Optionen",
            .eventspage = "&Aktionen",
            .events1chk = "Meldung anzeigen:",
            .events2chk = "Ton abspielen",
            .events3chk = "Programm starten (exe, com):",
            .events4chk = "DFÜ-Verbindung trennen",
            .events5chk = "Computer herunterfahren",
            .events6chk = "Am Ende Horalix beenden",
            .events1rbt = "Piepton:",
            .events2rbt = "Pfad der WAV-Datei:",
            .events1gbx = "Toneinstellungen:",
            .events2gbx = "Systemaktionen:",
            .events1lbl = "mal...",
            .options1chk = "Balken immer im Vordergrund",
            .options2chk = "Balken oben links zeigen",
            .options3chk = "Balken mit Titelleiste",
            .options4chk = "Beim Aufruf sofort starten",
            .options5chk = "Horalix minimiert starten",
            .optionsviewgbx = "Fortschrittsbalken:",
            .timerevents1gbx = "Breite des Balkens:",
            .timerevents2gbx = "Transparenz (nur ab Win2000!):",
            .optionsrestorebtn = "Zurücksetzen",
            .optionslnglbl = "Sprache:",
            .alarm2lbl = "Zeit:",
            .UptimeLabelText = "Windows läuft seit: ",
            .DaySuffix = " T ",
            .HourSuffix = " h ",
            .MinuteSuffix = " m ",
            .SecondSuffix = " s ",
            .alarm1chk = "Weckerpriorität einschalten",
            .about3btn = "Über Horalix...",
            .p3langgbx = "Sprache der Oberfläche",
            .p3chk1gbx = "Programmstart",
            .p3btn1gbx = "Standardeinstellungen",
            .p3langlbl = "Tipp: Horalix spricht zehn Sprachen; wählen Sie hier Ihre",
            .p3chk1lbl = "Tipp: Wenn angekreuzt, startet das Programm minimiert",
            .p3btn1lbl = "Tipp: Diese Schaltfläche stellt die Standardoptionen wieder her",
            .p3pblbl = "Tipp: Hier stellen Sie das Aussehen des Fortschrittsbalkens ein",
            .alertspage = "&Signal",
            .alerts1chk = "Desktop-Benachrichtigung zeigen",
            .alerts2chk = "Ton bis zum Schließen wiederholen",
        },
    .otherSystem =
        {
            .events3chk = "Programm starten:",
            .timerevents2gbx = "Transparenz:",
            .UptimeLabelText = "{system} läuft seit: ",
        },
    .PlacementHint =
        "Der Wayland-Desktop platziert jedes Fenster selbst, daher kann der Balken weder in die "
        "Ecke gerückt noch über anderen Fenstern gehalten werden.",
    .TranslucencyHint = "Auf diesem Wayland-Desktop kann der Balken nicht durchsichtig werden.",
    .barCaption = "Läuft...",
    .PausedSuffix = " - Pausiert",
    .pausedBarHint = "Pausiert: Balken anklicken oder Leertaste drücken, um fortzufahren",
    .runningBarHint = "Balken anklicken oder Leertaste drücken, um anzuhalten",
    .barTimeLeft = "Noch {left}, Ende um {end}",
    .barTimeLeftPaused = "Noch {left}",
    .ringsAt = "Klingelt um {time}: klicken, um den Wecker abzubrechen",
    .endedLate = "Mit {late} Verspätung beendet.",
    .endedLateAsleep = "Mit {late} Verspätung beendet: der Computer schlief.",
    .secondsShort = "s",
    .minutesShort = "min",
    .hoursShort = "Std.",
    .noSoundLine = "Es konnte kein Ton abgespielt werden: keine Tonausgabe gefunden.",
    .countdownEndedTitle = "Countdown abgelaufen",
    .alarmEndedTitle = "Wecker",
    .dismissAction = "Schließen",
    .restartAction = "Neu starten",
    .cannotWake =
        "Dieser Computer kann für den Wecker nicht aus dem Ruhezustand geweckt werden: lassen "
        "Sie ihn bis {time} wach, damit der Wecker pünktlich klingelt.",
    .notADuration =
        "'{text}' ist keine Dauer: geben Sie z. B. 90 s, 25 min, 1 Std 30 min oder 1:30:00 ein",
    .durationTooShort = "'{text}' ist zu kurz: ein Countdown dauert mindestens 1 Sekunde",
    .durationTooLong = "'{text}' ist zu lang: ein Countdown dauert höchstens {max}",
    .alarmPriorityHelp =
        {
            .caption = "Hilfe: Wecker",
            .text = "Hilfe zu !Weckerpriorität!\r\n"
                    "\r\n"
                    "Dies ist eine besondere Funktion des Weckers.\r\n"
                    "Ist sie angekreuzt, wird das Programm in den\r\n"
                    "Infobereich minimiert, und andere Funktionen sind\r\n"
                    "nicht verfügbar, solange der Wecker läuft",
        },
    .stopWatchHelp =
        {
            .caption = "Hilfe: Stoppuhr",
            .text = "Die Stoppuhr\r\n"
                    "1. Drücken Sie >>, um zu starten.\r\n"
                    "2. In den Feldern erscheinen die Zeichen <O>\r\n"
                    "3. Drücken Sie X, um die Zeitnahme zu beenden\r\n"
                    "4. Das Ergebnis steht dann in den Feldern\r\n"
                    "\r\n"
                    "5. Format: STUNDEN:MINUTEN:SEKUNDEN:MILLISEKUNDEN",
        },
    .hoursName = "Stunden",
    .minutesName = "Minuten",
    .secondsName = "Sekunden",
    .millisecondsName = "Millisekunden",
    .amPmName = "Vor- oder Nachmittag",
    .modeListName = "Modus",
    .modeListTip = "Strg+1 Countdown, Strg+2 Wecker, Strg+3 Stoppuhr; Strg+M führt zu dieser Liste",
    .optionsTip = "Optionen zeigen oder verbergen (Strg+O oder F2; Esc verbirgt sie)",
    .startName = "Starten",
    .stopName = "Stoppen",
    .browseName = "Durchsuchen...",
};

}  // namespace settings
