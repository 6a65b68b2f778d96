// SPDX-License-Identifier: MIT
#include "settings/settings_file.h"

#include <optional>

#include "settings/options.h"
#include "ui/application.h"
#include "ui/exception.h"
#include "ui/sysutils.h"
#include "ui/utf8.h"

namespace settings {

namespace {

// Each key is read and written under one of these section names. Renaming a section leaves the
// values already saved under the old name unread.
constexpr const char* kIntegers = "$y567g";
constexpr const char* kBooleans = "$y568g";
constexpr const char* kTimeFields = "$y569g";
constexpr const char* kStrings = "$Strings";
constexpr const char* kRelease = "$RELEASE";

// Cuts the text to its first `chars` characters; true when it was longer.
bool CutToLength(std::string& text, std::size_t chars) {
  // The byte test comes first because a UTF-8 text never has more characters than bytes, so a text
  // that fits in bytes also fits in characters. For example, "año" with chars 3 has 4 bytes but 3
  // characters, so it is not cut.
  if (text.size() <= chars || ui::Utf8Length(text) <= chars) return false;
  // The text is cut at the byte offset ui::Utf8Offset gives for `chars`, not at `chars` bytes.
  text.resize(ui::Utf8Offset(text, chars));
  return true;
}

}  // namespace

// keptLeft_ and keptTop_ start as the window's coordinates at construction. A save made before any
// load therefore writes these where the desktop places the windows.
SettingsFile::SettingsFile(const Controls& controls, platform::SettingsFile& file)
    : c_(controls),
      file_(file),
      placesWindow_(controls.window->Application().Platform().windows.abilities().place),
      keptLeft_(controls.window->Left()),
      keptTop_(controls.window->Top()) {
  c_.optionsrestorebtn->OnClick = [this](ui::TObject* s) { optionsrestorebtnClick(s); };
  auto list = [](const char* name, ui::TComboBox* box) {
    return Key{kIntegers,
               name,
               Kind::Integer,
               [box] { return box->ItemIndex(); },
               [box](int v) { box->SetItemIndex(v); },
               nullptr,
               nullptr};
  };
  auto track = [](const char* name, ui::TTrackBar* bar) {
    return Key{kIntegers,
               name,
               Kind::Integer,
               [bar] { return bar->Position(); },
               [bar](int v) { bar->SetPosition(v); },
               nullptr,
               nullptr};
  };
  // The parameter is generic so that the radio buttons events1rbt and events2rbt fit as well as
  // check boxes. The key saves 1 or 0, and any nonzero number loads as checked.
  auto check = [](const char* name, auto* box) {
    return Key{kBooleans,
               name,
               Kind::Boolean,
               [box] { return box->Checked() ? 1 : 0; },
               [box](int v) { box->SetChecked(v != 0); },
               nullptr,
               nullptr};
  };
  auto text = [](const char* section, const char* name, ui::TEdit* edit) {
    return Key{section,
               name,
               Kind::Text,
               nullptr,
               nullptr,
               [edit] { return edit->Text(); },
               [edit](const std::string& v) { edit->SetText(v); }};
  };
  // A coordinate of the window's place; where the desktop places the windows itself, the one
  // that was loaded is saved again.
  auto place = [this](const char* name, std::function<int()> current,
                      std::function<void(int)> apply, int& kept) {
    // The getter captures `kept` by reference, so it follows the member keptLeft_ or keptTop_ that
    // the setter last stored. For example, a loaded left of 200 is saved again as 200 while
    // placesWindow_ is false, whatever window->Left() reports.
    return Key{kIntegers,
               name,
               Kind::Integer,
               [this, current, &kept] { return placesWindow_ ? current() : kept; },
               [apply, &kept](int v) {
                 kept = v;
                 apply(v);
               },
               nullptr,
               nullptr};
  };
  // Alarm keys are the hour, minute, half-day and the alarm1chk and alarmxchk boxes. Their file
  // text is kept by ReadINI so that SaveInINI can write it back.
  auto alarmKey = [](Key key) {
    key.alarm = true;
    return key;
  };
  ui::TForm* window = c_.window;
  ui::TComboBox* languages = c_.optionslnglist;
  ui::TSpinEdit* beeps = c_.events1spe;
  // fileTexts_ and startValues_ are filled in this order, one entry per key, and are read by
  // index. Keys must therefore be added or moved only here.
  keys_ = {
      place(
          "hh00ffx0", [this, window] { return savingAt_ ? savingAt_->left : window->Left(); },
          [window](int v) { window->SetLeft(v); }, keptLeft_),
      place(
          "hh00ffx1", [this, window] { return savingAt_ ? savingAt_->top : window->Top(); },
          [window](int v) { window->SetTop(v); }, keptTop_),
      list("hh00ffx2", c_.timertimelist),
      // A language that is not in the list is saved as English, the language it shows.
      {kIntegers, "hh00ffx3", Kind::Integer,
       [languages] {
         // An ItemIndex of -1, or one beyond the list, saves 0.
         const int index = languages->ItemIndex();
         const bool listed = index >= 0 && index < static_cast<int>(languages->Items().size());
         return listed ? index : 0;
       },
       [languages](int v) { languages->SetItemIndex(v); }, nullptr, nullptr},
      track("hh00ffx4", c_.options1trk),
      track("hh00ffx5", c_.options2trk),
      alarmKey(list("hh00ffx6", c_.alarmamlist)),
      {kIntegers, "hh00ffx7", Kind::Integer, [beeps] { return beeps->Value(); },
       [beeps](int v) { beeps->SetValue(v); }, nullptr, nullptr},
      list("hh00ffx8", c_.timerlist),
      check("hh01ffx0", c_.timercustchk),
      check("hh01ffx1", c_.timerstandchk),
      check("hh01ffx3", c_.events1chk),
      check("hh01ffx4", c_.events2chk),
      check("hh01ffx5", c_.events3chk),
      check("hh01ffx6", c_.events4chk),
      check("hh01ffx7", c_.events5chk),
      check("hh01ffx8", c_.events6chk),
      check("hh01ffx9", c_.options1chk),
      check("hh01ffxx0", c_.options2chk),
      check("hh01ffxx1", c_.options3chk),
      check("hh01ffxx2", c_.options4chk),
      check("hh01ffxx3", c_.options5chk),
      check("hh01ffxx4", c_.events1rbt),
      check("hh01ffxx5", c_.events2rbt),
      alarmKey(check("hh01ffxx6", c_.alarm1chk)),
      alarmKey(check("hh01ffxx7", c_.alarmxchk)),
      // Options a file from before them lacks: the controls keep what they were made with.
      check("hh01ffxx8", c_.alerts1chk),
      check("hh01ffxx9", c_.alerts2chk),
      text(kTimeFields, "hh02ffx0", c_.timerhhedt),
      text(kTimeFields, "hh02ffx1", c_.timermmedt),
      text(kTimeFields, "hh02ffx2", c_.timerssedt),
      alarmKey(text(kTimeFields, "hh02ffx3", c_.alarmhhedt)),
      alarmKey(text(kTimeFields, "hh02ffx4", c_.alarmmmedt)),
      text(kStrings, "ff0x00dd", c_.events1edt),
      text(kStrings, "ff1x00dd", c_.events2edt),
      text(kStrings, "ff2x00dd", c_.events3edt),
  };
}

// The control's current value is the fallback, so a key missing from the file leaves its control
// as it was made. The cut text is set before the exception is thrown, so the control still gets
// the first kMaxTextLength characters.
void SettingsFile::LoadKey(const Key& key) {
  if (key.kind == Kind::Text) {
    std::string text = file_.readString(key.section, key.name, key.text());
    const bool tooLong = CutToLength(text, kMaxTextLength);
    key.setText(text);
    if (tooLong) {
      throw ui::Exception(
          ui::Format("A text in %s is longer than %d characters: only its first %d are kept",
                     {file_.fileName(), static_cast<long long>(kMaxTextLength),
                      static_cast<long long>(kMaxTextLength)}));
    }
  } else {
    key.setNumber(file_.readInteger(key.section, key.name, key.number()));
  }
}

// Returns nothing when the key is absent. The "\n" fallback tells an absent key apart from one
// stored as an empty text.
std::optional<std::string> SettingsFile::FileText(const Key& key) {
  // No value read from a file holds a line break.
  const std::string missing = "\n";
  std::string text = file_.readString(key.section, key.name, missing);
  if (text == missing) return std::nullopt;
  return text;
}

// Tells whether the control took the file's value at the start. A number is read twice, with
// fallbacks 0 and 1: a text such as "abc" reads as 0 and then 1, so it counts as not used, while
// "7" reads as 7 both times.
bool SettingsFile::StartUsed(const Key& key, const std::string& fileText) {
  if (key.kind == Kind::Text) return key.text() == fileText;
  // A text that is no number reads as each fallback in turn.
  const int asZero = file_.readInteger(key.section, key.name, 0);
  const int asOne = file_.readInteger(key.section, key.name, 1);
  if (asZero != asOne) return false;
  // A Boolean compares only truth: a "5" in the file matches a checked box, which holds 1.
  return key.kind == Kind::Boolean ? (asZero != 0) == (key.number() != 0) : asZero == key.number();
}

// Must run after ReadINI, whose fileTexts_ it reads. The guard on fileTexts_.size() leaves
// alarmKept_ false when it runs first. The values recorded here are the baseline that SaveInINI
// compares against.
void SettingsFile::KeepWhatTheStartCouldNotUse() {
  startValues_.clear();
  alarmKept_ = false;
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    startValues_.push_back(SavedValue(keys_[i]));
    if (keys_[i].alarm && i < fileTexts_.size() && fileTexts_[i] &&
        !StartUsed(keys_[i], *fileTexts_[i])) {
      alarmKept_ = true;
    }
  }
}

