// SPDX-License-Identifier: MIT
// The finish sequence of a countdown or an alarm, the workers it starts, and the reminders
// that last until the user has seen the end: the message box, a desktop notification and a
// sound that may repeat.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "actions/EventUnit.h"
#include "actions/RebootUnit.h"
#include "actions/hang_up.h"
#include "platform/notifications.h"
#include "platform/timers.h"
#include "settings/languages/language.h"
#include "ui/comctrls.h"
#include "ui/form.h"
#include "ui/stdctrls.h"

namespace actions {

// What ended, and how the user is told.
struct End {
  enum class Kind { countdown, alarm };
  Kind kind = Kind::countdown;
  // A line the message adds under its text (how late the end came); none when empty.
  std::string latenessLine;
  // The interface language's texts for the notification and the added lines.
  const settings::Language* texts = &settings::kEnglish;
};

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
    ui::TCheckBox* alerts1chk;  // a desktop notification too
    ui::TCheckBox* alerts2chk;  // the sound again and again until the end is seen
    ui::TListBox* ListBox1;     // the phonebook's entries, never shown
  };

  // The sound repeats for at most this long, with this pause between its rounds.
  static constexpr std::int64_t kRepeatForMs = 10 * 60 * 1000;
  static constexpr std::uint32_t kRepeatPauseMs = 1000;
  // The notification's actions.
  static constexpr const char* kDismissAction = "dismiss";
  static constexpr const char* kRestartAction = "restart";

  // Takes the answers to the program's notifications from now on.
  explicit FinishActions(const Controls& controls);
  ~FinishActions();
  FinishActions(const FinishActions&) = delete;
  FinishActions& operator=(const FinishActions&) = delete;

  void RunFinishActions(const End& end = {});
  // Plays the sound once; `started` is told of each worker it starts.
  void PlaySoundFileProc(const std::function<void(ui::TThread&)>& started = {});
  void RetrieveBeep();
  void FilePlay();
  void ShowMessageProc();
  void RunAppProc();
  void RebootSystem();
  void BreakInet() { hangUp.BreakInet(); }

  // The user has seen the last end: its message box closes, its notification goes and its
  // sound stops repeating. Nothing once it is seen.
  void Dismiss();
  // An end was seen (its message box answered or closed, its notification answered).
  std::function<void()> OnDismissed;
  // The notification of a countdown's end asked for the same countdown again.
  std::function<void()> OnRestart;

  // The last worker of each kind started; the auto-exit waits for all but the shutdown.
  TEventThread* FEventThread = nullptr;
  TMsgThread* FMsgThread = nullptr;
  TSndFileThread* FSndFileThread = nullptr;
  TAppThread* FAppThread = nullptr;
  TRebootThread* FRebootThread = nullptr;
  // The hang-up, with the connection it dialled last.
  HangUp hangUp;

 private:
  // One end's reminders, kept until the end is seen; a later end takes the place of an
  // earlier one's notification and sound, not of its box.
  struct Reminders {
    std::stop_source dismissBox;
    platform::NotificationId notification = 0;
    bool repeating = false;
    std::int64_t soundStartedMs = 0;
    platform::TimerId pause = 0;
    // The sound workers of the round that plays.
    std::vector<ui::TThread*> round;
    int roundPlaying = 0;
    bool seen = false;
  };

  ui::TApplication& Application() const { return c_.window->Application(); }
  std::string MessageText(const std::string& lineBreak) const;
  void Notify(const End& end);
  void Seen(const std::shared_ptr<Reminders>& reminders);
  void PlayRound(const std::shared_ptr<Reminders>& reminders);
  void RoundPlayed(const std::shared_ptr<Reminders>& reminders);
  void StopRepeating(Reminders& reminders);
  void NotificationAnswered(platform::NotificationId id, const std::string& key);

  Controls c_;
  // The lines the message adds under its text.
  std::vector<std::string> addedLines_;
  std::shared_ptr<Reminders> last_;
};

}  // namespace actions
