// SPDX-License-Identifier: MIT
#include "actions/finish_actions.h"

#include "ui/application.h"

namespace actions {

FinishActions::FinishActions(const Controls& controls)
    : hangUp(controls.ListBox1, controls.window->Application().Platform().dialUp,
             controls.window->Application().Platform().loop),
      c_(controls) {}

void FinishActions::RunFinishActions(const std::string& lateness) {
  latenessLine_ = lateness;
  // The shutdown starts first, before every other action.
  if (c_.events5chk->Checked()) RebootSystem();
  if (c_.events2chk->Checked()) PlaySoundFileProc();
  if (c_.events1chk->Checked()) ShowMessageProc();
  if (c_.events4chk->Checked()) BreakInet();
  if (c_.events3chk->Checked()) RunAppProc();
  if (!c_.events6chk->Checked()) return;
  // Auto-exit: the sound, the program start and the message first, in this order; the
  // shutdown and the hang-up are not waited for.
  if (c_.events2chk->Checked()) {
    if (c_.events1rbt->Checked() && FEventThread) FEventThread->WaitFor();
    if (c_.events2rbt->Checked() && FSndFileThread) FSndFileThread->WaitFor();
  }
  if (c_.events3chk->Checked() && FAppThread) FAppThread->WaitFor();
  if (c_.events1chk->Checked() && FMsgThread) FMsgThread->WaitFor();
  c_.window->Close();
}

void FinishActions::PlaySoundFileProc() {
  const int beeps = c_.events1spe->Value();
  if (c_.events1rbt->Checked()) {
    for (int i = 0; i < beeps; ++i) RetrieveBeep();
  }
  if (c_.events2rbt->Checked()) FilePlay();
}

void FinishActions::RetrieveBeep() {
  FEventThread = Application().CreateThread<TEventThread>(Application().Platform().sound);
}

void FinishActions::FilePlay() {
  FSndFileThread = Application().CreateThread<TSndFileThread>(Application().Platform().sound,
                                                              c_.events2edt->Text());
}

void FinishActions::ShowMessageProc() {
  const std::string text = latenessLine_.empty() ? c_.events1edt->Text()
                                                 : c_.events1edt->Text() + "\r\n" + latenessLine_;
  FMsgThread = Application().CreateThread<TMsgThread>(Application().Platform().dialogs, text);
}

void FinishActions::RunAppProc() {
  FAppThread = Application().CreateThread<TAppThread>(Application().Platform().programs,
                                                      c_.events3edt->Text());
}

void FinishActions::RebootSystem() {
  // Started as it is made, at the thread's default priority.
  FRebootThread = Application().CreateThread<TRebootThread>(
      Application().Platform().shutdown, Application().Platform().standardOutput);
}

}  // namespace actions