std::string SettingsFile::SavedValue(const Key& key) const {
  return key.kind == Kind::Text ? key.text() : ui::IntToStr(key.number());
}

// Every key is loaded even after one fails, and only the first error is shown.
void SettingsFile::ReadINI() {
  std::optional<std::string> firstError;
  fileTexts_.clear();
  for (const Key& key : keys_) {
    // The entry is pushed before LoadKey can throw, which keeps fileTexts_ aligned with keys_.
    fileTexts_.push_back(key.alarm ? FileText(key) : std::nullopt);
    try {
      LoadKey(key);
    } catch (const ui::EAbort&) {
      // A handler that ends its event silently has nothing to tell the user.
    } catch (const std::exception& error) {
      if (!firstError) firstError = error.what();
    }
  }
  if (firstError) c_.window->Application().ShowException(ui::Exception(*firstError));
}

void SettingsFile::SaveInINI(std::optional<Place> place) {
  // While savingAt_ is set, the place keys save its left and top instead of the window's current
  // ones.
  savingAt_ = place;
  // A change the user made to any of the alarm's fields ends the keeping of them all: the
  // fields go together into one alarm time.
  for (std::size_t i = 0; alarmKept_ && i < keys_.size(); ++i) {
    if (keys_[i].alarm && SavedValue(keys_[i]) != startValues_[i]) alarmKept_ = false;
  }
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    const Key& key = keys_[i];
    // When kept, the file's own text for each alarm key is written back unchanged, so an alarm the
    // start could not use is not overwritten by what the controls show.
    const bool kept = alarmKept_ && key.alarm && i < fileTexts_.size() && fileTexts_[i];
    file_.writeString(key.section, key.name, kept ? *fileTexts_[i] : SavedValue(key));
  }
  savingAt_.reset();
  file_.writeString(kRelease, "Horalix Configuration file", "0");
  file_.writeString(kRelease, "created by Horalix Configurator", "0");
  // The values written above stay in file_ even when this save fails.
  if (!file_.save()) throw ui::Exception(ui::Format("Unable to write to %s", {file_.fileName()}));
}

