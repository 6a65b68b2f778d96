// SPDX-License-Identifier: MIT
// The interface language: every language's caption table sets the same fifty-three targets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cwctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fixture.h"
#include "settings/captions.h"
#include "ui/utf8.h"

namespace {

class LanguageTest : public MainFormTest {
 protected:
  void Choose(int language) {
    app->HandleEvent([&] { form->optionslnglist->UserSelect(language); });
  }

  // The current text of a table step's target, read the way a user or a peer would.
  std::string Current(const std::string& target) {
    const settings::LanguageStrings& texts = form->languages->Strings();
    const std::map<std::string, const std::string*> strings = {
        {"AppTitleText", &texts.AppTitleText},     {"MainCaptionText", &texts.MainCaptionText},
        {"TimeLeftSuffix", &texts.TimeLeftSuffix}, {"UptimeLabelText", &texts.UptimeLabelText},
        {"DaySuffix", &texts.DaySuffix},           {"HourSuffix", &texts.HourSuffix},
        {"MinuteSuffix", &texts.MinuteSuffix},     {"SecondSuffix", &texts.SecondSuffix},
        {"Application.Title", &app->Title()},      {"mainform.Caption", &form->Caption()}};
    if (auto it = strings.find(target); it != strings.end()) return *it->second;
    auto* control = dynamic_cast<ui::TControl*>(form->FindComponent(target));
    return control ? control->Caption() : "<no such target: " + target + ">";
  }

