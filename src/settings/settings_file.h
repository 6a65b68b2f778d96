// SPDX-License-Identifier: MIT
// The settings file: a snapshot of the main window's settings controls and its position,
// loaded at start-up, saved at close, and the restore-defaults button.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings_file.h"
#include "ui/comctrls.h"
#include "ui/form.h"
#include "ui/stdctrls.h"

namespace settings {

// The longest text a settings field keeps, in characters: far more than any message, path or
// command line a user means, and short enough to show and save at once.
inline constexpr std::size_t kMaxTextLength = 65536;

class SettingsFile {
 public:
  struct Controls {
    ui::TForm* window;
    // Sets the defaults back.
    ui::TButton* optionsrestorebtn;
    ui::TComboBox* timertimelist;
    ui::TComboBox* optionslnglist;
    ui::TTrackBar* options1trk;
    ui::TTrackBar* options2trk;
    ui::TComboBox* alarmamlist;
    ui::TSpinEdit* events1spe;
    ui::TComboBox* timerlist;
    ui::TRadioButton* timercustchk;
    ui::TRadioButton* timerstandchk;
    ui::TCheckBox* events1chk;
    ui::TCheckBox* events2chk;
    ui::TCheckBox* events3chk;
    ui::TCheckBox* events4chk;
    ui::TCheckBox* events5chk;
    ui::TCheckBox* events6chk;
    ui::TCheckBox* alerts1chk;
    ui::TCheckBox* alerts2chk;
    ui::TCheckBox* options1chk;
    ui::TCheckBox* options2chk;
    ui::TCheckBox* options3chk;
    ui::TCheckBox* options4chk;
    ui::TCheckBox* options5chk;
    ui::TRadioButton* events1rbt;
    ui::TRadioButton* events2rbt;
    ui::TCheckBox* alarm1chk;
    ui::TCheckBox* alarmxchk;
    ui::TEdit* timerhhedt;
    ui::TEdit* timermmedt;
    ui::TEdit* timerssedt;
    ui::TEdit* alarmhhedt;
    ui::TEdit* alarmmmedt;
    ui::TEdit* events1edt;
    ui::TEdit* events2edt;
    ui::TEdit* events3edt;
  };

  // Takes the restore button's clicks from now on.
  SettingsFile(const Controls& controls, platform::SettingsFile& file);
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;

  // Loads every key into its control through the control's own setter, so the control's
  // events run and its range applies; a missing key or a value that is no number leaves
  // the control as it is (at a first start, as the window was made with the defaults). A key
  // whose change handler fails does not stop the keys after it: the first such error is shown
  // once the load is done. A text longer than kMaxTextLength characters is cut to that length,
  // and the error box says so.
  void ReadINI();
  // Called once the start-up is done. Where the start could not use the alarm's keys as the
  // file gave them (a time that is none, an alarm that could not be set again), the file's
  // own values are saved again, until the user changes one of the alarm's fields: an alarm
  // the user set is not lost to a field the start did not understand.
  void KeepWhatTheStartCouldNotUse();
  struct Place {
    int left, top;
  };
  // Writes every control, then the release section, as one replacement of the file. A file
  // that cannot be written raises "Unable to write to <path>". On a desktop that places the
  // windows itself, the window's place is written as it was loaded; elsewhere it is `place`
  // where one is given (a window that can no longer be asked), else the window's own.
  void SaveInINI(std::optional<Place> place = std::nullopt);
  // Sets the finish actions, the bar's options, the durations and the alarm back to their
  // defaults (settings::Options); the mode, the language, the alarm-set flag and the window's
  // place stay.
  void optionsrestorebtnClick(ui::TObject* Sender);

 private:
  enum class Kind { Integer, Boolean, Text };
  struct Key {
    const char* section;
    const char* name;
    Kind kind;
    // The control's value as a number (integers and check states) or a text.
    std::function<int()> number;
    std::function<void(int)> setNumber;
    std::function<std::string()> text;
    std::function<void(const std::string&)> setText;
    // One of the alarm's keys, which the file keeps while the start could not use them.
    bool alarm = false;
  };
  void LoadKey(const Key& key);
  std::string SavedValue(const Key& key) const;
  // The key's text as the file holds it; nothing where the file lacks it.
  std::optional<std::string> FileText(const Key& key);
  // Whether the control holds what the file's text for it says.
  bool StartUsed(const Key& key, const std::string& fileText);

  Controls c_;
  platform::SettingsFile& file_;
  // In the order of loading and saving.
  std::vector<Key> keys_;
  // Where the desktop places the windows itself, the window's place is none the program
  // chose: the place that was loaded is saved again as it was.
  bool placesWindow_;
  int keptLeft_;
  int keptTop_;
  // The place the save in progress writes, where its caller gave one.
  std::optional<Place> savingAt_;
  // By key: the alarm's keys as the file gave them (nothing for a key it lacked), and as
  // the start left them.
  std::vector<std::optional<std::string>> fileTexts_;
  std::vector<std::string> startValues_;
  // The start could not use the alarm's keys, and the user has not changed them since.
  bool alarmKept_ = false;
};

}  // namespace settings