// Sets only the fields Options holds. The mode list, the language list, alarmxchk and the window's
// place keep their values.
void SettingsFile::optionsrestorebtnClick(ui::TObject*) {
  const Options defaults = DefaultOptions(c_.window->Application().Platform().environment);
  c_.events1chk->SetChecked(defaults.showMessage);
  c_.events2chk->SetChecked(defaults.playSound);
  (defaults.beep ? c_.events1rbt : c_.events2rbt)->SetChecked(true);
  c_.events1spe->SetValue(defaults.beeps);
  c_.events3chk->SetChecked(defaults.runProgram);
  c_.events4chk->SetChecked(defaults.hangUp);
  c_.events5chk->SetChecked(defaults.shutDown);
  c_.events6chk->SetChecked(defaults.closeAtEnd);
  c_.alerts1chk->SetChecked(defaults.notify);
  c_.alerts2chk->SetChecked(defaults.repeatSound);
  c_.options1chk->SetChecked(defaults.onTop);
  c_.options2chk->SetChecked(defaults.inTheCorner);
  c_.options3chk->SetChecked(defaults.withHeader);
  c_.options4chk->SetChecked(defaults.startAtOnce);
  c_.options5chk->SetChecked(defaults.minimizedStart);
  c_.events1edt->SetText(defaults.message);
  c_.events2edt->SetText(defaults.soundFile);
  c_.events3edt->SetText(defaults.program);
  c_.options1trk->SetPosition(defaults.barWidth);
  c_.options2trk->SetPosition(defaults.barTransparency);
  (defaults.standardDuration ? c_.timerstandchk : c_.timercustchk)->SetChecked(true);
  c_.timertimelist->SetItemIndex(defaults.standardIndex);
  c_.timerhhedt->SetText(defaults.hours);
  c_.timermmedt->SetText(defaults.minutes);
  c_.timerssedt->SetText(defaults.seconds);
  c_.alarmhhedt->SetText(defaults.alarmHour);
  c_.alarmmmedt->SetText(defaults.alarmMinute);
  c_.alarmamlist->SetItemIndex(defaults.alarmHalfDay);
  c_.alarm1chk->SetChecked(defaults.alarmPriority);
}

}  // namespace settings
