// SPDX-License-Identifier: MIT
// The main window's component inventory: one row per component, in the nesting order of the
// window, with its kind (the type of its pointer), parent, place, caption and state at creation.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/main_components.h"
#include "settings/lang.h"
#include "settings/options.h"
#include "settings/settings_file.h"
#include "settings/system_texts.h"
#include "ui/application.h"

namespace {

// A control's left, top, width and height, in pixels of its parent, passed as they are to
// SetBounds.
struct Place {
  int x = 0, y = 0, w = 0, h = 0;
};

using C = MainComponents;

// One row of the inventory. It knows how to make its component once the parent exists.
struct Row {
  // Builds the component on the form, so that it is made only when CreateMainComponents walks the
  // inventory. It also stores the new pointer into the matching member of the components struct.
  std::function<void(ui::TForm&, MainComponents&)> make;
};

// A parent whose name is the form's own name means the form itself. Any other name is looked up
// among the components made so far, so every parent's row must come before its children's rows. A
// component that is not a control yields nullptr from dynamic_cast.
ui::TControl* ParentNamed(ui::TForm& form, const std::string& name) {
  if (name == form.Name()) return &form;
  return dynamic_cast<ui::TControl*>(form.FindComponent(name));
}

// A control: kind from the pointer's type, then place, caption and the state at creation.
template <class T>
Row Control(T* C::*member, const char* name, const char* parent, Place place,
            const char* caption = "", std::type_identity_t<std::function<void(T&)>> state = {}) {
  // The lambda captures by value the name and caption pointers (string literals with static
  // storage), the place and the state function, so the row can run long after Control has
  // returned.
  return {[=](ui::TForm& form, MainComponents& c) {
    T* control = form.Make<T>(name, ParentNamed(form, parent));
    control->SetBounds(place.x, place.y, place.w, place.h);
    control->SetCaption(caption);
    // The state runs after the bounds and the caption are set, so a state may still change them,
    // for example by hiding the control. An empty state leaves the control as made.
    if (state) state(*control);
    // The member is filled only once the control is fully set up. A later row that reads it, as
    // MenuItem reads alarmpopup, therefore sees a finished component.
    c.*member = control;
  }};
}

// A component without a place of its own: timers, dialogs, the alarm, the menu.
template <class T>
Row NonVisual(T* C::*member, const char* name,
              std::type_identity_t<std::function<void(T&)>> state = {}) {
  // Nothing here has a parent or bounds. The component is made by name on the form alone, and its
  // state, if given, runs before the pointer is stored.
  return {[=](ui::TForm& form, MainComponents& c) {
    T* component = form.Make<T>(name);
    if (state) state(*component);
    c.*member = component;
  }};
}

// A popup menu entry with its caption given at creation and nothing else to set.
Row MenuItem(ui::TMenuItem* C::*member, const char* name, const char* caption) {
  return {[=](ui::TForm& form, MainComponents& c) {
    ui::TMenuItem* item = form.Make<ui::TMenuItem>(name, caption);
    // Depends on the alarmpopup row coming earlier in the inventory. That way the member already
    // points to the menu when the items are added, in row order: Show1, Hide1, Close1.
    c.alarmpopup->Add(item);
    c.*member = item;
  }};
}

// The system the window runs on decides the finish actions' defaults and the dialogs' filters.
platform::Environment& EnvironmentOf(ui::TComponent& component) {
  // The path is the component's owner, then its application, then the platform. It works only once
  // the component has an owner, which every component made by the rows has by the time its state
  // runs.
  return component.Owner().Application().Platform().environment;
}

// The options' defaults with the system's own sound file and program.
settings::Options DefaultsOf(ui::TComponent& component) {
  // Used for the sound file and the program fields, whose defaults depend on the system. Every
  // other default comes from Defaults().
  return settings::DefaultOptions(EnvironmentOf(component));
}

// The options' defaults that are the same on every system.
const settings::Options& Defaults() {
  // Built on the first call as default-constructed options and then shared by every row. Because
  // it is a function-local static, the first use happens during the first CreateMainComponents.
  static const settings::Options defaults;
  return defaults;
}

// States at creation that several rows share.

void Hidden(ui::TControl& control) {
  control.Hide();
}

// A check box or radio button in its default state.
auto CheckedAsDefault(bool settings::Options::*option) {
  // The generic lambda fits TCheckBox and TRadioButton alike, so one helper serves every row whose
  // checked state is a bool option. For example, &settings::Options::beep checks events1rbt when
  // beep is true by default.
  return [option](auto& box) { box.SetChecked(Defaults().*option); };
}

void DefaultButton(ui::TBitBtn& button) {
  button.SetDefault(true);
}

void TwoDigits(ui::TEdit& edit) {
  // Two characters fit one hour, minute or second value. The same limit holds for the alarm's hour
  // and minute fields, which start empty.
  edit.SetMaxLength(2);
}

// A field of the custom duration, with its default.
void DurationField(ui::TEdit& edit, const std::string& text) {
  TwoDigits(edit);
  edit.SetText(text);
}

// A field whose text the settings file keeps: it takes no more than the file gives back.
void LongText(ui::TEdit& edit) {
  // SetMaxLength takes an int, so the settings file's limit is cast. A longer text could not be
  // written back whole.
  edit.SetMaxLength(static_cast<int>(settings::kMaxTextLength));
}

void ReadOnly(ui::TEdit& edit) {
  edit.SetReadOnly(true);
}

void Stopped(ui::TTimer& timer) {
  timer.SetEnabled(false);
}

// Only the face, pixel height and colour are set. Every other font property keeps the TFont
// default, and the colour is black unless given.
ui::TFont FontOf(const char* name, int pixels, ui::TColor color = ui::clBlack) {
  ui::TFont font;
  font.Name = name;
  font.PixelHeight = pixels;
  font.Color = color;
  return font;
}

// A word-wrapped hint in small Verdana.
void Hint(ui::TLabel& label) {
  label.SetWordWrap(true);
  label.SetFont(FontOf("Verdana", 9));
}

// A number under a track bar.
void Scale(ui::TLabel& label) {
  label.SetFont(FontOf("MS Sans Serif", 9));
}

// The status line on top of a mode group: centred black text on silver.
void StatusLine(ui::TLabel& label) {
  // Centred and opaque, so the silver background covers the whole 234-pixel width of the line, not
  // only the text.
  label.SetAlignment(ui::TAlignment::taCenter);
  label.SetTransparent(false);
  label.SetFont(FontOf("Verdana", 11));
  label.SetColor(ui::clSilver);
}

void Picture32(ui::TImage& image, const char* picture) {
  // The picture is named, not loaded from a path, as "options" and "stopwatch" are used below.
  image.SetPicture(picture);
  image.SetTransparent(true);
}

void TrackRange(ui::TTrackBar& track, int min, int max, int position) {
  // The range is set before the position, so the default position falls inside the new range. The
  // thumb length is the same 10 for both track bars.
  track.SetRange(min, max);
  track.SetPosition(position);
  track.SetThumbLength(10);
}

void Items(ui::TComboBox& list, std::vector<std::string> items, int selected) {
  list.SetItems(std::move(items));
  // The index counts from 0 in the given items. With {"AM", "PM"}, an alarmHalfDay of 1 selects
  // PM.
  list.SetItemIndex(selected);
}

const std::vector<Row>& Inventory() {
  // Built once, on the first call. The order of the rows is the order of creation, so each parent
  // precedes its children and alarmpopup precedes its menu items.
  static const std::vector<Row> rows = {
      Control(&C::progressbar, "progressbar", "mainform", {0, 0, 207, 24}),
      Control(&C::settingspgs, "settingspgs", "mainform", {0, 128, 241, 295}, "",
              [](ui::TPageControl& p) {
                // The settings pages start hidden, which keeps the window at its closed height
                // until the options button is pressed.
                p.Hide();
                p.SetHotTrack(true);
              }),
      // The finish actions.
      Control(&C::eventspage, "eventspage", "settingspgs", {4, 24, 233, 267}, "[events]"),
      Control(&C::events1chk, "events1chk", "eventspage", {8, 0, 217, 17}, "[show message]",
              CheckedAsDefault(&settings::Options::showMessage)),
      Control(&C::events1edt, "events1edt", "eventspage", {8, 16, 217, 21}, "",
              [](ui::TEdit& e) {
                e.SetText(Defaults().message);
                LongText(e);
              }),
      Control(&C::events1gbx, "events1gbx", "eventspage", {0, 56, 233, 86}, "[sound options]"),
      Control(&C::events1lbl, "events1lbl", "events1gbx", {160, 19, 56, 13}, "[seconds]"),
      Control(&C::events1rbt, "events1rbt", "events1gbx", {8, 19, 81, 17}, "[beep]",
              CheckedAsDefault(&settings::Options::beep)),
      Control(&C::events2rbt, "events2rbt", "events1gbx", {8, 40, 217, 17}, "[custom file]",
              [](ui::TRadioButton& r) { r.SetChecked(!Defaults().beep); }),
      Control(&C::events1spe, "events1spe", "events1gbx", {88, 16, 65, 22}, "",
              [](ui::TSpinEdit& s) {
                // A beep count from 1 to 10, set before the default so the default lands within
                // it.
                s.SetRange(1, 10);
                s.SetValue(Defaults().beeps);
              }),
      Control(&C::events2edt, "events2edt", "events1gbx", {8, 56, 185, 21}, "",
              [](ui::TEdit& e) {
                e.SetText(DefaultsOf(e).soundFile);
                LongText(e);
              }),
      Control(&C::events1btn, "events1btn", "events1gbx", {200, 55, 25, 22}, "..."),
      Control(&C::events2gbx, "events2gbx", "eventspage", {0, 144, 233, 93}, "[system events]"),
      Control(&C::events3chk, "events3chk", "events2gbx", {8, 16, 217, 17}, "[run app]",
              CheckedAsDefault(&settings::Options::runProgram)),
      Control(&C::events3edt, "events3edt", "events2gbx", {8, 32, 185, 21}, "",
              [](ui::TEdit& e) {
                e.SetText(DefaultsOf(e).program);
                LongText(e);
              }),
      Control(&C::events2btn, "events2btn", "events2gbx", {200, 31, 25, 22}, "..."),
      Control(&C::events4chk, "events4chk", "events2gbx", {8, 56, 217, 17}, "[break connect]",
              CheckedAsDefault(&settings::Options::hangUp)),
      Control(&C::events5chk, "events5chk", "events2gbx", {8, 72, 217, 17}, "[shutdown]",
              CheckedAsDefault(&settings::Options::shutDown)),
      Control(&C::events6chk, "events6chk", "eventspage", {8, 244, 225, 17}, "[autoexit]",
              CheckedAsDefault(&settings::Options::closeAtEnd)),
      Control(&C::events2chk, "events2chk", "eventspage", {8, 40, 217, 17}, "[play sound]",
              CheckedAsDefault(&settings::Options::playSound)),
      // The bar's view, the start options and the alarm priority.
      Control(&C::optionspage, "optionspage", "settingspgs", {4, 24, 233, 267}, "[options]"),
      Control(&C::Bevel1, "Bevel1", "optionspage", {0, 222, 232, 2}),
      Control(&C::optionsviewgbx, "optionsviewgbx", "optionspage", {0, 0, 233, 204}, "[view]"),
      Control(&C::Image1, "Image1", "optionsviewgbx", {8, 16, 32, 32}, "",
              [](ui::TImage& i) { Picture32(i, "options"); }),
      Control(&C::p3pblbl, "p3pblbl", "optionsviewgbx", {48, 12, 177, 37}, "", Hint),
      Control(&C::options1chk, "options1chk", "optionsviewgbx", {8, 48, 217, 17}, "[always on top]",
              CheckedAsDefault(&settings::Options::onTop)),
      Control(&C::options2chk, "options2chk", "optionsviewgbx", {8, 64, 217, 17},
              "[show in (0; 0)]", CheckedAsDefault(&settings::Options::inTheCorner)),
      Control(&C::options3chk, "options3chk", "optionsviewgbx", {8, 80, 217, 17}, "[show header]",
              CheckedAsDefault(&settings::Options::withHeader)),
      Control(&C::timerevents1gbx, "timerevents1gbx", "optionsviewgbx", {2, 100, 229, 53},
              "[bar width]"),
      Control(&C::Label2, "Label2", "timerevents1gbx", {45, 33, 6, 13}, "2", Scale),
      Control(&C::Label3, "Label3", "timerevents1gbx", {77, 33, 6, 13}, "3", Scale),
      Control(&C::Label4, "Label4", "timerevents1gbx", {111, 33, 6, 13}, "4", Scale),
      Control(&C::Label5, "Label5", "timerevents1gbx", {145, 33, 6, 13}, "5", Scale),
      Control(&C::Label6, "Label6", "timerevents1gbx", {178, 33, 6, 13}, "6", Scale),
      Control(&C::Label7, "Label7", "timerevents1gbx", {205, 33, 19, 13}, "max", Scale),
      Control(&C::Label8, "Label8", "timerevents1gbx", {4, 33, 16, 13}, "min", Scale),
      Control(&C::options1trk, "options1trk", "timerevents1gbx", {6, 16, 217, 18}, "",
              [](ui::TTrackBar& t) { TrackRange(t, 1, 7, Defaults().barWidth); }),
      Control(&C::timerevents2gbx, "timerevents2gbx", "optionsviewgbx", {2, 153, 229, 49},
              "[bat transparency]"),
      Control(&C::Label1, "Label1", "timerevents2gbx", {7, 32, 14, 13}, "0%", Scale),
      Control(&C::Label9, "Label9", "timerevents2gbx", {55, 32, 20, 13}, "20%", Scale),
      Control(&C::Label10, "Label10", "timerevents2gbx", {108, 32, 20, 13}, "40%", Scale),
      Control(&C::Label11, "Label11", "timerevents2gbx", {159, 32, 20, 13}, "60%", Scale),
      Control(&C::Label12, "Label12", "timerevents2gbx", {204, 32, 20, 13}, "80%", Scale),
      Control(&C::options2trk, "options2trk", "timerevents2gbx", {6, 16, 217, 18}, "",
              [](ui::TTrackBar& t) { TrackRange(t, 0, 4, Defaults().barTransparency); }),
      Control(&C::options4chk, "options4chk", "optionspage", {8, 204, 225, 17},
              "[start immideatly]", CheckedAsDefault(&settings::Options::startAtOnce)),
      Control(&C::alarmpgbx, "alarmpgbx", "optionspage", {0, 234, 233, 33}),
      Control(&C::alarmspeclbl, "alarmspeclbl", "alarmpgbx", {4, 11, 6, 13}, "?",
              [](ui::TLabel& l) {
                ui::TFont link = FontOf("Verdana", 11, ui::clRed);
                link.Underline = true;
                l.SetFont(link);
                l.SetCursor(ui::TCursor::crHandPoint);
                // Hidden at creation. ApplyRow shows it, with alarm1chk, only in the alarm clock
                // mode.
                l.Hide();
              }),
      Control(&C::alarm1chk, "alarm1chk", "alarmpgbx", {13, 12, 212, 14}, "[alarm func]",
              [](ui::TCheckBox& c) {
                c.SetFont(FontOf("Verdana", 11, ui::clRed));
                c.SetChecked(Defaults().alarmPriority);
                c.Hide();
              }),
      // Language, start-up parameter, defaults and the about box.
      Control(&C::helppage, "helppage", "settingspgs", {4, 24, 233, 267}, "[about]"),
      Control(&C::about3btn, "about3btn", "helppage", {0, 239, 232, 25}),
      Control(&C::p3chk1gbx, "p3chk1gbx", "helppage", {0, 80, 233, 73}, "[Programm parameter]"),
      Control(&C::p3chk1lbl, "p3chk1lbl", "p3chk1gbx", {8, 15, 217, 37}, "", Hint),
      Control(&C::options5chk, "options5chk", "p3chk1gbx", {8, 52, 217, 17}, "[minimize on start]",
              CheckedAsDefault(&settings::Options::minimizedStart)),
      Control(&C::p3btn1gbx, "p3btn1gbx", "helppage", {0, 160, 233, 73},
              "[Restore default options]"),
      Control(&C::p3btn1lbl, "p3btn1lbl", "p3btn1gbx", {8, 15, 217, 23}, "", Hint),
      Control(&C::optionsrestorebtn, "optionsrestorebtn", "p3btn1gbx", {75, 42, 153, 25},
              "[restore]"),
      Control(&C::p3langgbx, "p3langgbx", "helppage", {0, 0, 233, 81}, "[You can choose language]"),
      Control(&C::optionslnglbl, "optionslnglbl", "p3langgbx", {4, 58, 62, 13}, "[language]"),
      Control(&C::p3langlbl, "p3langlbl", "p3langgbx", {8, 15, 217, 37}, "", Hint),
      Control(&C::optionslnglist, "optionslnglist", "p3langgbx", {74, 55, 153, 21}, "",
              [](ui::TComboBox& l) {
                // Selects the first language name at creation, whatever the default options say.
                Items(l, settings::LanguageNames(), 0);
                l.SetTabStop(false);
              }),
      // How an end makes itself noticed besides the finish actions.
      Control(&C::alertspage, "alertspage", "settingspgs", {4, 24, 233, 267}, "[alerts]"),
      Control(&C::alerts1chk, "alerts1chk", "alertspage", {0, 8, 233, 17}, "[notification]",
              CheckedAsDefault(&settings::Options::notify)),
      Control(&C::alerts2chk, "alerts2chk", "alertspage", {0, 32, 233, 17}, "[repeat sound]",
              CheckedAsDefault(&settings::Options::repeatSound)),
      // The countdown.
      Control(&C::timergbx, "timergbx", "mainform", {1, 20, 240, 101}),
      Control(&C::timermmedt, "timermmedt", "timergbx", {144, 38, 41, 21}, "",
              [](ui::TEdit& e) { DurationField(e, Defaults().minutes); }),
      Control(&C::timertimelist, "timertimelist", "timergbx", {96, 12, 137, 21}, "",
              [](ui::TComboBox& l) {
                // Sixteen fixed durations, and the default standardIndex picks one by position.
                // For example, index 4 would be "10 minutes".
                Items(l,
                      {"1 minute", "2 minutes", "3 minutes", "5 minutes", "10 minutes",
                       "15 minutes", "20 minutes", "30 minutes", "45 minutes", "1 hour",
                       "1,5 hours", "2 hours", "3 hours", "5 hours", "12 hours", "24 hours"},
                      Defaults().standardIndex);
              }),
      Control(&C::timerstartbtn, "timerstartbtn", "timergbx", {96, 67, 137, 25}, "[start timer]",
              DefaultButton),
      Control(&C::timercustchk, "timercustchk", "timergbx", {8, 41, 97, 17}, "[custom]",
              [](ui::TRadioButton& r) { r.SetChecked(!Defaults().standardDuration); }),
      Control(&C::timerssedt, "timerssedt", "timergbx", {192, 38, 41, 21}, "",
              [](ui::TEdit& e) { DurationField(e, Defaults().seconds); }),
      Control(&C::timerstandchk, "timerstandchk", "timergbx", {8, 16, 80, 17}, "[standard]",
              CheckedAsDefault(&settings::Options::standardDuration)),
      Control(&C::timerhhedt, "timerhhedt", "timergbx", {96, 38, 41, 21}, "",
              [](ui::TEdit& e) { DurationField(e, Defaults().hours); }),
      // The alarm clock.
      Control(&C::alramgbx, "alramgbx", "mainform", {1, 20, 240, 101}, "", Hidden),
      Control(&C::alarm2lbl, "alarm2lbl", "alramgbx", {3, 38, 42, 13}, "[date]",
              [](ui::TLabel& l) { l.SetAlignment(ui::TAlignment::taRightJustify); }),
      Control(&C::alarmtimelbl, "alarmtimelbl", "alramgbx", {3, 8, 234, 13}, "loading...",
              StatusLine),
      Control(&C::alarmstartbtn, "alarmstartbtn", "alramgbx", {96, 67, 137, 25}, "[start alarm]",
              DefaultButton),
      // The alarm's time starts empty: no time is chosen before the user chooses one.
      Control(&C::alarmhhedt, "alarmhhedt", "alramgbx", {48, 34, 41, 21}, "", TwoDigits),
      Control(&C::alarmmmedt, "alarmmmedt", "alramgbx", {96, 34, 41, 21}, "", TwoDigits),
      Control(&C::alarmamlist, "alarmamlist", "alramgbx", {144, 34, 89, 21}, "",
              [](ui::TComboBox& l) {
                Items(l, {"AM", "PM"}, Defaults().alarmHalfDay);
              }),
      Control(&C::alarmstopbtn, "alarmstopbtn", "alramgbx", {96, 67, 137, 25}, "X", Hidden),
      Control(&C::alarmxchk, "alarmxchk", "alramgbx", {0, 0, 1, 1}, "", Hidden),
      // The stop-watch.
      Control(&C::secondgbx, "secondgbx", "mainform", {1, 20, 240, 101}, "", Hidden),
      Control(&C::windownslbl, "windownslbl", "secondgbx", {3, 8, 234, 13}, "loading...",
              StatusLine),
      Control(&C::second1img, "second1img", "secondgbx", {10, 28, 32, 32}, "",
              [](ui::TImage& i) {
                Picture32(i, "stopwatch");
                i.SetCursor(ui::TCursor::crHandPoint);
              }),
      Control(&C::secondstartbtn, "secondstartbtn", "secondgbx", {96, 67, 137, 25},
              "[start second]", DefaultButton),
      Control(&C::secondhhedt, "secondhhedt", "secondgbx", {48, 34, 41, 21}, "", ReadOnly),
      Control(&C::secondmmedt, "secondmmedt", "secondgbx", {96, 34, 41, 21}, "", ReadOnly),
      Control(&C::secondssedt, "secondssedt", "secondgbx", {144, 34, 41, 21}, "", ReadOnly),
      Control(&C::secondmsedt, "secondmsedt", "secondgbx", {192, 34, 41, 21}, "", ReadOnly),
      Control(&C::secondstopbtn, "secondstopbtn", "secondgbx", {96, 67, 137, 25}, "X",
              [](ui::TBitBtn& b) {
                DefaultButton(b);
                b.Hide();
              }),
      // The top row and the components without a place.
      Control(&C::optionsbtn, "optionsbtn", "mainform", {8, 87, 81, 25}, "[options]",
              [](ui::TBitBtn& b) { b.SetTabStop(false); }),
      Control(&C::timerstopbtn, "timerstopbtn", "mainform", {207, 0, 35, 25}, "X", DefaultButton),
      Control(&C::timerlist, "timerlist", "mainform", {1, 0, 240, 22}, "",
              [](ui::TComboBox& l) {
                // The three items are in the order of the three mode boxes below timerlist. The
                // text is set to "TIMER", the first item, rather than by item index.
                l.SetItems({"TIMER", "ALARMCLOCK", "STOP-WATCH"});
                l.SetText("TIMER");
                l.SetColor(ui::clSilver);
                l.SetFont(FontOf("Verdana", 12));
                l.SetTabStop(false);
              }),
      Control(&C::ListBox1, "ListBox1", "mainform", {500, 500, 0, 0}, "", Hidden),
      NonVisual(&C::timer3, "timer3", Stopped),
      NonVisual(&C::timer1, "timer1", Stopped),
      NonVisual(&C::timer2, "timer2", Stopped),
      NonVisual(
          &C::fileopen, "fileopen",
          [](ui::TOpenDialog& d) { d.Filter = settings::ProgramFilterFor(EnvironmentOf(d)); }),
      // The clock line and the uptime label show the present: after a stall one tick will do.
      NonVisual(&C::timer4, "timer4",
                [](ui::TTimer& t) { t.SetMissedTicks(platform::MissedTicks::OneForAll); }),
      NonVisual(&C::soundopen, "soundopen",
                [](ui::TOpenDialog& d) { d.Filter = settings::SoundFilterFor(EnvironmentOf(d)); }),
      NonVisual(&C::alarm1, "alarm1"),
      NonVisual(&C::alarmpopup, "alarmpopup"),
      MenuItem(&C::Show1, "Show1", "Show window"),
      MenuItem(&C::Hide1, "Hide1", "Hide window"),
      MenuItem(&C::Close1, "Close1", "Exit"),
  };
  return rows;
}

// The Tab key's order among the children of one parent, where the creation order above is not
// the order in which a user reads the window: rows first, top to bottom, then left to right.
const std::vector<std::vector<const char*>>& TabChains() {
  // Each chain lists siblings under one parent. Numbering restarts at 0 for every chain, so
  // timerlist gets 0 and settingspgs 6 among the form's children. Controls named in no chain keep
  // the tab order they got at creation.
  static const std::vector<std::vector<const char*>> chains = {
      {"timerlist", "timergbx", "alramgbx", "secondgbx", "timerstopbtn", "optionsbtn",
       "settingspgs"},
      {"timerstandchk", "timertimelist", "timercustchk", "timerhhedt", "timermmedt", "timerssedt",
       "timerstartbtn"},
      {"alarmhhedt", "alarmmmedt", "alarmamlist", "alarmstartbtn", "alarmstopbtn"},
      {"secondhhedt", "secondmmedt", "secondssedt", "secondmsedt", "secondstartbtn",
       "secondstopbtn"},
      {"events1chk", "events1edt", "events2chk", "events1gbx", "events2gbx", "events6chk"},
      {"events1rbt", "events1spe", "events2rbt", "events2edt", "events1btn"},
      {"p3langgbx", "p3chk1gbx", "p3btn1gbx", "about3btn"},
  };
  return chains;
}

}  // namespace

void CreateMainComponents(ui::TForm& form, MainComponents& components) {
  // Every row runs before any tab order is set, so each name in the chains already belongs to a
  // made component.
  for (const Row& row : Inventory()) row.make(form, components);
  for (const auto& chain : TabChains()) {
    int order = 0;
    for (const char* name : chain) {
      // order++ gives each name its position in its chain, counted from 0.
      static_cast<ui::TControl*>(form.FindComponent(name))->SetTabOrder(order++);
    }
  }
}
