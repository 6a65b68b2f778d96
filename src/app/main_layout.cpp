// The main window's components with their places and states at creation.
#include "app/main.h"

namespace {

template <class T>
T* Place(T* control, int x, int y, int w, int h, const std::string& caption = "") {
  control->SetBounds(x, y, w, h);
  control->SetCaption(caption);
  return control;
}

ui::TFont SmallFont(const std::string& name, int pixels) {
  ui::TFont f;
  f.Name = name;
  f.PixelHeight = pixels;
  return f;
}

// The status line on top of a mode group: centred black text on silver.
ui::TLabel* StatusLine(ui::TLabel* label) {
  Place(label, 3, 8, 234, 13, "loading...");
  ui::TFont font;
  font.Color = ui::clBlack;
  label->SetAlignment(ui::TAlignment::taCenter);
  label->SetTransparent(false);
  label->SetFont(font);
  label->SetColor(ui::clSilver);
  return label;
}

}  // namespace

void Tmainform::CreateComponents() {
  progressbar = Place(Make<ui::TGauge>("progressbar", this), 0, 0, 207, 24);
  settingspgs = Place(Make<ui::TPageControl>("settingspgs", this), 0, 128, 241, 295);
  settingspgs->Hide();
  settingspgs->SetHotTrack(true);
  CreateEventsPage();
  CreateOptionsPage();
  CreateHelpPage();
  CreateTimerGroup();
  CreateAlarmGroup();
  CreateSecondGroup();
  CreateTopRowAndNonVisual();
}

void Tmainform::CreateEventsPage() {
  eventspage = Place(Make<ui::TTabSheet>("eventspage", settingspgs), 0, 0, 233, 267, "[events]");
  events1chk =
      Place(Make<ui::TCheckBox>("events1chk", eventspage), 8, 0, 217, 17, "[show message]");
  events1chk->SetChecked(true);
  events1edt = Place(Make<ui::TEdit>("events1edt", eventspage), 8, 16, 217, 21);
  events1edt->SetText("The time is over!");
  events1gbx =
      Place(Make<ui::TGroupBox>("events1gbx", eventspage), 0, 56, 233, 86, "[sound options]");
  events1lbl = Place(Make<ui::TLabel>("events1lbl", events1gbx), 160, 19, 56, 13, "[seconds]");
  events1rbt = Place(Make<ui::TRadioButton>("events1rbt", events1gbx), 8, 19, 81, 17, "[beep]");
  events1rbt->SetChecked(true);
  events2rbt =
      Place(Make<ui::TRadioButton>("events2rbt", events1gbx), 8, 40, 217, 17, "[custom file]");
  events1spe = Place(Make<ui::TSpinEdit>("events1spe", events1gbx), 88, 16, 65, 22);
  events1spe->SetRange(1, 10);
  events1spe->SetValue(3);
  events2edt = Place(Make<ui::TEdit>("events2edt", events1gbx), 8, 56, 185, 21);
  events2edt->SetText("c:\\sound.wav");
  events1btn = Place(Make<ui::TBitBtn>("events1btn", events1gbx), 200, 55, 25, 22, "...");
  events2gbx =
      Place(Make<ui::TGroupBox>("events2gbx", eventspage), 0, 144, 233, 93, "[system events]");
  events3chk = Place(Make<ui::TCheckBox>("events3chk", events2gbx), 8, 16, 217, 17, "[run app]");
  events3edt = Place(Make<ui::TEdit>("events3edt", events2gbx), 8, 32, 185, 21);
  events3edt->SetText("c:\\application.exe");
  events2btn = Place(Make<ui::TBitBtn>("events2btn", events2gbx), 200, 31, 25, 22, "...");
  events4chk =
      Place(Make<ui::TCheckBox>("events4chk", events2gbx), 8, 56, 217, 17, "[break connect]");
  events5chk = Place(Make<ui::TCheckBox>("events5chk", events2gbx), 8, 72, 217, 17, "[shutdown]");
  events6chk = Place(Make<ui::TCheckBox>("events6chk", eventspage), 8, 244, 225, 17, "[autoexit]");
  events2chk = Place(Make<ui::TCheckBox>("events2chk", eventspage), 8, 40, 217, 17, "[play sound]");
  events2chk->SetChecked(true);
}

