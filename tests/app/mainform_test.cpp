// The main window as created: its components, its first state and its close sequence.
#include <gtest/gtest.h>

#include <set>

#include "fixture.h"

namespace {

using MainFormLayoutTest = MainFormTest;

TEST_F(MainFormLayoutTest, OwnsAllComponentsWithTheirKindsParentsAndPlaces) {
  struct Row {
    const char* name;
    const char* kind;
    const char* parent;
    int x, y, w, h;
  };
  const Row rows[] = {
      {"progressbar", "TGauge", "mainform", 0, 0, 207, 24},
      {"settingspgs", "TPageControl", "mainform", 0, 128, 241, 295},
      {"eventspage", "TTabSheet", "settingspgs", 0, 0, 233, 267},
      {"events1chk", "TCheckBox", "eventspage", 8, 0, 217, 17},
      {"events1edt", "TEdit", "eventspage", 8, 16, 217, 21},
      {"events1gbx", "TGroupBox", "eventspage", 0, 56, 233, 86},
      {"events1lbl", "TLabel", "events1gbx", 160, 19, 56, 13},
      {"events1rbt", "TRadioButton", "events1gbx", 8, 19, 81, 17},
      {"events2rbt", "TRadioButton", "events1gbx", 8, 40, 217, 17},
      {"events1spe", "TSpinEdit", "events1gbx", 88, 16, 65, 22},
      {"events2edt", "TEdit", "events1gbx", 8, 56, 185, 21},
      {"events1btn", "TBitBtn", "events1gbx", 200, 55, 25, 22},
      {"events2gbx", "TGroupBox", "eventspage", 0, 144, 233, 93},
      {"events3chk", "TCheckBox", "events2gbx", 8, 16, 217, 17},
      {"events3edt", "TEdit", "events2gbx", 8, 32, 185, 21},
      {"events2btn", "TBitBtn", "events2gbx", 200, 31, 25, 22},
      {"events4chk", "TCheckBox", "events2gbx", 8, 56, 217, 17},
      {"events5chk", "TCheckBox", "events2gbx", 8, 72, 217, 17},
      {"events6chk", "TCheckBox", "eventspage", 8, 244, 225, 17},
      {"events2chk", "TCheckBox", "eventspage", 8, 40, 217, 17},
      {"optionspage", "TTabSheet", "settingspgs", 0, 0, 233, 267},
      {"Bevel1", "TBevel", "optionspage", 0, 222, 232, 2},
      {"optionsviewgbx", "TGroupBox", "optionspage", 0, 0, 233, 204},
      {"Image1", "TImage", "optionsviewgbx", 8, 16, 32, 32},
      {"p3pblbl", "TLabel", "optionsviewgbx", 48, 12, 177, 37},
      {"options1chk", "TCheckBox", "optionsviewgbx", 8, 48, 217, 17},
      {"options2chk", "TCheckBox", "optionsviewgbx", 8, 64, 217, 17},
      {"options3chk", "TCheckBox", "optionsviewgbx", 8, 80, 217, 17},
      {"timerevents1gbx", "TGroupBox", "optionsviewgbx", 2, 100, 229, 53},
      {"Label2", "TLabel", "timerevents1gbx", 45, 33, 6, 13},
      {"Label3", "TLabel", "timerevents1gbx", 77, 33, 6, 13},
      {"Label4", "TLabel", "timerevents1gbx", 111, 33, 6, 13},
      {"Label5", "TLabel", "timerevents1gbx", 145, 33, 6, 13},
      {"Label6", "TLabel", "timerevents1gbx", 178, 33, 6, 13},
      {"Label7", "TLabel", "timerevents1gbx", 205, 33, 19, 13},
      {"Label8", "TLabel", "timerevents1gbx", 4, 33, 16, 13},
      {"options1trk", "TTrackBar", "timerevents1gbx", 6, 16, 217, 18},
      {"timerevents2gbx", "TGroupBox", "optionsviewgbx", 2, 153, 229, 49},
      {"Label1", "TLabel", "timerevents2gbx", 7, 32, 14, 13},
      {"Label9", "TLabel", "timerevents2gbx", 55, 32, 20, 13},
      {"Label10", "TLabel", "timerevents2gbx", 108, 32, 20, 13},
      {"Label11", "TLabel", "timerevents2gbx", 159, 32, 20, 13},
      {"Label12", "TLabel", "timerevents2gbx", 204, 32, 20, 13},
      {"options2trk", "TTrackBar", "timerevents2gbx", 6, 16, 217, 18},
      {"options4chk", "TCheckBox", "optionspage", 8, 204, 225, 17},
      {"alarmpgbx", "TGroupBox", "optionspage", 0, 234, 233, 33},
      {"alarmspeclbl", "TLabel", "alarmpgbx", 4, 11, 6, 13},
      {"alarm1chk", "TCheckBox", "alarmpgbx", 13, 12, 212, 14},
      {"helppage", "TTabSheet", "settingspgs", 0, 0, 233, 267},
      {"about3btn", "TButton", "helppage", 0, 239, 232, 25},
      {"p3chk1gbx", "TGroupBox", "helppage", 0, 80, 233, 73},
      {"p3chk1lbl", "TLabel", "p3chk1gbx", 8, 15, 217, 37},
      {"options5chk", "TCheckBox", "p3chk1gbx", 8, 52, 217, 17},
      {"p3btn1gbx", "TGroupBox", "helppage", 0, 160, 233, 73},
      {"p3btn1lbl", "TLabel", "p3btn1gbx", 8, 15, 217, 23},
      {"optionsrestorebtn", "TButton", "p3btn1gbx", 75, 42, 153, 25},
      {"p3langgbx", "TGroupBox", "helppage", 0, 0, 233, 81},
      {"optionslnglbl", "TLabel", "p3langgbx", 4, 58, 62, 13},
      {"p3langlbl", "TLabel", "p3langgbx", 8, 15, 217, 37},
      {"optionslnglist", "TComboBox", "p3langgbx", 74, 55, 153, 21},
      {"timergbx", "TGroupBox", "mainform", 1, 20, 240, 101},
      {"timermmedt", "TEdit", "timergbx", 144, 38, 41, 21},
      {"timertimelist", "TComboBox", "timergbx", 96, 12, 137, 21},
      {"timerstartbtn", "TBitBtn", "timergbx", 96, 67, 137, 25},
      {"timercustchk", "TRadioButton", "timergbx", 8, 41, 97, 17},
      {"timerssedt", "TEdit", "timergbx", 192, 38, 41, 21},
      {"timerstandchk", "TRadioButton", "timergbx", 8, 16, 80, 17},
      {"timerhhedt", "TEdit", "timergbx", 96, 38, 41, 21},
      {"alramgbx", "TGroupBox", "mainform", 1, 20, 240, 101},
      {"alarm2lbl", "TLabel", "alramgbx", 3, 38, 42, 13},
      {"alarmtimelbl", "TLabel", "alramgbx", 3, 8, 234, 13},
      {"alarmstartbtn", "TBitBtn", "alramgbx", 96, 67, 137, 25},
      {"alarmhhedt", "TEdit", "alramgbx", 48, 34, 41, 21},
      {"alarmmmedt", "TEdit", "alramgbx", 96, 34, 41, 21},
      {"alarmamlist", "TComboBox", "alramgbx", 144, 34, 89, 21},
      {"alarmstopbtn", "TBitBtn", "alramgbx", 96, 67, 137, 25},
      {"alarmxchk", "TCheckBox", "alramgbx", 0, 0, 1, 1},
      {"secondgbx", "TGroupBox", "mainform", 1, 20, 240, 101},
      {"windownslbl", "TLabel", "secondgbx", 3, 8, 234, 13},
      {"second1img", "TImage", "secondgbx", 10, 28, 32, 32},
      {"secondstartbtn", "TBitBtn", "secondgbx", 96, 67, 137, 25},
      {"secondhhedt", "TEdit", "secondgbx", 48, 34, 41, 21},
      {"secondmmedt", "TEdit", "secondgbx", 96, 34, 41, 21},
      {"secondssedt", "TEdit", "secondgbx", 144, 34, 41, 21},
      {"secondmsedt", "TEdit", "secondgbx", 192, 34, 41, 21},
      {"secondstopbtn", "TBitBtn", "secondgbx", 96, 67, 137, 25},
      {"optionsbtn", "TBitBtn", "mainform", 8, 87, 81, 25},
      {"timerstopbtn", "TBitBtn", "mainform", 207, 0, 35, 25},
      {"timerlist", "TComboBox", "mainform", 1, 0, 240, 22},
      {"ListBox1", "TListBox", "mainform", 500, 500, 0, 0},
  };
  const char* nonVisual[][2] = {
      {"timer3", "TAccuTimer"},    {"timer1", "TTimer"},         {"timer2", "TTimer"},
      {"fileopen", "TOpenDialog"}, {"timer4", "TTimer"},         {"soundopen", "TOpenDialog"},
      {"alarm1", "TRealAlarm"},    {"alarmpopup", "TPopupMenu"}, {"Show1", "TMenuItem"},
      {"Hide1", "TMenuItem"},      {"Close1", "TMenuItem"}};
  EXPECT_EQ(form->ComponentCount(), 101);
  ASSERT_EQ(std::size(rows) + std::size(nonVisual), 101u);
  std::set<std::string> names;
  for (const auto& c : form->Components()) names.insert(c->Name());
  EXPECT_EQ(names.size(), 101u) << "component names repeat";
  for (const Row& r : rows) {
    auto* c = dynamic_cast<ui::TControl*>(form->FindComponent(r.name));
    ASSERT_NE(c, nullptr) << r.name;
    EXPECT_EQ(c->ClassName(), r.kind) << r.name;
    ASSERT_NE(c->Parent(), nullptr) << r.name;
    EXPECT_EQ(c->Parent()->Name(), r.parent) << r.name;
    EXPECT_EQ(c->Left(), r.x) << r.name;
    EXPECT_EQ(c->Top(), r.y) << r.name;
    EXPECT_EQ(c->Width(), r.w) << r.name;
    EXPECT_EQ(c->Height(), r.h) << r.name;
  }
  for (const auto& [name, kind] : nonVisual) {
    ui::TComponent* c = form->FindComponent(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->ClassName(), kind);
  }
  EXPECT_EQ(form->settingspgs->Pages(),
            (std::vector<ui::TTabSheet*>{form->eventspage, form->optionspage, form->helppage}));
}

TEST_F(MainFormLayoutTest, StartsWithTheStatesOfAFirstStart) {
  EXPECT_EQ(form->Left(), 315);
  EXPECT_EQ(form->Top(), 122);
  EXPECT_EQ(form->Width(), 248);
  EXPECT_EQ(form->Height(), 147);
  EXPECT_EQ(form->ClientWidth(), 242);
  EXPECT_EQ(form->ClientHeight(), 122);
  EXPECT_EQ(form->BorderStyle(), ui::TFormBorderStyle::bsSingle);
  EXPECT_EQ(form->timerlist->ItemIndex(), -1);
  EXPECT_EQ(form->timerlist->Text(), "TIMER");
  EXPECT_EQ(form->timertimelist->ItemIndex(), 0);
  EXPECT_EQ(form->timertimelist->Text(), "1 minute");
  EXPECT_TRUE(form->timerstandchk->Checked());
  EXPECT_FALSE(form->timercustchk->Checked());
  EXPECT_TRUE(form->timergbx->Visible());
  EXPECT_FALSE(form->alramgbx->Visible());
  EXPECT_FALSE(form->secondgbx->Visible());
  EXPECT_FALSE(form->settingspgs->Visible());
  EXPECT_FALSE(form->progressbar->Visible());
  EXPECT_FALSE(form->timerstopbtn->Visible());
  EXPECT_FALSE(form->timer1->Enabled());
  EXPECT_FALSE(form->timer2->Enabled());
  EXPECT_TRUE(form->timer4->Enabled());
  EXPECT_EQ(form->timer1->Interval(), 1000u);
  EXPECT_FALSE(form->alarm1->Active());
  EXPECT_FALSE(form->timer3->Enabled());
  EXPECT_EQ(form->options1trk->Position(), 3);
  EXPECT_EQ(form->options2trk->Position(), 0);
  EXPECT_EQ(form->events1spe->Value(), 3);
  EXPECT_EQ(form->events1edt->Text(), "The time is over!");
  EXPECT_EQ(form->events2edt->Text(), "c:\\sound.wav");
  EXPECT_EQ(form->events3edt->Text(), "c:\\application.exe");
  for (ui::TCheckBox* on : {form->events1chk, form->events2chk, form->options1chk,
                            form->options2chk, form->options3chk}) {
    EXPECT_TRUE(on->Checked()) << on->Name();
  }
  for (ui::TCheckBox* off :
       {form->events3chk, form->events4chk, form->events5chk, form->events6chk, form->options4chk,
        form->options5chk, form->alarm1chk, form->alarmxchk}) {
    EXPECT_FALSE(off->Checked()) << off->Name();
  }
  EXPECT_EQ(form->timerhhedt->MaxLength(), 2);
  EXPECT_TRUE(form->secondmsedt->ReadOnly());
  EXPECT_EQ(form->soundopen->Filter, "WAV Files (*.wav)|*.wav;");
  EXPECT_EQ(form->FirstPaintPending, 1);
  EXPECT_EQ(mainform, form);
  // The English table ran at creation: no placeholder is left in view.
  EXPECT_EQ(form->Caption(), "Horalix");
  EXPECT_EQ(app->Title(), "Horalix");
  EXPECT_EQ(form->timerstartbtn->Caption(), ">>");
  EXPECT_TRUE(sim.messageBoxes.empty());
}

TEST_F(MainFormLayoutTest, StartImmediatelyRunsTheCountdownOnlyInTheTimerMode) {
  form->options4chk->SetChecked(true);
  for (int mode : {-1, 1, 2}) {
    form->timerlist->SetItemIndex(mode);
    form->FormCreate(form);
    EXPECT_FALSE(form->CountdownRunning()) << mode;
  }
  form->timerlist->SetItemIndex(0);
  form->options5chk->SetChecked(true);
  form->FormCreate(form);
  EXPECT_TRUE(form->CountdownRunning());
  EXPECT_TRUE(form->progressbar->Visible());
  EXPECT_EQ(form->WindowState(), ui::TWindowState::wsMinimized);
}

TEST_F(MainFormLayoutTest, AStartUpErrorSkipsTheRemainingSteps) {
  form->options4chk->SetChecked(true);
  form->options5chk->SetChecked(true);
  form->timerlist->SetItemIndex(0);
  form->timercustchk->SetChecked(true);
  form->timerssedt->SetText("x5");
  form->FirstPaintPending = 0;
  app->HandleEvent([this] { form->FormCreate(form); });
  ASSERT_EQ(sim.messageBoxes.size(), 1u);
  EXPECT_EQ(sim.messageBoxes[0].text, "'x5' is not a valid integer value.");
  EXPECT_EQ(form->WindowState(), ui::TWindowState::wsNormal);
  EXPECT_EQ(form->FirstPaintPending, 0);
  EXPECT_FALSE(form->CountdownRunning());
}

// The close sequence puts the window where the user had it, whenever the close comes.
TEST_F(MainFormLayoutTest, CloseSavesThePlaceTheWindowHadBeforeTheCountdown) {
  struct Case {
    const char* when;
    double secondsIntoRun;  // < 0: no countdown runs
  } cases[] = {{"idle", -1}, {"first second", 0.5}, {"after first tick", 1.5}};
  for (const Case& c : cases) {
    SetUp();
    form->SetBounds(400, 300, form->Width(), form->Height());
    if (c.secondsIntoRun >= 0) {
      StartStandard(0);
      ASSERT_EQ(form->Left(), 0) << c.when;
      Wait(c.secondsIntoRun);
    }
    app->HandleEvent([this] { form->Close(); });
    EXPECT_EQ(form->SavedLeft, 400) << c.when;
    EXPECT_EQ(form->SavedTop, 300) << c.when;
    EXPECT_EQ(form->Left(), 400) << c.when;
    EXPECT_EQ(form->Top(), 300) << c.when;
    EXPECT_EQ(form->Height(), 147) << c.when;
    EXPECT_FALSE(form->CountdownRunning()) << c.when;
    EXPECT_TRUE(app->Terminated()) << c.when;
  }
}

}  // namespace
