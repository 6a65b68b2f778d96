// SPDX-License-Identifier: MIT
#include "actions/finish_actions.h"

#include <algorithm>

#include "ui/application.h"

namespace actions {

FinishActions::FinishActions(const Controls& controls)
    : hangUp(controls.ListBox1, controls.window->Application().Platform().dialUp,
             controls.window->Application().Platform().loop),
      c_(controls) {
  Application().Platform().notifications.setResponseHandler(
      [this](platform::NotificationId id, const std::string& key) {
        Application().HandleEvent([&] { NotificationAnswered(id, key); });
      });
}

FinishActions::~FinishActions() {
  Application().Platform().notifications.setResponseHandler(nullptr);
  if (last_) StopRepeating(*last_);
}

void FinishActions::RunFinishActions(const End& end) {
  // A new end takes over from the one before: its sound stops and its notification goes.
  if (last_) {
    StopRepeating(*last_);
    if (last_->notification) Application().Platform().notifications.close(last_->notification);
    last_->notification = 0;
  }
  last_ = std::make_shared<Reminders>();
  addedLines_.clear();
  if (!end.latenessLine.empty()) addedLines_.push_back(end.latenessLine);
  // Said before the message shows, as the sound would play beside it.
  if (c_.events2chk->Checked() && !Application().Platform().sound.canPlay()) {
    addedLines_.push_back(end.texts->noSoundLine.c_str());
  }
  // The shutdown starts first, before every other action.
  if (c_.events5chk->Checked()) RebootSystem();
  if (c_.events2chk->Checked()) {
    // A sound repeats only while something on screen can stop it.
    const bool dismissable = c_.events1chk->Checked() || c_.alerts1chk->Checked();
    if (c_.alerts2chk->Checked() && dismissable) {
      last_->repeating = true;
      last_->soundStartedMs = Application().Platform().clock.steadyMs();
      PlayRound(last_);
    } else {
      PlaySoundFileProc();
    }
  }
  if (c_.events1chk->Checked()) ShowMessageProc();
  if (c_.alerts1chk->Checked()) Notify(end);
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
  // A repeating sound's last round is heard to its end.
  for (ui::TThread* sound : std::vector<ui::TThread*>(last_->round)) sound->WaitFor();
  c_.window->Close();
}

void FinishActions::PlaySoundFileProc(const std::function<void(ui::TThread&)>& started) {
  const int beeps = c_.events1spe->Value();
  if (c_.events1rbt->Checked()) {
    for (int i = 0; i < beeps; ++i) {
      RetrieveBeep();
      if (started) started(*FEventThread);
    }
  }
  if (c_.events2rbt->Checked()) {
    FilePlay();
    if (started) started(*FSndFileThread);
  }
}

void FinishActions::RetrieveBeep() {
  FEventThread = Application().CreateThread<TEventThread>(Application().Platform().sound);
}

void FinishActions::FilePlay() {
  FSndFileThread = Application().CreateThread<TSndFileThread>(Application().Platform().sound,
                                                              c_.events2edt->Text());
}

std::string FinishActions::MessageText(const std::string& lineBreak) const {
  std::string text = c_.events1edt->Text();
  for (const std::string& line : addedLines_) text += lineBreak + line;
  return text;
}

void FinishActions::ShowMessageProc() {
  FMsgThread = Application().CreateThread<TMsgThread>(
      Application().Platform().dialogs, MessageText("\r\n"),
      last_ ? last_->dismissBox.get_token() : std::stop_token{});
  if (!last_) return;
  FMsgThread->OnTerminate = [this, reminders = last_](ui::TObject*) { Seen(reminders); };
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

void FinishActions::Notify(const End& end) {
  const bool alarm = end.kind == End::Kind::alarm;
  platform::Notification notification{
      .title = alarm ? end.texts->alarmEndedTitle.c_str() : end.texts->countdownEndedTitle.c_str(),
      .body = MessageText("\n"),
      // An alarm stays on screen until it is answered, where the desktop keeps such ones.
      .urgency =
          alarm ? platform::NotificationUrgency::critical : platform::NotificationUrgency::normal,
      .actions = {{kDismissAction, end.texts->dismissAction.c_str()}},
  };
  if (!alarm) notification.actions.push_back({kRestartAction, end.texts->restartAction.c_str()});
  last_->notification = Application().Platform().notifications.show(notification);
}

void FinishActions::NotificationAnswered(platform::NotificationId id, const std::string& key) {
  if (!last_ || last_->notification != id) return;
  // Answered: it has left the screen.
  last_->notification = 0;
  Seen(last_);
  if (key == kRestartAction && OnRestart) OnRestart();
}

void FinishActions::Dismiss() {
  if (last_) Seen(last_);
}

void FinishActions::Seen(const std::shared_ptr<Reminders>& reminders) {
  if (reminders->seen) return;
  reminders->seen = true;
  reminders->dismissBox.request_stop();
  StopRepeating(*reminders);
  if (reminders->notification) {
    Application().Platform().notifications.close(reminders->notification);
    reminders->notification = 0;
  }
  if (reminders == last_ && OnDismissed) OnDismissed();
}

void FinishActions::PlayRound(const std::shared_ptr<Reminders>& reminders) {
  reminders->round.clear();
  reminders->roundPlaying = 0;
  PlaySoundFileProc([this, reminders](ui::TThread& sound) {
    reminders->round.push_back(&sound);
    ++reminders->roundPlaying;
    sound.OnTerminate = [this, reminders](ui::TObject*) {
      if (--reminders->roundPlaying == 0) RoundPlayed(reminders);
    };
  });
}

void FinishActions::RoundPlayed(const std::shared_ptr<Reminders>& reminders) {
  reminders->round.clear();
  if (!reminders->repeating) return;
  platform::Platform& ports = Application().Platform();
  if (ports.clock.steadyMs() - reminders->soundStartedMs + kRepeatPauseMs >= kRepeatForMs) {
    reminders->repeating = false;
    return;
  }
  // A pause between the rounds, so that the repeats are heard as a ring and not as a drone.
  reminders->pause = ports.timers.startTimer(
      kRepeatPauseMs, platform::MissedTicks::EachInOrder, [this, reminders] {
        Application().Platform().timers.stopTimer(reminders->pause);
        reminders->pause = 0;
        if (reminders->repeating) Application().HandleEvent([&] { PlayRound(reminders); });
      });
}

void FinishActions::StopRepeating(Reminders& reminders) {
  reminders.repeating = false;
  if (reminders.pause) Application().Platform().timers.stopTimer(reminders.pause);
  reminders.pause = 0;
}

}  // namespace actions