void Tmainform::CreateOptionsPage() {
  const ui::TFont scale = SmallFont("MS Sans Serif", 9);
  const ui::TFont hint = SmallFont("Verdana", 9);
  optionspage = Place(Make<ui::TTabSheet>("optionspage", settingspgs), 0, 0, 233, 267, "[options]");
  Bevel1 = Place(Make<ui::TBevel>("Bevel1", optionspage), 0, 222, 232, 2);
  optionsviewgbx =
      Place(Make<ui::TGroupBox>("optionsviewgbx", optionspage), 0, 0, 233, 204, "[view]");
  Image1 = Place(Make<ui::TImage>("Image1", optionsviewgbx), 8, 16, 32, 32);
  Image1->SetPicture("options");
  Image1->SetTransparent(true);
  p3pblbl = Place(Make<ui::TLabel>("p3pblbl", optionsviewgbx), 48, 12, 177, 37);
  p3pblbl->SetWordWrap(true);
  p3pblbl->SetFont(hint);
  options1chk =
      Place(Make<ui::TCheckBox>("options1chk", optionsviewgbx), 8, 48, 217, 17, "[always on top]");
  options1chk->SetChecked(true);
  options2chk =
      Place(Make<ui::TCheckBox>("options2chk", optionsviewgbx), 8, 64, 217, 17, "[show in (0; 0)]");
  options2chk->SetChecked(true);
  options3chk =
      Place(Make<ui::TCheckBox>("options3chk", optionsviewgbx), 8, 80, 217, 17, "[show header]");
  options3chk->SetChecked(true);
  timerevents1gbx =
      Place(Make<ui::TGroupBox>("timerevents1gbx", optionsviewgbx), 2, 100, 229, 53, "[bar width]");
  ui::TLabel** widthScale[] = {&Label2, &Label3, &Label4, &Label5, &Label6};
  const int widthX[] = {45, 77, 111, 145, 178};
  for (int i = 0; i < 5; ++i) {
    *widthScale[i] = Place(Make<ui::TLabel>("Label" + std::to_string(i + 2), timerevents1gbx),
                           widthX[i], 33, 6, 13, std::to_string(i + 2));
    (*widthScale[i])->SetFont(scale);
  }
  Label7 = Place(Make<ui::TLabel>("Label7", timerevents1gbx), 205, 33, 19, 13, "max");
  Label7->SetFont(scale);
  Label8 = Place(Make<ui::TLabel>("Label8", timerevents1gbx), 4, 33, 16, 13, "min");
  Label8->SetFont(scale);
  options1trk = Place(Make<ui::TTrackBar>("options1trk", timerevents1gbx), 6, 16, 217, 18);
  options1trk->SetRange(1, 7);
  options1trk->SetPosition(3);
  options1trk->SetThumbLength(10);
  timerevents2gbx = Place(Make<ui::TGroupBox>("timerevents2gbx", optionsviewgbx), 2, 153, 229, 49,
                          "[bat transparency]");
  ui::TLabel** alphaScale[] = {&Label1, &Label9, &Label10, &Label11, &Label12};
  const char* alphaNames[] = {"Label1", "Label9", "Label10", "Label11", "Label12"};
  const int alphaX[] = {7, 55, 108, 159, 204};
  for (int i = 0; i < 5; ++i) {
    *alphaScale[i] = Place(Make<ui::TLabel>(alphaNames[i], timerevents2gbx), alphaX[i], 32,
                           i == 0 ? 14 : 20, 13, std::to_string(i * 20) + "%");
    (*alphaScale[i])->SetFont(scale);
  }
  options2trk = Place(Make<ui::TTrackBar>("options2trk", timerevents2gbx), 6, 16, 217, 18);
  options2trk->SetRange(0, 4);
  options2trk->SetPosition(0);
  options2trk->SetThumbLength(10);
  options4chk =
      Place(Make<ui::TCheckBox>("options4chk", optionspage), 8, 204, 225, 17, "[start immideatly]");
  alarmpgbx = Place(Make<ui::TGroupBox>("alarmpgbx", optionspage), 0, 234, 233, 33);
  ui::TFont red = SmallFont("Verdana", 11);
  red.Color = ui::clRed;
  alarmspeclbl = Place(Make<ui::TLabel>("alarmspeclbl", alarmpgbx), 4, 11, 6, 13, "?");
  ui::TFont link = red;
  link.Underline = true;
  alarmspeclbl->SetFont(link);
  alarmspeclbl->SetCursor(ui::TCursor::crHandPoint);
  alarmspeclbl->Hide();
  alarm1chk = Place(Make<ui::TCheckBox>("alarm1chk", alarmpgbx), 13, 12, 212, 14, "[alarm func]");
  alarm1chk->SetFont(red);
  alarm1chk->Hide();
}

