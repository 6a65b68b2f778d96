// SPDX-License-Identifier: MIT
// The events page of the settings panel: which finish-action fields are enabled, and the two
// file pickers.
#pragma once

#include <string>

#include "ui/comctrls.h"
#include "ui/open_dialog.h"
#include "ui/stdctrls.h"

namespace actions {

class EventsPage {
 public:
  struct Controls {
    // The message.
    ui::TCheckBox* events1chk;
    ui::TEdit* events1edt;
    // The sound: the built-in beep a number of times, or a WAV file.
    ui::TCheckBox* events2chk;
    ui::TRadioButton* events1rbt;
    ui::TSpinEdit* events1spe;
    ui::TLabel* events1lbl;
    ui::TRadioButton* events2rbt;
    ui::TEdit* events2edt;
    ui::TBitBtn* events1btn;
    // The program start.
    ui::TCheckBox* events3chk;
    ui::TEdit* events3edt;
    ui::TBitBtn* events2btn;
    // The pickers of the WAV file and of the program.
    ui::TOpenDialog* soundopen;
    ui::TOpenDialog* fileopen;
  };

  // Takes the clicks of the check boxes, the radio buttons and the two buttons from now on.
  explicit EventsPage(const Controls& controls);
  EventsPage(const EventsPage&) = delete;
  EventsPage& operator=(const EventsPage&) = delete;

  void SpecProc01Proc();
  void events1chkClick(ui::TObject* Sender);
  void events2chkClick(ui::TObject* Sender);
  void events3chkClick(ui::TObject* Sender);
  void events1rbtClick(ui::TObject* Sender);
  void events2rbtClick(ui::TObject* Sender);
  void events1btnClick(ui::TObject* Sender);
  void events2btnClick(ui::TObject* Sender);

  // A path as one word of a command line: as it is when a shell would read it so, otherwise
  // in double quotes with the characters that stay special there escaped.
  static std::string QuotedPath(const std::string& path);

 private:
  Controls c_;
};

}  // namespace actions
