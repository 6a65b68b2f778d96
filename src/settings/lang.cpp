// Switching the interface language: applying a caption table to the main window.
#include <map>

#include "app/main.h"
#include "settings/captions.h"

namespace {

// Applies one table, step by step in its order.
void ApplyTable(Tmainform& form, int language) {
  const std::map<std::string, std::string Tmainform::*> unitStrings = {
      {"AppTitleText", &Tmainform::AppTitleText},
      {"MainCaptionText", &Tmainform::MainCaptionText},
      {"TimeLeftSuffix", &Tmainform::TimeLeftSuffix},
      {"UptimeLabelText", &Tmainform::UptimeLabelText},
      {"DaySuffix", &Tmainform::DaySuffix},
      {"HourSuffix", &Tmainform::HourSuffix},
      {"MinuteSuffix", &Tmainform::MinuteSuffix},
      {"SecondSuffix", &Tmainform::SecondSuffix},
  };
  for (const captions::Step& step : captions::kCaptionTable) {
    const std::string target = step.target;
    const char* text = language == captions::kEnglish ? step.english : step.russian;
    if (target == "Application.Title") {
      form.Application().SetTitle(form.AppTitleText);
    } else if (target == "mainform.Caption") {
      form.SetCaption(form.MainCaptionText);
    } else if (auto it = unitStrings.find(target); it != unitStrings.end()) {
      form.*(it->second) = text;
    } else if (auto* control = dynamic_cast<ui::TControl*>(form.FindComponent(target))) {
      control->SetCaption(text);
    }
  }
}

}  // namespace

void Tmainform::CheckLang() {
  if (optionslnglist->ItemIndex() == captions::kEnglish) EngLang();
  if (optionslnglist->ItemIndex() == captions::kRussian) RusLang();
}

void Tmainform::EngLang() {
  ApplyTable(*this, captions::kEnglish);
}

void Tmainform::RusLang() {
  ApplyTable(*this, captions::kRussian);
}

void Tmainform::optionslnglistChange(ui::TObject*) {
  CheckLang();
  // The uptime label is rebuilt here with the stop-watch.
}
