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
  CreateComponents();
  ConnectHandlers();
  OnCreate = [this](ui::TObject* s) { FormCreate(s); };
}

Tmainform::~Tmainform() {
  if (mainform == this) mainform = nullptr;
}

void Tmainform::ConnectHandlers() {
  OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
  auto keyFilter = [this](ui::TObject* s, char32_t& k) { timerssedtKeyPress(s, k); };
  for (ui::TEdit* e : {timerhhedt, timermmedt, timerssedt, alarmhhedt, alarmmmedt}) {
    e->OnKeyPress = keyFilter;
  }
  for (ui::TEdit* e : {timerhhedt, timermmedt, timerssedt}) {
    e->OnClick = [this](ui::TObject* s) { timerssedtClick(s); };
  }
  timertimelist->OnClick = [this](ui::TObject* s) { timertimelistClick(s); };
  timerstartbtn->OnClick = [this](ui::TObject* s) { timerstartbtnClick(s); };
  timerstopbtn->OnClick = [this](ui::TObject* s) { timerstopbtnClick(s); };
  timer1->SetOnTimer([this](ui::TObject* s) { timer1Timer(s); });
  timer2->SetOnTimer([this](ui::TObject* s) { timer2Timer(s); });
  optionslnglist->OnChange = [this](ui::TObject* s) { optionslnglistChange(s); };
}

void Tmainform::FormCreate(ui::TObject*) {
  timer1->SetEnabled(false);
  timer2->SetEnabled(false);
  CheckLang();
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
  if (!CountdownRunning()) {
    SavedTop = Top();
    SavedLeft = Left();
  }
  timerstopbtnClick(this);
}
