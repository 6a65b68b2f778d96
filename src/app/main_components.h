// SPDX-License-Identifier: MIT
// The main window's 104 components, in the nesting order of the window. The inventory table
// in main_layout.cpp makes each of them and fills these pointers; the window owns them.
#pragma once

#include "alarm/ralarm.h"
#include "stopwatch/AccuTime.h"
#include "ui/comctrls.h"
#include "ui/form.h"
#include "ui/menus.h"
#include "ui/open_dialog.h"
#include "ui/stdctrls.h"
#include "ui/timer.h"

struct MainComponents {
  // Sits on the top row at x 0 with a width of 207, so it ends where timerstopbtn begins at x 207.
  ui::TGauge* progressbar = nullptr;
  // Holds the events, options, about and alerts pages. It is hidden at creation and is shown only
  // when the options button toggles it, which also makes the window taller.
  ui::TPageControl* settingspgs = nullptr;
  ui::TTabSheet* eventspage = nullptr;
  ui::TCheckBox* events1chk = nullptr;
  ui::TEdit* events1edt = nullptr;
  ui::TGroupBox* events1gbx = nullptr;
  ui::TLabel* events1lbl = nullptr;
  ui::TRadioButton* events1rbt = nullptr;
  ui::TRadioButton* events2rbt = nullptr;
  ui::TSpinEdit* events1spe = nullptr;
  ui::TEdit* events2edt = nullptr;
  ui::TBitBtn* events1btn = nullptr;
  ui::TGroupBox* events2gbx = nullptr;
  ui::TCheckBox* events3chk = nullptr;
  ui::TEdit* events3edt = nullptr;
  ui::TBitBtn* events2btn = nullptr;
  ui::TCheckBox* events4chk = nullptr;
  ui::TCheckBox* events5chk = nullptr;
  ui::TCheckBox* events6chk = nullptr;
  ui::TCheckBox* events2chk = nullptr;
  ui::TTabSheet* optionspage = nullptr;
  // A 2-pixel-high line across the options page, between the start option and the alarm priority
  // box.
  ui::TBevel* Bevel1 = nullptr;
  ui::TGroupBox* optionsviewgbx = nullptr;
  ui::TImage* Image1 = nullptr;
  ui::TLabel* p3pblbl = nullptr;
  ui::TCheckBox* options1chk = nullptr;
  ui::TCheckBox* options2chk = nullptr;
  ui::TCheckBox* options3chk = nullptr;
  ui::TGroupBox* timerevents1gbx = nullptr;
  ui::TLabel* Label2 = nullptr;
  ui::TLabel* Label3 = nullptr;
  ui::TLabel* Label4 = nullptr;
  ui::TLabel* Label5 = nullptr;
  ui::TLabel* Label6 = nullptr;
  ui::TLabel* Label7 = nullptr;
  ui::TLabel* Label8 = nullptr;
  ui::TTrackBar* options1trk = nullptr;
  ui::TGroupBox* timerevents2gbx = nullptr;
  ui::TLabel* Label1 = nullptr;
  ui::TLabel* Label9 = nullptr;
  ui::TLabel* Label10 = nullptr;
  ui::TLabel* Label11 = nullptr;
  ui::TLabel* Label12 = nullptr;
  ui::TTrackBar* options2trk = nullptr;
  ui::TCheckBox* options4chk = nullptr;
  ui::TGroupBox* alarmpgbx = nullptr;
  // Hidden at creation, like alarm1chk beside it. Modes shows both of them only in the alarm clock
  // mode.
  ui::TLabel* alarmspeclbl = nullptr;
  ui::TCheckBox* alarm1chk = nullptr;
  ui::TTabSheet* helppage = nullptr;
  ui::TButton* about3btn = nullptr;
  ui::TGroupBox* p3chk1gbx = nullptr;
  ui::TLabel* p3chk1lbl = nullptr;
  ui::TCheckBox* options5chk = nullptr;
  ui::TGroupBox* p3btn1gbx = nullptr;
  ui::TLabel* p3btn1lbl = nullptr;
  ui::TButton* optionsrestorebtn = nullptr;
  ui::TGroupBox* p3langgbx = nullptr;
  ui::TLabel* optionslnglbl = nullptr;
  ui::TLabel* p3langlbl = nullptr;
  ui::TComboBox* optionslnglist = nullptr;
  ui::TTabSheet* alertspage = nullptr;
  ui::TCheckBox* alerts1chk = nullptr;
  ui::TCheckBox* alerts2chk = nullptr;
  // The countdown box. alramgbx and secondgbx have the same place, and ModeCheck shows only the
  // box of the selected mode.
  ui::TGroupBox* timergbx = nullptr;
  ui::TEdit* timermmedt = nullptr;
  ui::TComboBox* timertimelist = nullptr;
  ui::TBitBtn* timerstartbtn = nullptr;
  ui::TRadioButton* timercustchk = nullptr;
  ui::TEdit* timerssedt = nullptr;
  ui::TRadioButton* timerstandchk = nullptr;
  ui::TEdit* timerhhedt = nullptr;
  ui::TGroupBox* alramgbx = nullptr;
  ui::TLabel* alarm2lbl = nullptr;
  ui::TLabel* alarmtimelbl = nullptr;
  ui::TBitBtn* alarmstartbtn = nullptr;
  ui::TEdit* alarmhhedt = nullptr;
  ui::TEdit* alarmmmedt = nullptr;
  ui::TComboBox* alarmamlist = nullptr;
  ui::TBitBtn* alarmstopbtn = nullptr;
  // A hidden check box, 1 by 1 pixel, at the corner of the alarm box, with no caption.
  ui::TCheckBox* alarmxchk = nullptr;
  ui::TGroupBox* secondgbx = nullptr;
  ui::TLabel* windownslbl = nullptr;
  ui::TImage* second1img = nullptr;
  ui::TBitBtn* secondstartbtn = nullptr;
  ui::TEdit* secondhhedt = nullptr;
  ui::TEdit* secondmmedt = nullptr;
  ui::TEdit* secondssedt = nullptr;
  ui::TEdit* secondmsedt = nullptr;
  ui::TBitBtn* secondstopbtn = nullptr;
  ui::TBitBtn* optionsbtn = nullptr;
  ui::TBitBtn* timerstopbtn = nullptr;
  // Lists TIMER, ALARMCLOCK and STOP-WATCH. Its item index picks which of the three mode boxes is
  // visible, and changing it closes the settings pages.
  ui::TComboBox* timerlist = nullptr;
  // Hidden at creation, with zero size, at 500, 500.
  ui::TListBox* ListBox1 = nullptr;
  // Made stopped, like timer1 and timer2. timer4 is made running, with missed ticks collapsed into
  // one.
  TAccuTimer* timer3 = nullptr;
  ui::TTimer* timer1 = nullptr;
  ui::TTimer* timer2 = nullptr;
  // Its file filter comes from the running system, and soundopen gets a separate filter the same
  // way.
  ui::TOpenDialog* fileopen = nullptr;
  ui::TTimer* timer4 = nullptr;
  ui::TOpenDialog* soundopen = nullptr;
  TRealAlarm* alarm1 = nullptr;
  // Made with no state of its own at creation. The rows for Show1, Hide1 and Close1 add those
  // items to it in that order.
  ui::TPopupMenu* alarmpopup = nullptr;
  ui::TMenuItem* Show1 = nullptr;
  ui::TMenuItem* Hide1 = nullptr;
  ui::TMenuItem* Close1 = nullptr;
};

// Makes every component of the inventory on the form, parents before their children, with its
// place, caption and state at creation.
void CreateMainComponents(ui::TForm& form, MainComponents& components);