  void ExpectTable(const settings::Language& language) {
    for (const captions::Step& step : captions::kCaptionTable) {
      // The steps with no text of their own copy the product's name.
      const settings::Text& name = step.target == std::string(captions::kApplicationTitle)
                                       ? language.captions.AppTitleText
                                       : language.captions.MainCaptionText;
      const char* text = step.text ? (language.captions.*step.text).c_str() : name.c_str();
      EXPECT_EQ(Current(step.target), text) << language.name.c_str() << ": " << step.target;
    }
  }
};

TEST_F(LanguageTest, EveryTargetFollowsTheChosenLanguageWhateverWasShownBefore) {
  ExpectTable(settings::kEnglish);
  Choose(1);
  ExpectTable(settings::kRussian);
  Choose(1);
  ExpectTable(settings::kRussian);
  Choose(0);
  ExpectTable(settings::kEnglish);
}

TEST_F(LanguageTest, TheListOffersEveryLanguageAndEachSetsEveryTarget) {
  std::vector<std::string> names;
  for (const settings::Language* language : settings::kLanguages) {
    names.push_back(language->name.c_str());
  }
  EXPECT_EQ(form->optionslnglist->Items(), names);
  EXPECT_EQ(names.size(), 10u);
  EXPECT_EQ(names[9], "简体中文");
  // From the last language back, so that each table follows another one than English.
  for (int index = static_cast<int>(names.size()) - 1; index >= 0; --index) {
    Choose(index);
    ExpectTable(*settings::kLanguages[static_cast<std::size_t>(index)]);
  }
}

TEST_F(LanguageTest, TablesHaveFiftyThreeDistinctTargetsAndMarkThePagesOnlyInEnglish) {
  std::set<std::string> targets;
  for (const captions::Step& step : captions::kCaptionTable) targets.insert(step.target);
  EXPECT_EQ(targets.size(), 53u);
  EXPECT_EQ(Current("helppage"), "&Horalix");
  EXPECT_EQ(Current("UptimeLabelText"), "Windows works for: ");
  EXPECT_EQ(Current("DaySuffix"), " d ");
  Choose(1);
  EXPECT_EQ(Current("helppage"), "Хораликс");
  EXPECT_EQ(Current("SecondSuffix"), " с ");
}

TEST_F(LanguageTest, TextsOutsideTheTablesStayInBothLanguages) {
  Choose(1);
  EXPECT_EQ(form->timerlist->Text(), "TIMER");
  EXPECT_EQ(form->timertimelist->Items()[10], "1,5 hours");
  EXPECT_EQ(form->timerstopbtn->Caption(), "X");
  EXPECT_EQ(form->Label7->Caption(), "max");
  EXPECT_EQ(form->Close1->Caption(), "Exit");
  EXPECT_EQ(form->events1edt->Text(), "The time is over!");
}

// A settings file may hold an index that names no language; the window still speaks one.
TEST_F(LanguageTest, AnIndexThatSelectsNoLanguageFallsBackToEnglish) {
  for (int stored : {-1, 10}) {
    Choose(1);
    sim.settings.bytes = "[$y567g]\r\nhh00ffx3=" + std::to_string(stored) + "\r\n";
    form->FormCreate(form);
    EXPECT_EQ(form->optionslnglist->ItemIndex(), 0) << stored;
    EXPECT_EQ(form->optionslnglist->Text(), "English") << stored;
    ExpectTable(settings::kEnglish);
  }
  StartStandard(0);
  EXPECT_EQ(form->Caption(), "In progress...");
  UserClick(form->timerstopbtn);
  EXPECT_EQ(form->Caption(), "Horalix");
  EXPECT_EQ(app->Title(), "Horalix");
}

// A first start speaks the user's language where it has a table; a settings file's choice wins.
TEST_F(LanguageTest, AFirstStartSpeaksTheUsersLanguageAndTheFilesChoiceWins) {
  struct Case {
    std::vector<std::string> locales;
    std::optional<std::string> file;
    int language;
  } cases[] = {
      {{"de_DE.UTF-8"}, std::nullopt, 2},
      {{"de_DE.UTF-8"}, "[$y567g]\r\nhh00ffx2=3\r\n", 2},  // a file without the key
      {{"fr_FR.UTF-8"}, "[$y567g]\r\nhh00ffx3=1\r\n", 1},
      {{"fr_FR.UTF-8"}, "[$y567g]\r\nhh00ffx3=0\r\n", 0},
      {{"sv_SE.UTF-8"}, std::nullopt, 0},
      {{}, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locales.empty() ? "no locale" : c.locales.front());
    sim.userLanguages = c.locales;
    sim.settings.bytes = c.file;
    SetUp();
    EXPECT_EQ(form->optionslnglist->ItemIndex(), c.language);
    ExpectTable(*settings::kLanguages[static_cast<std::size_t>(c.language)]);
  }
}

// A screen reader names every control the user can reach, in every language: by its caption
// where that says what it is, else by a name of its own; the bar by what it shows.
TEST_F(LanguageTest, EveryControlTheUserReachesHasANameInEveryLanguage) {
  using K = ui::ControlKind;
  const std::set<K> containers = {K::GroupBox, K::Panel, K::PageControl, K::TabSheet};
  // Two controls hold state and never show.
  const std::set<std::string> neverShown = {"ListBox1", "alarmxchk"};
  for (std::size_t language = 0; language < settings::kLanguages.size(); ++language) {
    Choose(static_cast<int>(language));
    const char* shown = settings::kLanguages[language]->name.c_str();
    for (const auto& component : form->Components()) {
      auto* control = dynamic_cast<ui::TControl*>(component.get());
      if (!control || !control->Windowed() || containers.count(control->Kind()) ||
          neverShown.count(control->Name())) {
        continue;
      }
      const std::string name =
          control->AccessibleName().empty() ? control->Caption() : control->AccessibleName();
      const bool saysSomething = std::any_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 || std::isalpha(static_cast<unsigned char>(c));
      });
      EXPECT_TRUE(saysSomething) << shown << ": " << control->Name() << " is called '" << name
                                 << "'";
    }
  }
  Choose(0);
  const std::pair<ui::TControl*, const char*> english[] = {
      {form->timerhhedt, "Hours"},     {form->secondmsedt, "Milliseconds"},
      {form->timerstartbtn, "Start"},  {form->alarmstopbtn, "Stop"},
      {form->timertimelist, "Choose"}, {form->events1edt, "Show messagebox"},
      {form->events1spe, "Beeeping"},  {form->optionslnglist, "Language"},
      {form->timerlist, "Mode"},       {form->progressbar, "Time Left"},
  };
  for (const auto& [control, name] : english) EXPECT_EQ(control->AccessibleName(), name);
  EXPECT_EQ(form->timerlist->Hint(), settings::kEnglish.modeListTip.c_str());
  EXPECT_EQ(form->optionsbtn->Hint(), settings::kEnglish.optionsTip.c_str());
  Choose(2);
  EXPECT_EQ(form->timerhhedt->AccessibleName(), settings::kLanguages[2]->hoursName.c_str());
  EXPECT_EQ(form->progressbar->AccessibleName(), "Restzeit");
  EXPECT_EQ(form->optionsbtn->Hint(), settings::kLanguages[2]->optionsTip.c_str());
}

