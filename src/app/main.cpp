// SPDX-License-Identifier: MIT
// The main window's life: creation with the start-up sequence, and the close sequence.
#include "app/main.h"

#include "about/about.h"
#include "actions/lateness_text.h"
#include "app/window_sizes.h"

Tmainform* mainform = nullptr;

namespace {
constexpr int kInitialLeft = 315;
constexpr int kInitialTop = 122;
}  // namespace

Tmainform::Tmainform(ui::TApplication& app) : ui::TForm(app, "mainform") {
  mainform = this;
  SetCaption("Horalix");
  SetBounds(kInitialLeft, kInitialTop, 0, 0);
  SetClientSize(app::kClientWidth, app::kClientHeight);
  CreateMainComponents(*this, *this);
  CreateSubsystems();
  ConnectHandlers();
  OnCreate = [this](ui::TObject* s) { FormCreate(s); };
}

Tmainform::~Tmainform() {
  Application().OnDisplayLost = {};
  Application().Platform().instances.setRequestHandler({});
  Application().Platform().scripts.setCommandHandler({});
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
  finishActions = std::make_unique<actions::FinishActions>(actions::FinishActions::Controls{
      .window = this,
      .events1chk = events1chk,
      .events1edt = events1edt,
      .events2chk = events2chk,
      .events1rbt = events1rbt,
      .events1spe = events1spe,
      .events2rbt = events2rbt,
      .events2edt = events2edt,
      .events3chk = events3chk,
      .events3edt = events3edt,
      .events4chk = events4chk,
      .events5chk = events5chk,
      .events6chk = events6chk,
      .alerts1chk = alerts1chk,
      .alerts2chk = alerts2chk,
      .ListBox1 = ListBox1,
  });
  countdown = std::make_unique<countdown::CountdownRun>(
      countdown::CountdownRun::Controls{
          .window = this,
          .timergbx = timergbx,
          .timerlist = timerlist,
          .optionsbtn = optionsbtn,
          .timerstartbtn = timerstartbtn,
          .progressbar = progressbar,
          .timerstopbtn = timerstopbtn,
          .settingspgs = settingspgs,
          .options1chk = options1chk,
          .options2chk = options2chk,
          .options3chk = options3chk,
          .options1trk = options1trk,
          .options2trk = options2trk,
          .timer1 = timer1,
          .timer2 = timer2,
      },
      *durationEntry, *languages,
      [this](const timemodel::Lateness& l) { FinishRun(actions::End::Kind::countdown, l); });
  eventsPage = std::make_unique<actions::EventsPage>(actions::EventsPage::Controls{
      .events1chk = events1chk,
      .events1edt = events1edt,
      .events2chk = events2chk,
      .events1rbt = events1rbt,
      .events1spe = events1spe,
      .events1lbl = events1lbl,
      .events2rbt = events2rbt,
      .events2edt = events2edt,
      .events1btn = events1btn,
      .events3chk = events3chk,
      .events3edt = events3edt,
      .events2btn = events2btn,
      .soundopen = soundopen,
      .fileopen = fileopen,
  });
  modes = std::make_unique<app::Modes>(
      app::Modes::Controls{
          .window = this,
          .timerlist = timerlist,
          .timergbx = timergbx,
          .alramgbx = alramgbx,
          .secondgbx = secondgbx,
          .settingspgs = settingspgs,
          .optionsbtn = optionsbtn,
          .finishActions = {events1chk, events2chk, events3chk, events4chk, events5chk, events6chk,
                            events1edt, events2edt, events3edt, events1btn, events2btn, events1rbt,
                            events2rbt, events1spe, events1lbl, alerts1chk, alerts2chk},
          .options1chk = options1chk,
          .options2chk = options2chk,
          .options3chk = options3chk,
          .options4chk = options4chk,
          .options5chk = options5chk,
          .options1trk = options1trk,
          .options2trk = options2trk,
          .scaleLabels = {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9,
                          Label10, Label11, Label12},
          .alarm1chk = alarm1chk,
          .alarmspeclbl = alarmspeclbl,
      },
      [this] { eventsPage->SpecProc01Proc(); }, [this] { stopWatch->WindowsTimeProc(); });
  settingsFile = std::make_unique<settings::SettingsFile>(
      settings::SettingsFile::Controls{
          .window = this,
          .optionsrestorebtn = optionsrestorebtn,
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
          .alerts1chk = alerts1chk,
          .alerts2chk = alerts2chk,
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
  alarmTray = std::make_unique<alarmclock::AlarmTray>(
      alarmclock::AlarmTray::Controls{
          .window = this,
          .alarmpopup = alarmpopup,
          .Show1 = Show1,
          .Hide1 = Hide1,
          .Close1 = Close1,
          .alarmxchk = alarmxchk,
          .alarm1chk = alarm1chk,
          .alarmspeclbl = alarmspeclbl,
      },
      *languages);
  alarmClock = std::make_unique<alarmclock::AlarmClock>(
      alarmclock::AlarmClock::Controls{
          .window = this,
          .alarmtimelbl = alarmtimelbl,
          .alarmhhedt = alarmhhedt,
          .alarmmmedt = alarmmmedt,
          .alarmamlist = alarmamlist,
          .alarmstartbtn = alarmstartbtn,
          .alarmstopbtn = alarmstopbtn,
          .alarmxchk = alarmxchk,
          .alarm1chk = alarm1chk,
          .timerlist = timerlist,
          .optionsbtn = optionsbtn,
          .settingspgs = settingspgs,
          .alarm1 = alarm1,
      },
      *languages, alarmTray->Hooks(),
      [this](const timemodel::Lateness& l) { FinishRun(actions::End::Kind::alarm, l); });
  stopWatch = std::make_unique<stopwatch::StopWatch>(
      stopwatch::StopWatch::Controls{
          .secondstartbtn = secondstartbtn,
          .secondstopbtn = secondstopbtn,
          .second1img = second1img,
          .secondhhedt = secondhhedt,
          .secondmmedt = secondmmedt,
          .secondssedt = secondssedt,
          .secondmsedt = secondmsedt,
          .windownslbl = windownslbl,
          .timer3 = timer3,
      },
      *languages);
}

void Tmainform::ConnectHandlers() {
  OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
  // The window's own keys, taken before the focused control: Space pauses a countdown; the
  // modes' keys reach the mode list and the options.
  OnShortCut = [this](const ui::TShortCut& key, bool& handled) {
    handled = countdown->ShortCut(key) || modes->ShortCut(key);
  };
  // An end seen stops the countdown's call for attention; a notification may ask for the same
  // countdown again.
  finishActions->OnDismissed = [this] { countdown->EndSeen(); };
  finishActions->OnRestart = [this] { countdown->Restart(); };
  // Scripts hear of the countdown's changes and of a change of mode, and send their commands.
  countdown->OnStateChanged = [this] { PublishState(); };
  timerlist->OnChange = [this, modeChanged = timerlist->OnChange](ui::TObject* s) {
    if (modeChanged) modeChanged(s);
    PublishState();
  };
  Application().Platform().scripts.setCommandHandler(
      [this](const std::vector<std::string>& words) { return AnotherStart(words); });
  // The alarm's fields take the same key filter as the countdown's.
  auto& entry = *durationEntry;
  for (ui::TEdit* e : {alarmhhedt, alarmmmedt}) {
    e->OnKeyPress = [&entry](ui::TObject* s, char32_t& k) { entry.timerssedtKeyPress(s, k); };
  }
  languages->OnLanguageChanged = [this] {
    stopWatch->WindowsTimeProc();
    ExplainWindowLimits();
    alarmClock->ShowRingTime();
  };
  timer4->SetOnTimer([this](ui::TObject* s) { timer4Timer(s); });
  about3btn->OnClick = [this](ui::TObject* s) { about3btnClick(s); };
  Application().OnDisplayLost = [this](ui::TObject* s) { DisplayLost(s); };
  Application().Platform().instances.setRequestHandler(
      [this](const std::vector<std::string>& arguments) { return AnotherStart(arguments); });
}

void Tmainform::FinishRun(actions::End::Kind kind, const timemodel::Lateness& lateness) {
  const settings::Language& texts = languages->Texts();
  finishActions->RunFinishActions({kind, actions::LatenessLine(texts, lateness), &texts});
}

platform::InstanceReply Tmainform::AnotherStart(const std::vector<std::string>& arguments) {
  const app::ParsedCommand parsed = app::ParseCommand(arguments);
  if (!parsed.command) return {app::kExitUsage, parsed.error};
  platform::InstanceReply reply;
  bool done = false;
  Application().HandleEvent([&] {
    reply = RunCommand(*parsed.command);
    done = true;
  });
  // An error of the command has been shown in the window's error box; the later copy hears it
  // too.
  if (!done) return {app::kExitFailed, "The command failed: see the Horalix window."};
  return reply;
}

void Tmainform::DisplayLost(ui::TObject*) {
  // The place the close would leave the window at: a running countdown's bar goes back to
  // where the window stood before it.
  const settings::SettingsFile::Place place =
      countdown->Running()
          ? settings::SettingsFile::Place{countdown->SavedLeft(), countdown->SavedTop()}
          : settings::SettingsFile::Place{Left(), Top()};
  settingsFile->SaveInINI(place);
  if (alarm1->Active()) {
    alarmClock->StartUpAlarmProc(false);
  } else {
    alarmClock->NonStartUpAlarmProc(false);
  }
}

void Tmainform::FormCreate(ui::TObject*) {
  // A first start speaks the user's language; a settings file's choice, once there is one,
  // wins over it.
  languages->SelectUsersLanguage(Application().Platform().environment.uiLanguages());
  settingsFile->ReadINI();
  // However far the start gets: a step that fails ends it, and what it could not use of the
  // file stays in the file.
  struct StartDone {
    settings::SettingsFile& file;
    ~StartDone() { file.KeepWhatTheStartCouldNotUse(); }
  } startDone{*settingsFile};
  timer1->SetEnabled(false);
  timer2->SetEnabled(false);
  modes->ModeCheck();
  languages->CheckLang();
  ExplainWindowLimits();
  timerstopbtn->Hide();
  progressbar->Hide();
  alarmClock->Time24hours();
  stopWatch->WindowsTimeProc();
  eventsPage->SpecProc01Proc();
  if (options4chk->Checked()) {
    if (timerlist->ItemIndex() == app::kCountdownMode) timerstartbtn->Click();
    if (timerlist->ItemIndex() == app::kStopWatchMode) secondstartbtn->Click();
  }
  if (options5chk->Checked()) SetWindowState(ui::TWindowState::wsMinimized);
  if (alarmxchk->Checked()) alarmstartbtn->Click();
  alarmTray->FirstPaintPending = true;
  PublishState();
}

void Tmainform::ExplainWindowLimits() {
  const settings::LanguageStrings& texts = languages->Strings();
  modes->ExplainWindowLimits(texts.PlacementHint, texts.TranslucencyHint);
}

void Tmainform::timer4Timer(ui::TObject*) {
  stopWatch->WindowsTimeProc();
  alarmClock->ShowClock();
}

void Tmainform::about3btnClick(ui::TObject*) {
  // A window made on its own, without the program's start, has no about box.
  if (aboutform) aboutform->ShowModal();
}

void Tmainform::FormClose(ui::TObject*, ui::TCloseAction&) {
  // A running countdown keeps the place the window had before it became the bar; the bar's
  // own place in the corner is never worth remembering.
  if (!countdown->Running()) countdown->SavePlace();
  countdown->timerstopbtnClick(this);
  // A file that cannot be written raises, which refuses the close: the window stays.
  settingsFile->SaveInINI();
  // The settings are saved, so a failed registration is only reported: the close goes on.
  if (alarm1->Active()) alarmClock->StartUpAlarmProc();
  if (!alarm1->Active()) alarmClock->NonStartUpAlarmProc();
  alarmTray->DeleteTrayIcon(alarmClock->AlarmTimeText);
}
