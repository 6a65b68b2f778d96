// SPDX-License-Identifier: MIT
// The alarm-clock mode on its own: a window with just the controls it works on, on the
// simulated platform, with the window's tray and visibility as a record of hook calls.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "alarm/alarm_clock.h"
#include "sim_window_test.h"
#include "ui/application.h"
#include "ui/timer.h"

class AlarmClockWindow final : public ui::TForm {
 public:
  explicit AlarmClockWindow(ui::TApplication& app) : ui::TForm(app, "alarmclockform") {
    timerlist = Make<ui::TComboBox>("timerlist", this);
    optionsbtn = Make<ui::TBitBtn>("optionsbtn", this);
    settingspgs = Make<ui::TPageControl>("settingspgs", this);
    settingspgs->Hide();
    alarm1chk = Make<ui::TCheckBox>("alarm1chk", settingspgs);
    alramgbx = Make<ui::TGroupBox>("alramgbx", this);
    alarmtimelbl = Make<ui::TLabel>("alarmtimelbl", alramgbx);
    alarmtimelbl->SetCaption("loading...");
    alarmhhedt = Make<ui::TEdit>("alarmhhedt", alramgbx);
    alarmmmedt = Make<ui::TEdit>("alarmmmedt", alramgbx);
    for (ui::TEdit* field : {alarmhhedt, alarmmmedt}) field->SetMaxLength(2);
    alarmamlist = Make<ui::TComboBox>("alarmamlist", alramgbx);
    alarmamlist->SetItems({"AM", "PM"});
    alarmamlist->SetItemIndex(0);
    alarmstartbtn = Make<ui::TBitBtn>("alarmstartbtn", alramgbx);
    alarmstopbtn = Make<ui::TBitBtn>("alarmstopbtn", alramgbx);
    alarmstopbtn->SetCaption("X");
    alarmstopbtn->Hide();
    alarmxchk = Make<ui::TCheckBox>("alarmxchk", alramgbx);
    alarm1 = Make<TRealAlarm>("alarm1");
    timer4 = Make<ui::TTimer>("timer4");
    timer4->SetMissedTicks(platform::MissedTicks::OneForAll);
    optionslnglist = Make<ui::TComboBox>("optionslnglist", settingspgs);
    optionslnglist->SetItems(settings::LanguageNames());
    optionslnglist->SetItemIndex(0);
    languages = std::make_unique<settings::Languages>(
        settings::Languages::Controls{.window = this, .optionslnglist = optionslnglist});

    clock = std::make_unique<alarmclock::AlarmClock>(
        alarmclock::AlarmClock::Controls{this, alarmtimelbl, alarmhhedt, alarmmmedt, alarmamlist,
                                         alarmstartbtn, alarmstopbtn, alarmxchk, alarm1chk,
                                         timerlist, optionsbtn, settingspgs, alarm1},
        *languages,
        alarmclock::AlarmClock::WindowHooks{
            .addTrayIcon = [this](const std::string& text) { hooks.push_back("tray " + text); },
            .deleteTrayIcon = [this](const std::string&) { hooks.push_back("untray"); },
            .hideWindow = [this] { hooks.push_back("hide"); },
            .showWindow = [this] { hooks.push_back("show"); },
        },
        [this](const timemodel::Lateness& l) {
          hooks.push_back("finish");
          lateness = l;
        });
    // The settings panel's button only opens and closes the panel here.
    optionsbtn->OnClick = [this](ui::TObject*) {
      settingspgs->SetVisible(!settingspgs->Visible());
    };
    timer4->SetOnTimer([this](ui::TObject*) { clock->ShowClock(); });
  }

  ui::TComboBox* timerlist;
  ui::TBitBtn* optionsbtn;
  ui::TPageControl* settingspgs;
  ui::TCheckBox* alarm1chk;
  ui::TGroupBox* alramgbx;
  ui::TLabel* alarmtimelbl;
  ui::TEdit* alarmhhedt;
  ui::TEdit* alarmmmedt;
  ui::TComboBox* alarmamlist;
  ui::TBitBtn* alarmstartbtn;
  ui::TBitBtn* alarmstopbtn;
  ui::TCheckBox* alarmxchk;
  TRealAlarm* alarm1;
  ui::TTimer* timer4;

  std::unique_ptr<alarmclock::AlarmClock> clock;
  // The window's hooks and the finish actions, in the order called: "tray TEXT", "untray",
  // "hide", "show", "finish".
  ui::TComboBox* optionslnglist;
  std::unique_ptr<settings::Languages> languages;
  std::vector<std::string> hooks;
  // How late the last alarm fired.
  timemodel::Lateness lateness;
};

class AlarmClockTest : public SimWindowTest<AlarmClockWindow> {
 protected:
  void SetClock(int h, int m, int s, int ms = 0) { sim.setLocalTime({2026, 12, 16, h, m, s, ms}); }

  // The user types the fields, picks AM (0) or PM (1) and the priority, and starts.
  void Start(const std::string& hour, const std::string& minute, int halfOfDay,
             bool priority = false) {
    form->alarmhhedt->SetText(hour);
    form->alarmmmedt->SetText(minute);
    form->alarmamlist->SetItemIndex(halfOfDay);
    form->alarm1chk->SetChecked(priority);
    UserClick(form->alarmstartbtn);
  }

  // Idle: start shown, the fields, the list, the mode list and the options button usable, no
  // alarm set or armed.
  void ExpectIdle() {
    EXPECT_TRUE(form->alarmstartbtn->Visible());
    EXPECT_FALSE(form->alarmstopbtn->Visible());
    for (ui::TControl* c :
         std::vector<ui::TControl*>{form->alarmhhedt, form->alarmmmedt, form->alarmamlist,
                                    form->timerlist, form->optionsbtn}) {
      EXPECT_TRUE(c->Enabled()) << c->Name();
    }
    EXPECT_FALSE(form->alarmxchk->Checked());
    EXPECT_FALSE(form->alarm1->Active());
  }
};
