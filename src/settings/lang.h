// SPDX-License-Identifier: MIT
// The interface language: the one place that knows which language is chosen, and that applies
// its caption table to the main window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "settings/languages/language.h"
#include "ui/form.h"
#include "ui/stdctrls.h"

namespace settings {

// The texts that other parts of the program take from the language last applied.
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

// The names of the languages, in the order of the language list.
std::vector<std::string> LanguageNames();

// The place in the language list of the first of the user's languages (locale names, most
// wanted first: "de_DE.UTF-8", "pt-BR", "zh-Hans-CN") that has a table; English's when none
// has. Simplified Chinese stands for Chinese where the locale does not ask for traditional
// characters.
int LanguageForLocales(const std::vector<std::string>& locales);

class Languages {
 public:
  struct Controls {
    // The window whose controls the tables name; its caption and the application title follow
    // the table too.
    ui::TForm* window;
    // Holds the chosen language, by its place in the list of languages.
    ui::TComboBox* optionslnglist;
  };

  // Takes the language list's changes from now on.
  explicit Languages(const Controls& controls);
  Languages(const Languages&) = delete;
  Languages& operator=(const Languages&) = delete;

  // Selects the first of the user's languages that has a table, else English, as the choice
  // a settings file without one leaves standing. Applies nothing.
  void SelectUsersLanguage(const std::vector<std::string>& locales);
  // Applies the table of the selected language. A selection that names no language (an index
  // from a damaged settings file) selects English first, so no placeholder caption and no
  // empty title is ever shown.
  void CheckLang();
  void EngLang();
  void RusLang();
  // The user chose a language: the table applies at once, then whatever shows texts of the
  // language is rebuilt.
  void optionslnglistChange(ui::TObject* Sender);

  // The language selected now, whose texts the boxes and captions of the moment show; none
  // while the selection names no language.
  const Language* Selected() const;
  // The selected language's texts; English's while the selection names no language.
  const Language& Texts() const;
  // The texts of the table applied last, empty before any.
  const LanguageStrings& Strings() const { return strings_; }
  // Runs after a change of the language has been applied.
  std::function<void()> OnLanguageChanged;

 private:
  void ApplyTable(const Language& language);
  // The names a screen reader gives the controls whose captions do not name them, and the
  // tips that tell the keys.
  void ApplyAccessText(const Language& language);

  Controls c_;
  LanguageStrings strings_;
};

}  // namespace settings
