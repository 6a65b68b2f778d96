// SPDX-License-Identifier: MIT
#include "actions/EventUnit.h"

#include "actions/finish_texts.h"

void TEventThread::Execute() {
  sound_.playBeep();
}

void TSndFileThread::Execute() {
  sound_.playFile(path_);
}

void TMsgThread::Execute() {
  dialogs_.messageBox(0, text_, actions::kTexts.messageCaption,
                      platform::kMbOk | platform::kMbSystemModal, dismiss_);
}

void TAppThread::Execute() {
  // A module of this name in our own process means the program must not be started again.
  if (programs_.moduleLoaded(actions::kTexts.appModule)) return;
  // The whole command line is used, however long: cutting it would start something else.
  programs_.startProgram(commandLine_);
}
