// SPDX-License-Identifier: MIT
#include "settings/languages/language.h"

namespace settings {

// English is the language that Texts() falls back on and that LanguageForLocales returns when
// nothing matches, so its table should fill every text. Designated initializers must follow
// Language's member order, and constinit requires every Text to be constant-initialized from these
// literals. The '&' in the page captions marks an accelerator, which Spoken strips for screen
// readers. WithSystemName fills the {system} placeholder. The other braces in texts such as
// barTimeLeft are named placeholders, so translations must keep those names unchanged.
constinit const Language kEnglish = {
    .name = "English",
    .captions =
        {
            .AppTitleText = "Horalix",
            .MainCaptionText = "Horalix",
            .TimeLeftSuffix = " - Time Left",
            .optionsbtn = "Options!",
            .secondstartbtn = ">>",
            .timerstartbtn = ">>",
            .alarmstartbtn = ">>",
            .timercustchk = "Enter:",
            .timerstandchk = "Choose:",
            .helppage = "&Horalix",
            .optionspage = "&Settings",
            .eventspage = "&Events",
            .events1chk = "Show messagebox:",
            .events2chk = "Play sound (dynamics)",
            .events3chk = "Run application (exe or com):",
            .events4chk = "Hang up dial-up inet connection",
            .events5chk = "Shutdown the computer",
            .events6chk = "Autoclose when finish",
            .events1rbt = "Beeeping:",
            .events2rbt = "WAV-File path:",
            .events1gbx = "Sound options:",
            .events2gbx = "System events:",
            .events1lbl = "times...",
            .options1chk = "Show PB always on top",
            .options2chk = "Show PB in top, left corner",
            .options3chk = "Show form header of PB",
            .options4chk = "Start immideatly when run",
            .options5chk = "Minimize Horalix on start up",
            .optionsviewgbx = "(P)rogress (B)ar view:",
            .timerevents1gbx = "Progress Bar width:",
            .timerevents2gbx = "Transparency (>=Win2000 only!):",
            .optionsrestorebtn = "Default",
            .optionslnglbl = "Language:",
            .alarm2lbl = "Time:",
            .UptimeLabelText = "Windows works for: ",
            .DaySuffix = " d ",
            .HourSuffix = " h ",
            .MinuteSuffix = " m ",
            .SecondSuffix = " s ",
            .alarm1chk = "Switch on Alarm Priority",
            .about3btn = "About Horalix...",
            .p3langgbx = "Choose interface language",
            .p3chk1gbx = "Programm parameter",
            .p3btn1gbx = "Default options",
            .p3langlbl = "Hint: English and russian (русский) languages are included in standard "
                         "compilation",
            .p3chk1lbl = "Hint: If checked programm automatically minimizes at start up",
            .p3btn1lbl = "Hint: This button makes default programm options",
            .p3pblbl = "Hint: Here you can tune timer`s progress bar view",
            .alertspage = "&Alerts",
            .alerts1chk = "Show a desktop notification",
            .alerts2chk = "Repeat until the message is dismissed",
        },
    .otherSystem =
        {
            .events3chk = "Run application:",
            .timerevents2gbx = "Transparency:",
            .UptimeLabelText = "{system} works for: ",
        },
    .PlacementHint =
        "The Wayland desktop places every window itself, so the bar cannot be moved to the "
        "corner or kept above other windows.",
    .TranslucencyHint = "The bar cannot be made see-through on this Wayland desktop.",
    .barCaption = "In progress...",
    .PausedSuffix = " - Paused",
    .pausedBarHint = "Paused: click the bar or press Space to go on",
    .runningBarHint = "Click the bar or press Space to pause",
    .barTimeLeft = "{left} left, ends at {end}",
    .barTimeLeftPaused = "{left} left",
    .ringsAt = "Rings at {time}: click to cancel the alarm",
    .endedLate = "Ended {late} late.",
    .endedLateAsleep = "Ended {late} late: the computer was asleep.",
    .secondsShort = "s",
    .minutesShort = "min",
    .hoursShort = "h",
    .noSoundLine = "No sound could be played: no sound output was found.",
    .countdownEndedTitle = "Countdown finished",
    .alarmEndedTitle = "Alarm",
    .dismissAction = "Dismiss",
    .restartAction = "Restart",
    .cannotWake =
        "This computer cannot be woken from sleep for the alarm: keep it awake until {time} for "
        "the alarm to ring on time.",
    .notADuration = "'{text}' is not a duration: use e.g. 90s, 25m, 1h30m or 1:30:00",
    .durationTooShort = "'{text}' is too short: a countdown lasts at least 1 second",
    .durationTooLong = "'{text}' is too long: a countdown lasts at most {max}",
    .alarmPriorityHelp =
        {
            .caption = "Help: Alarmclock",
            .text = "!Alarm-Priority! Help Topic\r\n"
                    "\r\n"
                    "This function is a special function of alarmclock.\r\n"
                    "When checkbox checked, programm minimizes to SysTray\r\n"
                    "and other functions not avaliable during the period\r\n"
                    "of alarmclock working",
        },
    .stopWatchHelp =
        {
            .caption = "Help: Stop-Watch",
            .text = "The Stop-Watch\r\n"
                    "1. Press >> to start.\r\n"
                    "2. <O> symbols will appear in textedites\r\n"
                    "3. Press X when you need to stop counting\r\n"
                    "4. You will see a result in textedites\r\n"
                    "\r\n"
                    "5. Format: HOURS:MINUTES:SECONDS:MILLISECONDS",
        },
    .hoursName = "Hours",
    .minutesName = "Minutes",
    .secondsName = "Seconds",
    .millisecondsName = "Milliseconds",
    .amPmName = "AM or PM",
    .modeListName = "Mode",
    .modeListTip =
        "Ctrl+1 countdown, Ctrl+2 alarm clock, Ctrl+3 stop-watch; Ctrl+M reaches this list",
    .optionsTip = "Show or hide the options (Ctrl+O or F2; Escape hides them)",
    .startName = "Start",
    .stopName = "Stop",
    .browseName = "Browse...",
};

}  // namespace settings
