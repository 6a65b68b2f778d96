// The class-library semantics that the handlers rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/sim/sim_platform.h"
#include "ui/application.h"
#include "ui/comctrls.h"
#include "ui/stdctrls.h"
#include "ui/timer.h"

namespace {

class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() : app(sim.ports()), form(app.CreateForm<ui::TForm>("form")) {}

  // Records the name of every handler that runs.
  ui::TNotifyEvent Log(const std::string& what) {
    return [this, what](ui::TObject*) { events.push_back(what); };
  }

  sim::SimPlatform sim;
  ui::TApplication app;
  ui::TForm* form;
  std::vector<std::string> events;
};

TEST_F(WidgetTest, CheckBoxRunsItsClickOnlyWhenTheStateChanges) {
  auto* box = form->Make<ui::TCheckBox>("box", form);
  box->OnClick = Log("click");
  box->SetChecked(true);
  box->SetChecked(true);
  box->Click();  // a user's click toggles
  EXPECT_FALSE(box->Checked());
  EXPECT_EQ(events, (std::vector<std::string>{"click", "click"}));
}

TEST_F(WidgetTest, RadioButtonUnchecksSiblingsOfItsParentOnly) {
  auto* group = form->Make<ui::TGroupBox>("group", form);
  auto* a = form->Make<ui::TRadioButton>("a", group);
  auto* b = form->Make<ui::TRadioButton>("b", group);
  auto* outside = form->Make<ui::TRadioButton>("outside", form);
  a->OnClick = Log("a");
  b->OnClick = Log("b");
  outside->SetChecked(true);
  a->SetChecked(true);
  b->Click();
  b->Click();  // already checked: nothing runs
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(outside->Checked());
  // Becoming unchecked runs no handler.
  EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));
}

TEST_F(WidgetTest, EditRunsChangeOnlyWhenItsTextChanges) {
  auto* edit = form->Make<ui::TEdit>("edit", form);
  edit->OnChange = Log("change");
  edit->SetText("12");
  edit->SetText("12");
  edit->SetText("");
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(WidgetTest, TypingHonoursTheKeyFilterAndCountsCharactersNotBytes) {
  auto* edit = form->Make<ui::TEdit>("edit", form);
  edit->SetMaxLength(2);
  edit->TypeKey(U'Ж');
  edit->TypeKey(U'я');
  edit->TypeKey(U'x');  // a third character does not fit
  EXPECT_EQ(edit->Text(), "Жя");
  edit->TypeKey(8);
  EXPECT_EQ(edit->Text(), "Ж");
  edit->OnKeyPress = [](ui::TObject*, char32_t& key) {
    if (key == U'x') ui::Abort();
  };
  edit->TypeKey(U'x');
  EXPECT_EQ(edit->Text(), "Ж");
  // Text from code is not cut to the typing limit.
  edit->SetText("12345");
  EXPECT_EQ(edit->Text(), "12345");
}

TEST_F(WidgetTest, ComboIndexFromCodeRunsNothingButAUserChoiceRunsClickThenChange) {
  auto* combo = form->Make<ui::TComboBox>("combo", form);
  combo->SetItems({"one", "two"});
  combo->OnClick = Log("click");
  combo->OnChange = Log("change");
  combo->SetItemIndex(1);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(combo->Text(), "two");
  combo->UserSelect(0);
  EXPECT_EQ(events, (std::vector<std::string>{"click", "change"}));
  combo->UserEditText("typed");
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(events.back(), "change");
  combo->SetItemIndex(5);  // no such item: nothing selected
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Text(), "");
}

TEST_F(WidgetTest, RangeControlsKeepTheirValuesInRange) {
  auto* track = form->Make<ui::TTrackBar>("track", form);
  track->SetRange(1, 7);
  auto* spin = form->Make<ui::TSpinEdit>("spin", form);
  spin->SetRange(1, 10);
  struct Case {
    int asked, track, spin;
  } cases[] = {{0, 1, 1}, {4, 4, 4}, {9, 7, 9}, {11, 7, 10}, {-3, 1, 1}};
  for (const Case& c : cases) {
    track->SetPosition(c.asked);
    spin->SetValue(c.asked);
    EXPECT_EQ(track->Position(), c.track) << c.asked;
    EXPECT_EQ(spin->Value(), c.spin) << c.asked;
  }
}

TEST_F(WidgetTest, GaugeClampsProgressShowsPercentAndRefusesAMaximumBelowItsMinimum) {
  auto* gauge = form->Make<ui::TGauge>("gauge", form);
  gauge->SetMaxValue(300);
  gauge->SetProgress(127);
  EXPECT_EQ(gauge->ProgressText(), "42%");
  gauge->SetProgress(1000);
  EXPECT_EQ(gauge->Progress(), 300);
  EXPECT_EQ(gauge->ProgressText(), "100%");
  try {
    gauge->SetMaxValue(-5);
    FAIL() << "a negative maximum was taken";
  } catch (const ui::Exception& e) {
    EXPECT_EQ(e.Message(), "Value must be between 1 and 2147483647");
  }
  EXPECT_EQ(gauge->MaxValue(), 300);
  gauge->SetMaxValue(0);
  EXPECT_EQ(gauge->Progress(), 0);
  EXPECT_EQ(gauge->ProgressText(), "0%");
}

