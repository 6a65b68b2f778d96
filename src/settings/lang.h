// SPDX-License-Identifier: MIT
// The interface language: applying the English or Russian caption table to the main window.
#pragma once

#include <functional>
#include <string>

#include "ui/form.h"
#include "ui/stdctrls.h"

namespace settings {

// The texts that other parts of the program take from the current language.
struct LanguageStrings {
  std::string AppTitleText;
  std::string MainCaptionText;
  std::string TimeLeftSuffix;
  std::string UptimeLabelText;
  std::string DaySuffix;
  std::string HourSuffix;
  std::string MinuteSuffix;
  std::string SecondSuffix;
  // Why the bar options are disabled on a desktop that does not let them apply.
  std::string PlacementHint;
  std::string TranslucencyHint;
};

class Languages {
 public:
  struct Controls {
    // The window whose controls the tables name; its caption and the application title follow
    // the table too.
    ui::TForm* window;
    ui::TComboBox* optionslnglist;
  };

  explicit Languages(const Controls& controls) : c_(controls) {}

  // Applies the table of the selected language. A selection that names no language (an index
  // from a damaged settings file) selects English first, so no placeholder caption and no
  // empty title is ever shown.
  void CheckLang();
  void EngLang();
  void RusLang();
  // The user chose a language: the table applies at once, then whatever shows texts of the
  // language is rebuilt.
  void optionslnglistChange(ui::TObject* Sender);

  const LanguageStrings& Strings() const { return strings_; }
  // Runs after a change of the language has been applied.
  std::function<void()> OnLanguageChanged;

 private:
  void ApplyTable(int language);

  Controls c_;
  LanguageStrings strings_;
};

}  // namespace settings
