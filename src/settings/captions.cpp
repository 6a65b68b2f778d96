// SPDX-License-Identifier: MIT
#include "settings/captions.h"

namespace captions {

using settings::Captions;
using settings::OtherSystemCaptions;

// The steps run in this order, and the order matters. The first two steps fill
// strings_.AppTitleText and strings_.MainCaptionText. The two copy steps that follow read those
// strings, so moving the copy steps earlier would show the previous language's title. Targets
// listed in ApplyTable's unitStrings go into LanguageStrings instead of a control. Every other
// target is a component name on the main window, and a name with no control there is skipped. The
// table must hold exactly kStepCount entries.
const std::array<Step, kStepCount> kCaptionTable = {{
    {"AppTitleText", &Captions::AppTitleText},
    {"MainCaptionText", &Captions::MainCaptionText},
    {kApplicationTitle, nullptr},
    {kWindowCaption, nullptr},
    {"TimeLeftSuffix", &Captions::TimeLeftSuffix},
    {"optionsbtn", &Captions::optionsbtn},
    {"secondstartbtn", &Captions::secondstartbtn},
    {"timerstartbtn", &Captions::timerstartbtn},
    {"alarmstartbtn", &Captions::alarmstartbtn},
    {"timercustchk", &Captions::timercustchk},
    {"timerstandchk", &Captions::timerstandchk},
    {"helppage", &Captions::helppage},
    {"optionspage", &Captions::optionspage},
    {"eventspage", &Captions::eventspage},
    {"events1chk", &Captions::events1chk},
    {"events2chk", &Captions::events2chk},
    {"events3chk", &Captions::events3chk},
    {"events4chk", &Captions::events4chk},
    {"events5chk", &Captions::events5chk},
    {"events6chk", &Captions::events6chk},
    {"events1rbt", &Captions::events1rbt},
    {"events2rbt", &Captions::events2rbt},
    {"events1gbx", &Captions::events1gbx},
    {"events2gbx", &Captions::events2gbx},
    {"events1lbl", &Captions::events1lbl},
    {"options1chk", &Captions::options1chk},
    {"options2chk", &Captions::options2chk},
    {"options3chk", &Captions::options3chk},
    {"options4chk", &Captions::options4chk},
    {"options5chk", &Captions::options5chk},
    {"optionsviewgbx", &Captions::optionsviewgbx},
    {"timerevents1gbx", &Captions::timerevents1gbx},
    {"timerevents2gbx", &Captions::timerevents2gbx},
    {"optionsrestorebtn", &Captions::optionsrestorebtn},
    {"optionslnglbl", &Captions::optionslnglbl},
    {"alarm2lbl", &Captions::alarm2lbl},
    {"UptimeLabelText", &Captions::UptimeLabelText},
    {"DaySuffix", &Captions::DaySuffix},
    {"HourSuffix", &Captions::HourSuffix},
    {"MinuteSuffix", &Captions::MinuteSuffix},
    {"SecondSuffix", &Captions::SecondSuffix},
    {"alarm1chk", &Captions::alarm1chk},
    {"about3btn", &Captions::about3btn},
    {"p3langgbx", &Captions::p3langgbx},
    {"p3chk1gbx", &Captions::p3chk1gbx},
    {"p3btn1gbx", &Captions::p3btn1gbx},
    {"p3langlbl", &Captions::p3langlbl},
    {"p3chk1lbl", &Captions::p3chk1lbl},
    {"p3btn1lbl", &Captions::p3btn1lbl},
    {"p3pblbl", &Captions::p3pblbl},
    {"alertspage", &Captions::alertspage},
    {"alerts1chk", &Captions::alerts1chk},
    {"alerts2chk", &Captions::alerts2chk},
}};

// ApplyTable finds these by comparing each member pointer with the step's own text pointer, so
// each replaced member must appear in kCaptionTable. For example, off Windows the English
// "{system} works for: " goes through WithSystemName. Because UptimeLabelText is also a
// LanguageStrings target, strings_.UptimeLabelText gets the replaced text as well.
const std::array<OtherSystemStep, 3> kOtherSystemCaptions = {{
    {&Captions::events3chk, &OtherSystemCaptions::events3chk},
    {&Captions::timerevents2gbx, &OtherSystemCaptions::timerevents2gbx},
    {&Captions::UptimeLabelText, &OtherSystemCaptions::UptimeLabelText},
}};

using settings::Language;

// An entry gives either a language text or a labelling control, never both. ApplyAccessText reads
// the label only when name is null. The label's caption is read after ApplyTable has set it, so
// the name follows the current language. For example, "timertimelist" takes timerstandchk's
// "Choose:", which Spoken turns into "Choose".
const std::array<NamedControl, 28> kAccessibleNames = {{
    {"timerlist", &Language::modeListName, nullptr},
    {"timertimelist", nullptr, "timerstandchk"},
    {"timerhhedt", &Language::hoursName, nullptr},
    {"timermmedt", &Language::minutesName, nullptr},
    {"timerssedt", &Language::secondsName, nullptr},
    {"timerstartbtn", &Language::startName, nullptr},
    {"timerstopbtn", &Language::stopName, nullptr},
    {"alarmhhedt", &Language::hoursName, nullptr},
    {"alarmmmedt", &Language::minutesName, nullptr},
    {"alarmamlist", &Language::amPmName, nullptr},
    {"alarmstartbtn", &Language::startName, nullptr},
    {"alarmstopbtn", &Language::stopName, nullptr},
    {"secondhhedt", &Language::hoursName, nullptr},
    {"secondmmedt", &Language::minutesName, nullptr},
    {"secondssedt", &Language::secondsName, nullptr},
    {"secondmsedt", &Language::millisecondsName, nullptr},
    {"secondstartbtn", &Language::startName, nullptr},
    {"secondstopbtn", &Language::stopName, nullptr},
    {"events1edt", nullptr, "events1chk"},
    {"events1spe", nullptr, "events1rbt"},
    {"events2edt", nullptr, "events2rbt"},
    {"events1btn", &Language::browseName, nullptr},
    {"events3edt", nullptr, "events3chk"},
    {"events2btn", &Language::browseName, nullptr},
    {"options1trk", nullptr, "timerevents1gbx"},
    {"options2trk", nullptr, "timerevents2gbx"},
    {"optionslnglist", nullptr, "optionslnglbl"},
    // The panel's pages: the panel is what the options button opens.
    {"settingspgs", nullptr, "optionsbtn"},
}};

// ApplyAccessText sets each text as the hint of its named control and skips a name that the window
// lacks.
const std::array<KeyTip, 2> kKeyTips = {{
    {"timerlist", &Language::modeListTip},
    {"optionsbtn", &Language::optionsTip},
}};

}  // namespace captions