TEST(LanguageForLocalesTest, TheFirstLanguageWithATableIsTaken) {
  struct Case {
    std::vector<std::string> locales;
    int language;
  } cases[] = {
      {{"ru_RU.UTF-8"}, 1},
      {{"de-AT"}, 2},
      {{"fr_CA.ISO-8859-1"}, 3},
      {{"es_MX"}, 4},
      {{"it_IT@euro"}, 5},
      {{"pt_BR.UTF-8"}, 6},
      {{"pt_PT"}, 6},
      {{"pl_PL"}, 7},
      {{"uk_UA.UTF-8"}, 8},
      {{"zh_CN.UTF-8"}, 9},
      {{"zh-Hans-HK"}, 9},
      {{"zh_SG"}, 9},
      {{"zh_TW.UTF-8"}, 0},
      {{"zh-Hant"}, 0},
      {{"zh_HK", "ru"}, 1},
      {{"sv_SE", "nb_NO", "de_DE"}, 2},
      {{"EN_us"}, 0},
      {{"ukr"}, 0},
      {{""}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(settings::LanguageForLocales(c.locales), c.language) << c.locales.front();
  }
}

TEST_F(LanguageTest, AChangeOfLanguageRebuildsWhatShowsItsTexts) {
  int rebuilt = 0;
  form->languages->OnLanguageChanged = [&] { ++rebuilt; };
  Choose(1);
  EXPECT_EQ(rebuilt, 1);
  form->languages->CheckLang();  // the start-up applies a table without any change event
  EXPECT_EQ(rebuilt, 1);
}

// What the compiler cannot check in a language's table: an entry of its own in the language
// list, the running system's name where the Windows texts name Windows, and the blanks that
// keep the uptime label's counts apart from its words.
TEST(LanguageTablesTest, EachLanguageHasItsOwnNameTheSystemsPlaceAndSpacedUptimeWords) {
  std::set<std::string> names;
  for (const settings::Language* language : settings::kLanguages) {
    const std::string name = language->name.c_str();
    EXPECT_TRUE(names.insert(name).second) << name << " is in the list twice";
    const std::string otherUptime = language->otherSystem.UptimeLabelText.c_str();
    EXPECT_NE(otherUptime.find("{system}"), std::string::npos) << name;
    const settings::Captions& words = language->captions;
    for (const std::string uptime : {words.UptimeLabelText.c_str(), otherUptime.c_str()}) {
      EXPECT_EQ(uptime.back(), ' ') << name << ": " << uptime;
    }
    for (const settings::Text* suffix :
         {&words.DaySuffix, &words.HourSuffix, &words.MinuteSuffix, &words.SecondSuffix}) {
      const std::string text = suffix->c_str();
      EXPECT_TRUE(text.size() > 2 && text.front() == ' ' && text.back() == ' ')
          << name << ": '" << text << "'";
    }
  }
}

// The placeholders a text names, in order: "{left}", "{end}", ...
std::vector<std::string> Placeholders(const std::string& text) {
  std::vector<std::string> names;
  for (std::size_t open = text.find('{'); open != std::string::npos;
       open = text.find('{', open + 1)) {
    names.push_back(text.substr(open, text.find('}', open) + 1 - open));
  }
  return names;
}

// The texts that other parts of the program fill in: each language names the same
// placeholders as English, in any order, and the caption table's texts name none. Help boxes
// end their lines in CR LF, and the accelerators of the four pages differ from each other.
TEST(LanguageTablesTest, EachLanguageKeepsThePlaceholdersLineEndsAndDistinctPageKeys) {
  using settings::Language;
  const settings::Text Language::*filled[] = {
      &Language::barTimeLeft,  &Language::barTimeLeftPaused, &Language::ringsAt,
      &Language::endedLate,    &Language::endedLateAsleep,   &Language::cannotWake,
      &Language::notADuration, &Language::durationTooShort,  &Language::durationTooLong};
  const settings::Text settings::OtherSystemCaptions::*other[] = {
      &settings::OtherSystemCaptions::events3chk, &settings::OtherSystemCaptions::timerevents2gbx,
      &settings::OtherSystemCaptions::UptimeLabelText};
  auto sorted = [](std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
  };
  for (const Language* language : settings::kLanguages) {
    const std::string name = language->name.c_str();
    for (auto text : filled) {
      EXPECT_EQ(sorted(Placeholders((language->*text).c_str())),
                sorted(Placeholders((settings::kEnglish.*text).c_str())))
          << name << ": " << (language->*text).c_str();
    }
    for (auto text : other) {
      EXPECT_EQ(Placeholders((language->otherSystem.*text).c_str()),
                Placeholders((settings::kEnglish.otherSystem.*text).c_str()))
          << name << ": " << (language->otherSystem.*text).c_str();
    }
    for (const captions::Step& step : captions::kCaptionTable) {
      if (!step.text) continue;
      EXPECT_EQ(std::string((language->captions.*step.text).c_str()).find('{'), std::string::npos)
          << name << ": " << step.target;
    }
    for (const settings::HelpBox* box : {&language->alarmPriorityHelp, &language->stopWatchHelp}) {
      const std::string text = box->text.c_str();
      for (std::size_t at = text.find('\n'); at != std::string::npos;
           at = text.find('\n', at + 1)) {
        EXPECT_TRUE(at > 0 && text[at - 1] == '\r') << name << ": " << text;
      }
      EXPECT_NE(text.back(), '\n') << name;
    }
    std::set<char32_t> keys;
    for (const settings::Text* page :
         {&language->captions.eventspage, &language->captions.optionspage,
          &language->captions.helppage, &language->captions.alertspage}) {
      const std::string caption = page->c_str();
      const std::size_t mark = caption.find('&');
      if (mark == std::string::npos || mark + 1 == caption.size()) continue;
      const char32_t key = ui::Utf8Decode(caption.substr(mark + 1))[0];
      EXPECT_TRUE(keys.insert(std::towlower(static_cast<wint_t>(key))).second)
          << name << ": " << caption;
    }
  }
}

}  // namespace
