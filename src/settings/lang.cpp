// SPDX-License-Identifier: MIT
#include "settings/lang.h"

#include <map>

#include "settings/captions.h"
#include "settings/system_texts.h"
#include "ui/application.h"

namespace settings {

void Languages::ApplyTable(int language) {
  const std::map<std::string, std::string LanguageStrings::*> unitStrings = {
      {"AppTitleText", &LanguageStrings::AppTitleText},
      {"MainCaptionText", &LanguageStrings::MainCaptionText},
      {"TimeLeftSuffix", &LanguageStrings::TimeLeftSuffix},
      {"UptimeLabelText", &LanguageStrings::UptimeLabelText},
      {"DaySuffix", &LanguageStrings::DaySuffix},
      {"HourSuffix", &LanguageStrings::HourSuffix},
      {"MinuteSuffix", &LanguageStrings::MinuteSuffix},
      {"SecondSuffix", &LanguageStrings::SecondSuffix},
      {"PlacementHint", &LanguageStrings::PlacementHint},
      {"TranslucencyHint", &LanguageStrings::TranslucencyHint},
  };
  ui::TForm& window = *c_.window;
  for (const captions::Step& step : captions::kWindowLimitTexts) {
    strings_.*(unitStrings.at(step.target)) =
        language == captions::kEnglish ? step.english : step.russian;
  }
  platform::Environment& env = window.Application().Platform().environment;
  const bool windows = OnWindows(env);
  for (const captions::Step& step : captions::kCaptionTable) {
    const std::string target = step.target;
    const char* own = language == captions::kEnglish ? step.english : step.russian;
    std::string text = own ? own : "";
    if (!windows) {
      for (const captions::Step& other : captions::kOtherSystemCaptions) {
        if (target != other.target) continue;
        text = WithSystemName(language == captions::kEnglish ? other.english : other.russian, env);
      }
    }
    if (target == captions::kApplicationTitle) {
      window.Application().SetTitle(strings_.AppTitleText);
    } else if (target == captions::kWindowCaption) {
      window.SetCaption(strings_.MainCaptionText);
    } else if (auto it = unitStrings.find(target); it != unitStrings.end()) {
      strings_.*(it->second) = text;
    } else if (auto* control = dynamic_cast<ui::TControl*>(window.FindComponent(target))) {
      control->SetCaption(text);
    }
  }
}

void Languages::CheckLang() {
  const int index = c_.optionslnglist->ItemIndex();
  if (index != captions::kEnglish && index != captions::kRussian) {
    c_.optionslnglist->SetItemIndex(captions::kEnglish);
  }
  if (c_.optionslnglist->ItemIndex() == captions::kEnglish) EngLang();
  if (c_.optionslnglist->ItemIndex() == captions::kRussian) RusLang();
}

void Languages::EngLang() {
  ApplyTable(captions::kEnglish);
}

void Languages::RusLang() {
  ApplyTable(captions::kRussian);
}

void Languages::optionslnglistChange(ui::TObject*) {
  CheckLang();
  if (OnLanguageChanged) OnLanguageChanged();
}

}  // namespace settings
