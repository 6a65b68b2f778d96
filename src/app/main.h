// The main window: all its components, the unit's variables and the handlers.
#pragma once

#include <cstdint>
#include <string>

#include "alarm/ralarm.h"
#include "stopwatch/AccuTime.h"
#include "ui/application.h"
#include "ui/comctrls.h"
#include "ui/form.h"
#include "ui/menus.h"
#include "ui/open_dialog.h"
#include "ui/stdctrls.h"
#include "ui/sysutils.h"
#include "ui/timer.h"

class TEventThread;
class TMsgThread;
class TSndFileThread;
class TAppThread;
class TRebootThread;

class Tmainform final : public ui::TForm {
 public:
  explicit Tmainform(ui::TApplication& app);
  ~Tmainform() override;
  std::string ClassName() const override { return "Tmainform"; }

  // Start-up and close.
  void FormCreate(ui::TObject* Sender);
  void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);

  // Countdown duration entry.
  void CountCustomTimeProc();
  void timerssedtKeyPress(ui::TObject* Sender, char32_t& Key);
  void timerssedtClick(ui::TObject* Sender);
  void timertimelistClick(ui::TObject* Sender);

  // Countdown run and the progress-bar window.
  void timerstartbtnClick(ui::TObject* Sender);
  void TimerStartProc();
  void CheckBarWidth();
  void SetBlend(std::uint8_t Alpha, platform::WindowHandle Handle);
  static ui::TDateTime SecondsToTime(std::uint32_t Seconds);
  void timer1Timer(ui::TObject* Sender);
  void timer2Timer(ui::TObject* Sender);
  void timerstopbtnClick(ui::TObject* Sender);
  // True from a countdown's start until its stop or end.
  bool CountdownRunning() const { return timer2->Enabled(); }

  // Interface language.
  void CheckLang();
  void EngLang();
  void RusLang();
  void optionslnglistChange(ui::TObject* Sender);

  // Components, in the nesting order of the window.
  ui::TGauge* progressbar;
  ui::TPageControl* settingspgs;
  ui::TTabSheet* eventspage;
  ui::TCheckBox* events1chk;
  ui::TEdit* events1edt;
  ui::TGroupBox* events1gbx;
  ui::TLabel* events1lbl;
  ui::TRadioButton* events1rbt;
  ui::TRadioButton* events2rbt;
  ui::TSpinEdit* events1spe;
  ui::TEdit* events2edt;
  ui::TBitBtn* events1btn;
  ui::TGroupBox* events2gbx;
  ui::TCheckBox* events3chk;
  ui::TEdit* events3edt;
  ui::TBitBtn* events2btn;
  ui::TCheckBox* events4chk;
  ui::TCheckBox* events5chk;
  ui::TCheckBox* events6chk;
  ui::TCheckBox* events2chk;
  ui::TTabSheet* optionspage;
  ui::TBevel* Bevel1;
  ui::TGroupBox* optionsviewgbx;
  ui::TImage* Image1;
  ui::TLabel* p3pblbl;
  ui::TCheckBox* options1chk;
  ui::TCheckBox* options2chk;
  ui::TCheckBox* options3chk;
  ui::TGroupBox* timerevents1gbx;
  ui::TLabel* Label2;
  ui::TLabel* Label3;
  ui::TLabel* Label4;
  ui::TLabel* Label5;
  ui::TLabel* Label6;
  ui::TLabel* Label7;
  ui::TLabel* Label8;
  ui::TTrackBar* options1trk;
  ui::TGroupBox* timerevents2gbx;
  ui::TLabel* Label1;
  ui::TLabel* Label9;
  ui::TLabel* Label10;
  ui::TLabel* Label11;
  ui::TLabel* Label12;
  ui::TTrackBar* options2trk;
  ui::TCheckBox* options4chk;
  ui::TGroupBox* alarmpgbx;
  ui::TLabel* alarmspeclbl;
  ui::TCheckBox* alarm1chk;
  ui::TTabSheet* helppage;
  ui::TButton* about3btn;
  ui::TGroupBox* p3chk1gbx;
  ui::TLabel* p3chk1lbl;
  ui::TCheckBox* options5chk;
  ui::TGroupBox* p3btn1gbx;
  ui::TLabel* p3btn1lbl;
  ui::TButton* optionsrestorebtn;
  ui::TGroupBox* p3langgbx;
  ui::TLabel* optionslnglbl;
  ui::TLabel* p3langlbl;
  ui::TComboBox* optionslnglist;
  ui::TGroupBox* timergbx;
  ui::TEdit* timermmedt;
  ui::TComboBox* timertimelist;
  ui::TBitBtn* timerstartbtn;
  ui::TRadioButton* timercustchk;
  ui::TEdit* timerssedt;
  ui::TRadioButton* timerstandchk;
  ui::TEdit* timerhhedt;
  ui::TGroupBox* alramgbx;
  ui::TLabel* alarm2lbl;
  ui::TLabel* alarmtimelbl;
  ui::TBitBtn* alarmstartbtn;
  ui::TEdit* alarmhhedt;
  ui::TEdit* alarmmmedt;
  ui::TComboBox* alarmamlist;
  ui::TBitBtn* alarmstopbtn;
  ui::TCheckBox* alarmxchk;
  ui::TGroupBox* secondgbx;
  ui::TLabel* windownslbl;
  ui::TImage* second1img;
  ui::TBitBtn* secondstartbtn;
  ui::TEdit* secondhhedt;
  ui::TEdit* secondmmedt;
  ui::TEdit* secondssedt;
  ui::TEdit* secondmsedt;
  ui::TBitBtn* secondstopbtn;
  ui::TBitBtn* optionsbtn;
  ui::TBitBtn* timerstopbtn;
  ui::TComboBox* timerlist;
  ui::TListBox* ListBox1;
  TAccuTimer* timer3;
  ui::TTimer* timer1;
  ui::TTimer* timer2;
  ui::TOpenDialog* fileopen;
  ui::TTimer* timer4;
  ui::TOpenDialog* soundopen;
  TRealAlarm* alarm1;
  ui::TPopupMenu* alarmpopup;
  ui::TMenuItem* Show1;
  ui::TMenuItem* Hide1;
  ui::TMenuItem* Close1;

  // Worker threads, each the last of its kind started.
  TEventThread* FEventThread = nullptr;
  TMsgThread* FMsgThread = nullptr;
  TSndFileThread* FSndFileThread = nullptr;
  TAppThread* FAppThread = nullptr;
  TRebootThread* FRebootThread = nullptr;

  // Variables of the main window's unit.
  std::string UptimeLabelText, DaySuffix, HourSuffix, MinuteSuffix, SecondSuffix;
  std::int32_t CustomSeconds = 0;
  std::int32_t SavedTop = 0, SavedLeft = 0;
  std::int32_t BarHeight = 0;
  std::string AppTitleText, MainCaptionText;
  std::int32_t SecondsLeft = 0;
  std::string TimeLeftSuffix;
  std::string AlarmTimeText;
  std::string ExePathText;
  std::uintptr_t RasConnHandle = 0;
  int FirstPaintPending = 0;

 private:
  void CreateComponents();
  void CreateEventsPage();
  void CreateOptionsPage();
  void CreateHelpPage();
  void CreateTimerGroup();
  void CreateAlarmGroup();
  void CreateSecondGroup();
  void CreateTopRowAndNonVisual();
  void ConnectHandlers();
};

// The one main window while it exists.
extern Tmainform* mainform;
