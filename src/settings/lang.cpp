// SPDX-License-Identifier: MIT
#include "settings/lang.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "settings/captions.h"
#include "settings/system_texts.h"
#include "ui/application.h"
#include "ui/sysutils.h"

namespace settings {

// The order of kLanguages is also the order of kLanguageCodes and of the list's indexes, which
// Selected maps back by the same position.
std::vector<std::string> LanguageNames() {
  std::vector<std::string> names;
  for (const Language* language : kLanguages) names.push_back(language->name.c_str());
  return names;
}

namespace {

// The languages of the list by their ISO 639-1 codes, in the list's order.
constexpr std::array<std::string_view, kLanguages.size()> kLanguageCodes{
    "en", "ru", "de", "fr", "es", "it", "pt", "pl", "uk", "zh"};

// Chinese written in traditional characters: by its script where the locale names one, else
// by the regions that write them.
bool Traditional(const std::vector<std::string>& subtags) {
  const auto has = [&](const char* tag) {
    return std::find(subtags.begin(), subtags.end(), tag) != subtags.end();
  };
  // A script subtag decides whenever one is present: "zh-Hans-HK" is simplified even though HK is
  // a traditional region. The subtags arrive already lowercased.
  if (has("hans") || has("hant")) return has("hant");
  return has("tw") || has("hk") || has("mo");
}

// A caption as a screen reader should say it: without its accelerator marks, and without the
// colon, dots and blanks that lead to the control it labels.
std::string Spoken(const std::string& caption) {
  const std::string text = ui::WithoutAccelerators(caption);
  // Trailing colons, dots, dashes and blanks go, and so do leading blanks and dashes. For example,
  // " - Time Left" becomes "Time Left" and "times..." becomes "times". A caption made only of such
  // marks gives an empty string.
  const std::size_t end = text.find_last_not_of(" :.-");
  const std::size_t start = text.find_first_not_of(" -");
  return end == std::string::npos || start > end ? std::string()
                                                 : text.substr(start, end + 1 - start);
}

}  // namespace

int LanguageForLocales(const std::vector<std::string>& locales) {
  for (const std::string& locale : locales) {
    // "pt_BR.UTF-8@euro" and "pt-BR" name the language "pt" and the subtag "br".
    const std::string name = locale.substr(0, locale.find_first_of(".@"));
    // The list starts with one empty part so that the characters before the first separator form
    // the language, and each '_' or '-' opens a new part. Only ASCII letters are lowercased, so
    // "zh-Hans-CN" gives {"zh","hans","cn"}.
    std::vector<std::string> parts(1);
    for (const char c : name) {
      if (c == '_' || c == '-') {
        parts.emplace_back();
      } else {
        parts.back() += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      }
    }
    const std::string language = parts.front();
    parts.erase(parts.begin());
    // Traditional Chinese has no table, so the search moves on to the next locale rather than
    // settling for simplified.
    if (language == "zh" && Traditional(parts)) continue;
    for (std::size_t i = 0; i < kLanguageCodes.size(); ++i) {
      if (language == kLanguageCodes[i]) return static_cast<int>(i);
    }
  }
  // An empty list, or one with no known language, gives 0, which is English's place.
  return 0;
}

Languages::Languages(const Controls& controls) : c_(controls) {
  // The handler captures this, which is why Languages can be neither copied nor assigned.
  c_.optionslnglist->OnChange = [this](ui::TObject* s) { optionslnglistChange(s); };
}

void Languages::ApplyTable(const Language& language) {
  // These targets are texts other code reads through Strings(), not control names, so they are
  // stored in strings_.
  const std::map<std::string, std::string LanguageStrings::*> unitStrings = {
      {"AppTitleText", &LanguageStrings::AppTitleText},
      {"MainCaptionText", &LanguageStrings::MainCaptionText},
      {"TimeLeftSuffix", &LanguageStrings::TimeLeftSuffix},
      {"UptimeLabelText", &LanguageStrings::UptimeLabelText},
      {"DaySuffix", &LanguageStrings::DaySuffix},
      {"HourSuffix", &LanguageStrings::HourSuffix},
      {"MinuteSuffix", &LanguageStrings::MinuteSuffix},
      {"SecondSuffix", &LanguageStrings::SecondSuffix},
  };
  ui::TForm& window = *c_.window;
  strings_.PlacementHint = language.PlacementHint.c_str();
  strings_.TranslucencyHint = language.TranslucencyHint.c_str();
  platform::Environment& env = window.Application().Platform().environment;
  const bool windows = OnWindows(env);
  for (const captions::Step& step : captions::kCaptionTable) {
    const std::string target = step.target;
    if (target == captions::kApplicationTitle) {
      window.Application().SetTitle(strings_.AppTitleText);
      continue;
    }
    if (target == captions::kWindowCaption) {
      window.SetCaption(strings_.MainCaptionText);
      continue;
    }
    // If the Step's member pointer were null, this line would dereference it. Only the two copy
    // steps hold null, and both are handled above.
    std::string text = (language.captions.*step.text).c_str();
    if (!windows) {
      for (const captions::OtherSystemStep& other : captions::kOtherSystemCaptions) {
        // Any match replaces the Windows caption. The replaced members are distinct, so at most
        // one entry applies.
        if (other.replaced != step.text) continue;
        text = WithSystemName((language.otherSystem.*other.text).c_str(), env);
      }
    }
    // The unitStrings lookup comes first, so a control that happens to share one of these names is
    // never set.
    if (auto it = unitStrings.find(target); it != unitStrings.end()) {
      strings_.*(it->second) = text;
    } else if (auto* control = dynamic_cast<ui::TControl*>(window.FindComponent(target))) {
      control->SetCaption(text);
    }
  }
  // This runs after the captions because the accessible names read the label captions just set.
  ApplyAccessText(language);
}

void Languages::ApplyAccessText(const Language& language) {
  ui::TForm& window = *c_.window;
  const auto control = [&](const char* name) {
    return dynamic_cast<ui::TControl*>(window.FindComponent(name));
  };
  for (const captions::NamedControl& named : captions::kAccessibleNames) {
    ui::TControl* target = control(named.target);
    if (!target) continue;
    if (named.name) {
      target->SetAccessibleName((language.*named.name).c_str());
    } else if (const ui::TControl* label = control(named.label)) {
      target->SetAccessibleName(Spoken(label->Caption()));
    }
  }
  // The bar says what it shows: the time left.
  if (ui::TControl* bar = control("progressbar")) {
    // For example, English " - Time Left" becomes "Time Left".
    bar->SetAccessibleName(Spoken(strings_.TimeLeftSuffix));
  }
  for (const captions::KeyTip& tip : captions::kKeyTips) {
    if (ui::TControl* target = control(tip.target)) target->SetHint((language.*tip.tip).c_str());
  }
}

const Language* Languages::Selected() const {
  const int index = c_.optionslnglist->ItemIndex();
  // Both a negative index and one past the end fall outside the language list.
  if (index < 0 || index >= static_cast<int>(kLanguages.size())) return nullptr;
  return kLanguages[static_cast<std::size_t>(index)];
}

const Language& Languages::Texts() const {
  const Language* selected = Selected();
  return selected ? *selected : kEnglish;
}

void Languages::SelectUsersLanguage(const std::vector<std::string>& locales) {
  // Nothing is applied here, so the captions stay as they were until CheckLang runs.
  c_.optionslnglist->SetItemIndex(LanguageForLocales(locales));
}

void Languages::CheckLang() {
  // Selected is read again after the reset, so a damaged index ends in applying English from index
  // 0.
  if (!Selected()) c_.optionslnglist->SetItemIndex(0);
  if (const Language* language = Selected()) ApplyTable(*language);
}

// This applies the table without moving the list's selection, so Selected and Texts still follow
// the list.
void Languages::EngLang() {
  ApplyTable(kEnglish);
}

void Languages::RusLang() {
  ApplyTable(kRussian);
}

void Languages::optionslnglistChange(ui::TObject*) {
  CheckLang();
  // The callback runs after ApplyTable, so whatever it rebuilds reads the new strings_.
  if (OnLanguageChanged) OnLanguageChanged();
}

}  // namespace settings
