// SPDX-License-Identifier: MIT
// The main window's life: creation with the start-up sequence, and the close sequence.
#include "app/main.h"

Tmainform* mainform = nullptr;

namespace {
constexpr int kInitialLeft = 315;
constexpr int kInitialTop = 122;
constexpr int kClientWidth = 242;
constexpr int kClientHeight = 122;
}  // namespace

Tmainform::Tmainform(ui::TApplication& app) : ui::TForm(app, "mainform") {
  mainform = this;
  SetCaption("Horalix");
  SetBounds(kInitialLeft, kInitialTop, 0, 0);
  SetClientSize(kClientWidth, kClientHeight);
  CreateMainComponents(*this, *this);
  CreateSubsystems();
  ConnectHandlers();
  OnCreate = [this](ui::TObject* s) { FormCreate(s); };
}

Tmainform::~Tmainform() {
  if (mainform == this) mainform = nullptr;
}

void Tmainform::CreateSubsystems() {
  languages = std::make_unique<settings::Languages>(settings::Languages::Controls{
      .window = this,
      .optionslnglist = optionslnglist,
  });
  durationEntry = std::make_unique<countdown::DurationEntry>(countdown::DurationEntry::Controls{
      .timerstandchk = timerstandchk,
      .timercustchk = timercustchk,
      .timertimelist = timertimelist,
      .timerhhedt = timerhhedt,
      .timermmedt = timermmedt,
      .timerssedt = timerssedt,
  });
  countdown = std::make_unique<countdown::CountdownRun>(
      countdown::CountdownRun::Controls{
          .window = this,
          .timergbx = timergbx,
          .timerlist = timerlist,
          .optionsbtn = optionsbtn,
          .progressbar = progressbar,
          .timerstopbtn = timerstopbtn,
          .settingspgs = settingspgs,
          .timerstandchk = timerstandchk,
          .timercustchk = timercustchk,
          .timertimelist = timertimelist,
          .options1chk = options1chk,
          .options2chk = options2chk,
          .options3chk = options3chk,
          .options1trk = options1trk,
          .options2trk = options2trk,
          .optionslnglist = optionslnglist,
          .timer1 = timer1,
          .timer2 = timer2,
      },
      *durationEntry, languages->Strings());
  settingsFile = std::make_unique<settings::SettingsFile>(
      settings::SettingsFile::Controls{
          .window = this,
          .timertimelist = timertimelist,
          .optionslnglist = optionslnglist,
          .options1trk = options1trk,
          .options2trk = options2trk,
          .alarmamlist = alarmamlist,
          .events1spe = events1spe,
          .timerlist = timerlist,
          .timercustchk = timercustchk,
          .timerstandchk = timerstandchk,
          .events1chk = events1chk,
          .events2chk = events2chk,
          .events3chk = events3chk,
          .events4chk = events4chk,
          .events5chk = events5chk,
          .events6chk = events6chk,
          .options1chk = options1chk,
          .options2chk = options2chk,
          .options3chk = options3chk,
          .options4chk = options4chk,
          .options5chk = options5chk,
          .events1rbt = events1rbt,
          .events2rbt = events2rbt,
          .alarm1chk = alarm1chk,
          .alarmxchk = alarmxchk,
          .timerhhedt = timerhhedt,
          .timermmedt = timermmedt,
          .timerssedt = timerssedt,
          .alarmhhedt = alarmhhedt,
          .alarmmmedt = alarmmmedt,
          .events1edt = events1edt,
          .events2edt = events2edt,
          .events3edt = events3edt,
      },
      Application().Platform().settingsFile);
}

void Tmainform::ConnectHandlers() {
  OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
  auto& entry = *durationEntry;
  for (ui::TEdit* e : {timerhhedt, timermmedt, timerssedt, alarmhhedt, alarmmmedt}) {
    e->OnKeyPress = [&entry](ui::TObject* s, char32_t& k) { entry.timerssedtKeyPress(s, k); };
  }
  for (ui::TEdit* e : {timerhhedt, timermmedt, timerssedt}) {
    e->OnClick = [&entry](ui::TObject* s) { entry.timerssedtClick(s); };
  }
  timertimelist->OnClick = [&entry](ui::TObject* s) { entry.timertimelistClick(s); };
  auto& run = *countdown;
  timerstartbtn->OnClick = [&run](ui::TObject* s) { run.timerstartbtnClick(s); };
  timerstopbtn->OnClick = [&run](ui::TObject* s) { run.timerstopbtnClick(s); };
  timer1->SetOnTimer([&run](ui::TObject* s) { run.timer1Timer(s); });
  timer2->SetOnTimer([&run](ui::TObject* s) { run.timer2Timer(s); });
  auto& lang = *languages;
  optionslnglist->OnChange = [&lang](ui::TObject* s) { lang.optionslnglistChange(s); };
  auto& file = *settingsFile;
  optionsrestorebtn->OnClick = [&file](ui::TObject* s) { file.optionsrestorebtnClick(s); };
}

void Tmainform::FormCreate(ui::TObject*) {
  settingsFile->ReadINI();
  timer1->SetEnabled(false);
  timer2->SetEnabled(false);
  languages->CheckLang();
  timerstopbtn->Hide();
  progressbar->Hide();
  if (options4chk->Checked()) {
    if (timerlist->ItemIndex() == 0) timerstartbtn->Click();
    if (timerlist->ItemIndex() == 2) secondstartbtn->Click();
  }
  if (options5chk->Checked()) SetWindowState(ui::TWindowState::wsMinimized);
  if (alarmxchk->Checked()) alarmstartbtn->Click();
  FirstPaintPending = 1;
}

void Tmainform::FormClose(ui::TObject*, ui::TCloseAction&) {
  // A running countdown keeps the place the window had before it became the bar; the bar's
  // own place in the corner is never worth remembering.
  if (!countdown->Running()) {
    countdown->SavedTop = Top();
    countdown->SavedLeft = Left();
  }
  countdown->timerstopbtnClick(this);
  // A file that cannot be written raises, which refuses the close: the window stays.
  settingsFile->SaveInINI();
}
