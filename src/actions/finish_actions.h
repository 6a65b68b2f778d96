// SPDX-License-Identifier: MIT
// The finish sequence of a countdown or an alarm, and the workers it starts.
#pragma once

#include "actions/EventUnit.h"
#include "actions/RebootUnit.h"
#include "actions/hang_up.h"
#include "ui/comctrls.h"
#include "ui/form.h"
#include "ui/stdctrls.h"

namespace actions {

class FinishActions {
 public:
  struct Controls {
    // The window that auto-exit closes.
    ui::TForm* window;
    ui::TCheckBox* events1chk;  // show the message
    ui::TEdit* events1edt;
    ui::TCheckBox* events2chk;  // play a sound
    ui::TRadioButton* events1rbt;
    ui::TSpinEdit* events1spe;
    ui::TRadioButton* events2rbt;
    ui::TEdit* events2edt;
    ui::TCheckBox* events3chk;  // start a program
    ui::TEdit* events3edt;
    ui::TCheckBox* events4chk;  // hang up the dial-up connection
    ui::TCheckBox* events5chk;  // shut the computer down
    ui::TCheckBox* events6chk;  // close the program when finished
    ui::TListBox* ListBox1;     // the phonebook's entries, never shown
  };

  explicit FinishActions(const Controls& controls);

  // `lateness` is a line the message adds under its text (how late the end came); none when
  // empty.
  void RunFinishActions(const std::string& lateness = {});
  void PlaySoundFileProc();
  void RetrieveBeep();
  void FilePlay();
  void ShowMessageProc();
  void RunAppProc();
  void RebootSystem();
  void BreakInet() { hangUp.BreakInet(); }

  // The last worker of each kind started; the auto-exit waits for all but the shutdown.
  TEventThread* FEventThread = nullptr;
  TMsgThread* FMsgThread = nullptr;
  TSndFileThread* FSndFileThread = nullptr;
  TAppThread* FAppThread = nullptr;
  TRebootThread* FRebootThread = nullptr;
  // The hang-up, with the connection it dialled last.
  HangUp hangUp;

 private:
  ui::TApplication& Application() const { return c_.window->Application(); }

  Controls c_;
  std::string latenessLine_;
};

}  // namespace actions
