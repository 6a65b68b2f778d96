// The interface language: both caption tables set the same fifty targets.
#include <gtest/gtest.h>

#include <map>

#include "fixture.h"
#include "settings/captions.h"

namespace {

class LanguageTest : public MainFormTest {
 protected:
  void Choose(int language) {
    app->HandleEvent([&] { form->optionslnglist->UserSelect(language); });
  }

  // The current text of a table step's target, read the way a user or a peer would.
  std::string Current(const std::string& target) {
    const std::map<std::string, const std::string*> strings = {
        {"AppTitleText", &form->AppTitleText},     {"MainCaptionText", &form->MainCaptionText},
        {"TimeLeftSuffix", &form->TimeLeftSuffix}, {"UptimeLabelText", &form->UptimeLabelText},
        {"DaySuffix", &form->DaySuffix},           {"HourSuffix", &form->HourSuffix},
        {"MinuteSuffix", &form->MinuteSuffix},     {"SecondSuffix", &form->SecondSuffix},
        {"Application.Title", &app->Title()},      {"mainform.Caption", &form->Caption()}};
    if (auto it = strings.find(target); it != strings.end()) return *it->second;
    auto* control = dynamic_cast<ui::TControl*>(form->FindComponent(target));
    return control ? control->Caption() : "<no such target: " + target + ">";
  }

  void ExpectTable(int language) {
    for (const captions::Step& step : captions::kCaptionTable) {
      const char* text = language == captions::kEnglish ? step.english : step.russian;
      if (!text) text = language == captions::kEnglish ? "Horalix" : "Хораликс";
      EXPECT_EQ(Current(step.target), text) << step.target;
    }
  }
};

TEST_F(LanguageTest, EveryTargetFollowsTheChosenLanguageWhateverWasShownBefore) {
  ExpectTable(captions::kEnglish);
  Choose(1);
  ExpectTable(captions::kRussian);
  Choose(1);
  ExpectTable(captions::kRussian);
  Choose(0);
  ExpectTable(captions::kEnglish);
}

TEST_F(LanguageTest, TablesHaveFiftyDistinctTargetsAndMarkThePagesOnlyInEnglish) {
  std::set<std::string> targets;
  for (const captions::Step& step : captions::kCaptionTable) targets.insert(step.target);
  EXPECT_EQ(targets.size(), 50u);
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

TEST_F(LanguageTest, AnIndexThatSelectsNoLanguageChangesNothing) {
  Choose(1);
  form->optionslnglist->SetItemIndex(5);
  form->CheckLang();
  ExpectTable(captions::kRussian);
}

TEST_F(LanguageTest, WithoutALanguageAStoppedCountdownLeavesEmptyCaptionAndTitle) {
  // A first creation whose language index selects no table keeps every placeholder.
  form->optionslnglist->SetItemIndex(-1);
  form->AppTitleText.clear();
  form->MainCaptionText.clear();
  StartStandard(0);
  UserClick(form->timerstopbtn);
  EXPECT_EQ(form->Caption(), "");
  EXPECT_EQ(app->Title(), "");
}

}  // namespace