void Tmainform::CreateHelpPage() {
  const ui::TFont hint = SmallFont("Verdana", 9);
  helppage = Place(Make<ui::TTabSheet>("helppage", settingspgs), 0, 0, 233, 267, "[about]");
  about3btn = Place(Make<ui::TButton>("about3btn", helppage), 0, 239, 232, 25);
  p3chk1gbx =
      Place(Make<ui::TGroupBox>("p3chk1gbx", helppage), 0, 80, 233, 73, "[Programm parameter]");
  p3chk1lbl = Place(Make<ui::TLabel>("p3chk1lbl", p3chk1gbx), 8, 15, 217, 37);
  p3chk1lbl->SetWordWrap(true);
  p3chk1lbl->SetFont(hint);
  options5chk =
      Place(Make<ui::TCheckBox>("options5chk", p3chk1gbx), 8, 52, 217, 17, "[minimize on start]");
  p3btn1gbx = Place(Make<ui::TGroupBox>("p3btn1gbx", helppage), 0, 160, 233, 73,
                    "[Restore default options]");
  p3btn1lbl = Place(Make<ui::TLabel>("p3btn1lbl", p3btn1gbx), 8, 15, 217, 23);
  p3btn1lbl->SetWordWrap(true);
  p3btn1lbl->SetFont(hint);
  optionsrestorebtn =
      Place(Make<ui::TButton>("optionsrestorebtn", p3btn1gbx), 75, 42, 153, 25, "[restore]");
  p3langgbx =
      Place(Make<ui::TGroupBox>("p3langgbx", helppage), 0, 0, 233, 81, "[You can choose language]");
  optionslnglbl = Place(Make<ui::TLabel>("optionslnglbl", p3langgbx), 4, 58, 62, 13, "[language]");
  p3langlbl = Place(Make<ui::TLabel>("p3langlbl", p3langgbx), 8, 15, 217, 37);
  p3langlbl->SetWordWrap(true);
  p3langlbl->SetFont(hint);
  optionslnglist = Place(Make<ui::TComboBox>("optionslnglist", p3langgbx), 74, 55, 153, 21);
  optionslnglist->SetItems({"English", "Русский"});
  optionslnglist->SetItemIndex(0);
  optionslnglist->SetTabStop(false);
}

void Tmainform::CreateTimerGroup() {
  timergbx = Place(Make<ui::TGroupBox>("timergbx", this), 1, 20, 240, 101);
  timermmedt = Place(Make<ui::TEdit>("timermmedt", timergbx), 144, 38, 41, 21);
  timermmedt->SetMaxLength(2);
  timertimelist = Place(Make<ui::TComboBox>("timertimelist", timergbx), 96, 12, 137, 21);
  timertimelist->SetItems({"1 minute", "2 minutes", "3 minutes", "5 minutes", "10 minutes",
                           "15 minutes", "20 minutes", "30 minutes", "45 minutes", "1 hour",
                           "1,5 hours", "2 hours", "3 hours", "5 hours", "12 hours", "24 hours"});
  timertimelist->SetItemIndex(0);
  timerstartbtn =
      Place(Make<ui::TBitBtn>("timerstartbtn", timergbx), 96, 67, 137, 25, "[start timer]");
  timerstartbtn->SetDefault(true);
  timercustchk = Place(Make<ui::TRadioButton>("timercustchk", timergbx), 8, 41, 97, 17, "[custom]");
  timerssedt = Place(Make<ui::TEdit>("timerssedt", timergbx), 192, 38, 41, 21);
  timerssedt->SetMaxLength(2);
  timerstandchk =
      Place(Make<ui::TRadioButton>("timerstandchk", timergbx), 8, 16, 80, 17, "[standard]");
  timerstandchk->SetChecked(true);
  timerhhedt = Place(Make<ui::TEdit>("timerhhedt", timergbx), 96, 38, 41, 21);
  timerhhedt->SetMaxLength(2);
}

