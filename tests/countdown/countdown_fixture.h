// SPDX-License-Identifier: MIT
// The countdown on its own: a window with just the controls it works on, on the simulated
// platform, with the English texts.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "countdown/countdown_run.h"
#include "countdown/duration_entry.h"
#include "sim_window_test.h"
#include "ui/application.h"

// A form that holds only the controls that CountdownRun, DurationEntry and Languages are handed,
// set to a known start: standard choice checked, first list item chosen, bar, stop button and
// settings pages hidden, both timers off. It then builds the three helpers on those controls and
// applies the English texts.
class CountdownWindow final : public ui::TForm {
 public:
  explicit CountdownWindow(ui::TApplication& app) : ui::TForm(app, "countdownform") {
    // The zero width and height are replaced by the client size set next; the run tests expect the
    // window back at 248 by 147 after a run, which is the 242 by 122 client plus the frame.
    SetBounds(315, 122, 0, 0);
    SetClientSize(242, 122);
    timerlist = Make<ui::TComboBox>("timerlist", this);
    timergbx = Make<ui::TGroupBox>("timergbx", this);
    timertimelist = Make<ui::TComboBox>("timertimelist", timergbx);
    // Sixteen items with the same text; in the tests the length follows the chosen index (0 a
    // minute, 3 five minutes, 10 ninety minutes, 15 a day), not this text.
    timertimelist->SetItems(std::vector<std::string>(16, "a duration"));
    timertimelist->SetItemIndex(0);
    timerstandchk = Make<ui::TRadioButton>("timerstandchk", timergbx);
    timerstandchk->SetChecked(true);
    timercustchk = Make<ui::TRadioButton>("timercustchk", timergbx);
    timerhhedt = Make<ui::TEdit>("timerhhedt", timergbx);
    timermmedt = Make<ui::TEdit>("timermmedt", timergbx);
    timerssedt = Make<ui::TEdit>("timerssedt", timergbx);
    // Only typing is held to two characters: the tests put longer texts in with SetText and see
    // them counted.
    for (ui::TEdit* field : {timerhhedt, timermmedt, timerssedt}) field->SetMaxLength(2);
    timerstartbtn = Make<ui::TBitBtn>("timerstartbtn", timergbx);
    timerstartbtn->SetDefault(true);
    optionsbtn = Make<ui::TBitBtn>("optionsbtn", this);
    progressbar = Make<ui::TGauge>("progressbar", this);
    progressbar->SetBounds(0, 0, 207, 24);
    progressbar->Hide();
    timerstopbtn = Make<ui::TBitBtn>("timerstopbtn", this);
    timerstopbtn->SetBounds(207, 0, 35, 25);
    // Start and stop are both default buttons; the tests press Enter and expect the one that shows
    // to take it.
    timerstopbtn->SetDefault(true);
    timerstopbtn->Hide();
    settingspgs = Make<ui::TPageControl>("settingspgs", this);
    settingspgs->Hide();
    // Three check boxes with one shared name, all on; the tests switch the first two off for the
    // placement case, and the third decides whether the bar window keeps its header.
    for (ui::TCheckBox** box : {&options1chk, &options2chk, &options3chk}) {
      *box = Make<ui::TCheckBox>("option", settingspgs);
      (*box)->SetChecked(true);
    }
    options1trk = Make<ui::TTrackBar>("options1trk", settingspgs);
    // The bar height step: 1 to 7 give 16, 20, 24, 28, 34, 38 and 42 pixels in the tests, so 3
    // starts at 24.
    options1trk->SetRange(1, 7);
    options1trk->SetPosition(3);
    options2trk = Make<ui::TTrackBar>("options2trk", settingspgs);
    // The transparency step: 0 to 4 give alpha 255, 204, 153, 102 and 51, so 0 leaves the window
    // opaque.
    options2trk->SetRange(0, 4);
    options2trk->SetPosition(0);
    optionslnglist = Make<ui::TComboBox>("optionslnglist", settingspgs);
    optionslnglist->SetItems(settings::LanguageNames());
    // Index 0 stands for English here; a test picks index 1 and calls CheckLang to get the Russian
    // texts.
    optionslnglist->SetItemIndex(0);
    // Both timers stay off until a run starts; timer1 then gets the whole length as its interval,
    // 60000 ms for a minute.
    timer1 = Make<ui::TTimer>("timer1");
    timer1->SetEnabled(false);
    timer2 = Make<ui::TTimer>("timer2");
    timer2->SetEnabled(false);

    // The helpers are built in this order because CountdownRun keeps references to the entry and
    // the languages, so those two must already exist.
    languages = std::make_unique<settings::Languages>(
        settings::Languages::Controls{.window = this, .optionslnglist = optionslnglist});
    entry = std::make_unique<countdown::DurationEntry>(countdown::DurationEntry::Controls{
        timerstandchk, timercustchk, timertimelist, timerhhedt, timermmedt, timerssedt});
    run = std::make_unique<countdown::CountdownRun>(
        countdown::CountdownRun::Controls{this, timergbx, timerlist, optionsbtn, timerstartbtn,
                                          progressbar, timerstopbtn, settingspgs, options1chk,
                                          options2chk, options3chk, options1trk, options2trk,
                                          timer1, timer2},
        *entry, *languages, [this](const timemodel::Lateness& l) {
          // Counts each finish and keeps the lateness of the latest one, so the tests can check
          // that a stop adds none and that an end adds exactly one.
          ++finishes;
          lateness = l;
        });
    // Key handling goes to the run; handled is true only when the run takes the key (Space, with
    // no modifier, during a run).
    OnShortCut = [this](const ui::TShortCut& key, bool& handled) { handled = run->ShortCut(key); };
    // Runs last, when every control and helper it may relabel already exists.
    languages->EngLang();
  }

  ui::TComboBox* timerlist;
  ui::TGroupBox* timergbx;
  ui::TComboBox* timertimelist;
  ui::TRadioButton* timerstandchk;
  ui::TRadioButton* timercustchk;
  ui::TEdit* timerhhedt;
  ui::TEdit* timermmedt;
  ui::TEdit* timerssedt;
  ui::TBitBtn* timerstartbtn;
  ui::TBitBtn* optionsbtn;
  ui::TGauge* progressbar;
  ui::TBitBtn* timerstopbtn;
  ui::TPageControl* settingspgs;
  ui::TCheckBox* options1chk;
  ui::TCheckBox* options2chk;
  ui::TCheckBox* options3chk;
  ui::TTrackBar* options1trk;
  ui::TTrackBar* options2trk;
  ui::TComboBox* optionslnglist;
  ui::TTimer* timer1;
  ui::TTimer* timer2;

  // The declaration order matters: members are destroyed in reverse, so run goes before the entry
  // and the languages it refers to.
  std::unique_ptr<settings::Languages> languages;
  std::unique_ptr<countdown::DurationEntry> entry;
  std::unique_ptr<countdown::CountdownRun> run;
  // How often the end of a run handed over to the finish actions, and how late the last came.
  int finishes = 0;
  timemodel::Lateness lateness;
};

class CountdownTest : public SimWindowTest<CountdownWindow> {
 protected:
  // A short form of the run's own state for the test bodies.
  bool Running() const { return form->run->Running(); }
};
