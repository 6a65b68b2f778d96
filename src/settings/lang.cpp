// SPDX-License-Identifier: MIT
#include "settings/lang.h"

#include <map>

#include "settings/captions.h"
#include "settings/system_texts.h"
#include "ui/application.h"

namespace settings {

std::vector<std::string> LanguageNames() {
  std::vector<std::string> names;
  for (const Language* language : kLanguages) names.push_back(language->name.c_str());
  return names;
}

Languages::Languages(const Controls& controls) : c_(controls) {
  c_.optionslnglist->OnChange = [this](ui::TObject* s) { optionslnglistChange(s); };
}

void Languages::ApplyTable(const Language& language) {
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
    std::string text = (language.captions.*step.text).c_str();
    if (!windows) {
      for (const captions::OtherSystemStep& other : captions::kOtherSystemCaptions) {
        if (other.replaced != step.text) continue;
        text = WithSystemName((language.otherSystem.*other.text).c_str(), env);
      }
    }
    if (auto it = unitStrings.find(target); it != unitStrings.end()) {
      strings_.*(it->second) = text;
    } else if (auto* control = dynamic_cast<ui::TControl*>(window.FindComponent(target))) {
      control->SetCaption(text);
    }
  }
}

const Language* Languages::Selected() const {
  const int index = c_.optionslnglist->ItemIndex();
  if (index < 0 || index >= static_cast<int>(kLanguages.size())) return nullptr;
  return kLanguages[static_cast<std::size_t>(index)];
}

const Language& Languages::Texts() const {
  const Language* selected = Selected();
  return selected ? *selected : kEnglish;
}

void Languages::CheckLang() {
  if (!Selected()) c_.optionslnglist->SetItemIndex(0);
  if (const Language* language = Selected()) ApplyTable(*language);
}

void Languages::EngLang() {
  ApplyTable(kEnglish);
}

void Languages::RusLang() {
  ApplyTable(kRussian);
}

void Languages::optionslnglistChange(ui::TObject*) {
  CheckLang();
  if (OnLanguageChanged) OnLanguageChanged();
}

}  // namespace settings