void Tmainform::CreateAlarmGroup() {
  alramgbx = Place(Make<ui::TGroupBox>("alramgbx", this), 1, 20, 240, 101);
  alramgbx->Hide();
  alarm2lbl = Place(Make<ui::TLabel>("alarm2lbl", alramgbx), 3, 38, 42, 13, "[date]");
  alarm2lbl->SetAlignment(ui::TAlignment::taRightJustify);
  alarmtimelbl = StatusLine(Make<ui::TLabel>("alarmtimelbl", alramgbx));
  alarmstartbtn =
      Place(Make<ui::TBitBtn>("alarmstartbtn", alramgbx), 96, 67, 137, 25, "[start alarm]");
  alarmstartbtn->SetDefault(true);
  alarmhhedt = Place(Make<ui::TEdit>("alarmhhedt", alramgbx), 48, 34, 41, 21);
  alarmhhedt->SetMaxLength(2);
  alarmmmedt = Place(Make<ui::TEdit>("alarmmmedt", alramgbx), 96, 34, 41, 21);
  alarmmmedt->SetMaxLength(2);
  alarmamlist = Place(Make<ui::TComboBox>("alarmamlist", alramgbx), 144, 34, 89, 21);
  alarmamlist->SetItems({"AM", "PM"});
  alarmamlist->SetItemIndex(0);
  alarmstopbtn = Place(Make<ui::TBitBtn>("alarmstopbtn", alramgbx), 96, 67, 137, 25, "X");
  alarmstopbtn->Hide();
  alarmxchk = Place(Make<ui::TCheckBox>("alarmxchk", alramgbx), 0, 0, 1, 1);
  alarmxchk->Hide();
}

void Tmainform::CreateSecondGroup() {
  secondgbx = Place(Make<ui::TGroupBox>("secondgbx", this), 1, 20, 240, 101);
  secondgbx->Hide();
  windownslbl = StatusLine(Make<ui::TLabel>("windownslbl", secondgbx));
  second1img = Place(Make<ui::TImage>("second1img", secondgbx), 10, 28, 32, 32);
  second1img->SetPicture("stopwatch");
  second1img->SetTransparent(true);
  second1img->SetCursor(ui::TCursor::crHandPoint);
  secondstartbtn =
      Place(Make<ui::TBitBtn>("secondstartbtn", secondgbx), 96, 67, 137, 25, "[start second]");
  secondstartbtn->SetDefault(true);
  ui::TEdit** fields[] = {&secondhhedt, &secondmmedt, &secondssedt, &secondmsedt};
  const char* names[] = {"secondhhedt", "secondmmedt", "secondssedt", "secondmsedt"};
  for (int i = 0; i < 4; ++i) {
    *fields[i] = Place(Make<ui::TEdit>(names[i], secondgbx), 48 + 48 * i, 34, 41, 21);
    (*fields[i])->SetReadOnly(true);
  }
  secondstopbtn = Place(Make<ui::TBitBtn>("secondstopbtn", secondgbx), 96, 67, 137, 25, "X");
  secondstopbtn->SetDefault(true);
  secondstopbtn->Hide();
}

void Tmainform::CreateTopRowAndNonVisual() {
  optionsbtn = Place(Make<ui::TBitBtn>("optionsbtn", this), 8, 87, 81, 25, "[options]");
  optionsbtn->SetTabStop(false);
  timerstopbtn = Place(Make<ui::TBitBtn>("timerstopbtn", this), 207, 0, 35, 25, "X");
  timerstopbtn->SetDefault(true);
  timerlist = Place(Make<ui::TComboBox>("timerlist", this), 1, 0, 240, 22);
  timerlist->SetItems({"TIMER", "ALARMCLOCK", "STOP-WATCH"});
  timerlist->SetText("TIMER");
  timerlist->SetColor(ui::clSilver);
  ui::TFont listFont;
  listFont.PixelHeight = 12;
  timerlist->SetFont(listFont);
  timerlist->SetTabStop(false);
  ListBox1 = Place(Make<ui::TListBox>("ListBox1", this), 500, 500, 0, 0);
  ListBox1->Hide();
  timer3 = Make<TAccuTimer>("timer3");
  timer1 = Make<ui::TTimer>("timer1");
  timer1->SetEnabled(false);
  timer2 = Make<ui::TTimer>("timer2");
  timer2->SetEnabled(false);
  fileopen = Make<ui::TOpenDialog>("fileopen");
  fileopen->Filter =
      "Execute Files (*.exe;*.com;)|*.exe;*.com|EXE Files (*.exe)|*.exe|COM Files (*.com)|*.com";
  timer4 = Make<ui::TTimer>("timer4");
  soundopen = Make<ui::TOpenDialog>("soundopen");
  soundopen->Filter = "WAV Files (*.wav)|*.wav;";
  alarm1 = Make<TRealAlarm>("alarm1");
  alarmpopup = Make<ui::TPopupMenu>("alarmpopup");
  Show1 = Make<ui::TMenuItem>("Show1", "Show window");
  Hide1 = Make<ui::TMenuItem>("Hide1", "Hide window");
  Close1 = Make<ui::TMenuItem>("Close1", "Exit");
  for (ui::TMenuItem* item : {Show1, Hide1, Close1}) alarmpopup->Add(item);
}