TEST_F(WidgetTest, AnErrorEndsTheEventKeepsEarlierStepsAndShowsTheErrorBox) {
  app.SetTitle("Horalix");
  auto* button = form->Make<ui::TButton>("button", form);
  auto* edit = form->Make<ui::TEdit>("edit", form);
  button->OnClick = [&](ui::TObject*) {
    edit->SetText("done before");
    throw ui::Exception("'x' is not a valid integer value");
    edit->SetText("never");
  };
  app.HandleEvent([&] { button->Click(); });
  EXPECT_EQ(edit->Text(), "done before");
  ASSERT_EQ(sim.messageBoxes.size(), 1u);
  EXPECT_EQ(sim.messageBoxes[0].text, "'x' is not a valid integer value.");
  EXPECT_EQ(sim.messageBoxes[0].caption, "Horalix");
  EXPECT_EQ(sim.messageBoxes[0].flags, platform::kMbIconError);
  // A silent abort shows nothing, and the program goes on.
  app.HandleEvent([] { ui::Abort(); });
  EXPECT_EQ(sim.messageBoxes.size(), 1u);
}

TEST_F(WidgetTest, TimerTicksOnlyWhileEnabledWithAHandlerAndRestartsOnANewInterval) {
  auto* timer = form->Make<ui::TTimer>("timer");
  int ticks = 0;
  timer->SetOnTimer([&](ui::TObject*) { ++ticks; });
  EXPECT_TRUE(timer->Running());  // enabled by default, like the class library's timer
  sim.advance(2500);
  EXPECT_EQ(ticks, 2);
  timer->SetInterval(1000);  // unchanged: no restart
  sim.advance(500);
  EXPECT_EQ(ticks, 3);
  timer->SetInterval(400);  // restarts from now
  sim.advance(399);
  EXPECT_EQ(ticks, 3);
  sim.advance(1);
  EXPECT_EQ(ticks, 4);
  timer->SetEnabled(false);
  sim.advance(10000);
  EXPECT_EQ(ticks, 4);
  timer->SetOnTimer(nullptr);
  timer->SetEnabled(true);
  EXPECT_FALSE(timer->Running());
}

TEST_F(WidgetTest, ErrorInATimerTickIsShownAndTheTimerGoesOn) {
  auto* timer = form->Make<ui::TTimer>("timer");
  int ticks = 0;
  timer->SetOnTimer([&](ui::TObject*) {
    if (++ticks == 1) throw ui::Exception("first tick failed");
  });
  sim.advance(2000);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(sim.messageBoxes.size(), 1u);
}

TEST_F(WidgetTest, ClosingTheMainFormEndsTheApplicationUnlessTheHandlerFails) {
  bool fail = true;
  form->OnClose = [&](ui::TObject*, ui::TCloseAction&) {
    if (fail) throw ui::Exception("Unable to write");
  };
  app.HandleEvent([&] { form->Close(); });
  EXPECT_FALSE(app.Terminated());
  fail = false;
  app.HandleEvent([&] { form->Close(); });
  EXPECT_TRUE(app.Terminated());
  EXPECT_EQ(sim.quitCount, 1);
}

TEST_F(WidgetTest, EnterClicksTheDefaultButtonThatIsShowing) {
  auto* hidden = form->Make<ui::TButton>("hidden", form);
  auto* shown = form->Make<ui::TButton>("shown", form);
  hidden->Default = shown->Default = true;
  hidden->Hide();
  hidden->OnClick = Log("hidden");
  shown->OnClick = Log("shown");
  form->Show();
  form->PressEnter();
  EXPECT_EQ(events, (std::vector<std::string>{"shown"}));
}

TEST_F(WidgetTest, FormClientSizeFollowsTheBorderStyleAndTheWindowManagersFrame) {
  struct Case {
    platform::FrameSize frame;
    int outerWidth, outerHeight;
  };
  // The classic frame, and one of a desktop theme with thicker borders.
  for (const Case& c : {Case{{6, 25}, 248, 147}, Case{{16, 39}, 258, 161}}) {
    sim.frame = c.frame;
    form->SetBorderStyle(ui::TFormBorderStyle::bsSingle);
    form->SetClientSize(242, 122);
    EXPECT_EQ(form->Width(), c.outerWidth);
    EXPECT_EQ(form->Height(), c.outerHeight);
    EXPECT_EQ(form->ClientWidth(), 242);
    EXPECT_EQ(form->ClientHeight(), 122);
    form->SetBorderStyle(ui::TFormBorderStyle::bsNone);
    EXPECT_EQ(form->ClientWidth(), c.outerWidth);
    EXPECT_EQ(form->ClientHeight(), c.outerHeight);
  }
}

}  // namespace
