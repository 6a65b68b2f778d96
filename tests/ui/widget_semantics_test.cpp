// SPDX-License-Identifier: MIT
// The class-library semantics that the handlers rely on.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "backends/sim/sim_platform.h"
#include "ui/application.h"
#include "ui/comctrls.h"
#include "ui/menus.h"
#include "ui/stdctrls.h"
#include "ui/timer.h"

namespace {

class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() : app(sim.ports(), sim.peers()), form(app.CreateForm<ui::TForm>("form")) {}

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

TEST_F(WidgetTest, TypingEditsTheTextAtTheCaretOrOverTheSelection) {
  auto* edit = form->Make<ui::TEdit>("edit", form);
  struct Case {
    const char* name;
    const char* text;
    int selStart, selLength, maxLength;
    bool readOnly;
    std::u32string keys;
    const char* result;
    int caret;
  };
  const Case cases[] = {
      {"goes in at the caret", "1256", 2, 0, 0, false, U"34", "123456", 4},
      {"replaces the selection", "1xx4", 1, 2, 0, false, U"23", "1234", 3},
      {"a full field takes a key over a selection", "12", 1, 1, 2, false, U"9", "19", 2},
      {"a full field refuses a key at the caret", "12", 1, 0, 2, false, U"9", "12", 1},
      {"backspace deletes the selection", "1xx4", 1, 2, 0, false, U"", "14", 1},
      {"backspace deletes the character before the caret", "Жя4", 2, 0, 0, false, U"", "Ж4", 1},
      {"backspace at the start deletes nothing", "12", 0, 0, 0, false, U"", "12", 0},
      {"a read-only edit takes nothing", "12", 2, 0, 0, true, U"3", "12", 2},
  };
  for (const Case& c : cases) {
    edit->SetReadOnly(false);
    edit->SetMaxLength(c.maxLength);
    edit->SetText(c.text);
    edit->SetSelStart(c.selStart);
    edit->SetSelLength(c.selLength);
    edit->SetReadOnly(c.readOnly);
    for (char32_t key : c.keys) edit->TypeKey(key);
    EXPECT_EQ(edit->Text(), c.result) << c.name;
    EXPECT_EQ(edit->SelStart(), c.caret) << c.name;
    EXPECT_EQ(edit->SelLength(), 0) << c.name;
  }
}

TEST_F(WidgetTest, PastingTypesEachCharacterThroughTheKeyFilterAndTheLengthLimit) {
  auto* edit = form->Make<ui::TEdit>("edit", form);
  edit->SetMaxLength(2);
  std::vector<char32_t> filtered;
  edit->OnKeyPress = [&](ui::TObject*, char32_t& key) {
    filtered.push_back(key);
    if (key < U'0' || key > U'9') ui::Abort();
  };
  std::vector<std::string> changes;
  edit->OnChange = [&](ui::TObject*) { changes.push_back(edit->Text()); };
  edit->PasteText("1a2b3");
  EXPECT_EQ(edit->Text(), "12");
  EXPECT_EQ(changes, (std::vector<std::string>{"1", "12"}));
  EXPECT_EQ(filtered, (std::vector<char32_t>{U'1', U'a', U'2', U'b', U'3'}));

  // Over a selection; a line break or a backspace in the clipboard types nothing.
  edit->SetSelStart(0);
  edit->SetSelLength(2);
  edit->PasteText("x7\n\b8");
  EXPECT_EQ(edit->Text(), "78");
}

TEST_F(WidgetTest, KeysThatAreNoCharacterTypeNothing) {
  auto* edit = form->Make<ui::TEdit>("edit", form);
  for (char32_t key : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}}) {
    edit->TypeKey(key);
  }
  EXPECT_EQ(edit->Text(), "");
  // An encoded surrogate and a number past the last code point, between characters.
  edit->PasteText(
      "a\xED\xA0\x80"
      "b\xF4\x90\x80\x80"
      "c\xF0\x9F\x99\x82");
  EXPECT_EQ(edit->Text(), "abc\xF0\x9F\x99\x82");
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

TEST_F(WidgetTest, ComboIndexFromCodeEmptiesTheFieldOnlyWhenItLeavesASelection) {
  auto* combo = form->Make<ui::TComboBox>("combo", form);
  struct Case {
    const char* name;
    int from;
    const char* text;
    int asked, index;
    const char* shown;
  };
  const Case cases[] = {
      {"none asked while none is selected", -1, "TIMER", -1, -1, "TIMER"},
      {"none asked while an item is selected", 1, nullptr, -1, -1, ""},
      {"a missing item asked while none is selected", -1, "TIMER", 5, -1, ""},
      {"an item asked while none is selected", -1, "TIMER", 0, 0, "one"},
  };
  for (const Case& c : cases) {
    combo->SetItems({"one", "two"});
    combo->SetItemIndex(c.from);
    if (c.text) combo->SetText(c.text);
    combo->SetItemIndex(c.asked);
    EXPECT_EQ(combo->ItemIndex(), c.index) << c.name;
    EXPECT_EQ(combo->Text(), c.shown) << c.name;
  }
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

TEST_F(WidgetTest, AnyStandardErrorIsShownLikeOurOwnAndTheProgramGoesOn) {
  app.SetTitle("Horalix");
  struct Case {
    std::function<void()> fail;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {[] { throw std::system_error(EACCES, std::generic_category(), "open settings"); },
       "open settings: Permission denied."},
      {[] { throw std::out_of_range("no such item"); }, "no such item."},
  };
  for (const Case& c : cases) {
    sim.messageBoxes.clear();
    app.HandleEvent(c.fail);
    ASSERT_EQ(sim.messageBoxes.size(), 1u);
    EXPECT_EQ(sim.messageBoxes[0].flags, platform::kMbIconError);
    EXPECT_EQ(sim.messageBoxes[0].caption, "Horalix");
    EXPECT_EQ(sim.messageBoxes[0].text, c.shown);
  }
  // Events after the error run as before.
  auto* button = form->Make<ui::TButton>("button", form);
  button->OnClick = Log("click");
  app.HandleEvent([&] { button->Click(); });
  EXPECT_EQ(events, std::vector<std::string>{"click"});
}

// A form that puts itself on top while it is created, and then fails.
class TopmostAtCreation final : public ui::TForm {
 public:
  explicit TopmostAtCreation(ui::TApplication& app) : ui::TForm(app, "topmost") {
    OnCreate = [this](ui::TObject*) {
      Application().Platform().windows.setTopmost(Handle(), true);
      throw ui::Exception("The settings file is damaged");
    };
  }
};

TEST_F(WidgetTest, CreationHandlerReachesTheWindowAndItsErrorIsShown) {
  auto* created = app.CreateForm<TopmostAtCreation>();
  EXPECT_TRUE(sim.window(created->Handle()).topmost);
  ASSERT_EQ(sim.messageBoxes.size(), 1u);
  EXPECT_EQ(sim.messageBoxes[0].text, "The settings file is damaged.");
  EXPECT_EQ(app.MainForm(), form);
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

TEST_F(WidgetTest, AfterAStallACountingTimerGetsEveryTickAndADisplayTimerOneOnItsGrid) {
  auto* counting = form->Make<ui::TTimer>("counting");
  auto* display = form->Make<ui::TTimer>("display");
  display->SetMissedTicks(platform::MissedTicks::OneForAll);
  std::vector<std::int64_t> countingAt, displayAt;
  counting->SetOnTimer([&](ui::TObject*) { countingAt.push_back(sim.steadyMs()); });
  display->SetOnTimer([&](ui::TObject*) { displayAt.push_back(sim.steadyMs()); });
  sim.advance(500);
  sim.stall(10000);  // ticks 1 to 10 fall due while nothing runs
  EXPECT_EQ(countingAt.size(), 10u);
  EXPECT_EQ(displayAt, (std::vector<std::int64_t>{10500}));
  sim.advance(500);
  EXPECT_EQ(countingAt.size(), 11u);
  EXPECT_EQ(displayAt, (std::vector<std::int64_t>{10500, 11000}));
}

TEST_F(WidgetTest, ASetOfTheWallClockReachesTheApplicationInsideTheEventBoundary) {
  int reports = 0;
  app.OnWallClockChanged = [&](ui::TObject* sender) {
    EXPECT_EQ(sender, &app);
    if (++reports == 2) throw ui::Exception("cannot re-arm");
  };
  sim.setLocalTime({2026, 3, 29, 3, 0, 0, 0});
  EXPECT_EQ(reports, 1);
  sim.setLocalTime({2026, 3, 29, 4, 0, 0, 0});
  EXPECT_EQ(reports, 2);
  ASSERT_EQ(sim.messageBoxes.size(), 1u);
  EXPECT_EQ(sim.messageBoxes[0].text, "cannot re-arm.");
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

TEST_F(WidgetTest, AModalFormRunsItsLoopUntilAClosePassesItsHandler) {
  auto* dialog = app.CreateForm<ui::TForm>("dialog");
  bool refuse = true;
  dialog->OnClose = [&](ui::TObject*, ui::TCloseAction& action) {
    if (refuse) action = ui::TCloseAction::caNone;
  };
  app.HandleEvent([&] { dialog->ShowModal(); });
  EXPECT_TRUE(dialog->Visible());
  EXPECT_EQ(sim.nestedLoops, 1);
  // Asked again while it shows, it refuses, and its loop runs on.
  app.HandleEvent([&] { dialog->ShowModal(); });
  ASSERT_EQ(sim.messageBoxes.size(), 1u);
  EXPECT_EQ(sim.messageBoxes[0].text, "Cannot make a visible window modal.");
  app.HandleEvent([&] { dialog->Close(); });
  EXPECT_TRUE(dialog->Modal());
  EXPECT_EQ(sim.nestedLoops, 1);
  refuse = false;
  app.HandleEvent([&] { dialog->Close(); });
  EXPECT_FALSE(dialog->Visible());
  EXPECT_FALSE(dialog->Modal());
  EXPECT_EQ(sim.nestedLoops, 0);
  EXPECT_FALSE(app.Terminated()) << "only the main form's close ends the application";
}

TEST_F(WidgetTest, TheMainFormsWindowIsTitledByTheApplicationTitleWhenThereIsOne) {
  auto* other = app.CreateForm<ui::TForm>("other");
  form->SetCaption("Main");
  other->SetCaption("Other");
  EXPECT_EQ(form->WindowTitle(), "Main");
  app.SetTitle("0:00:59 - Time Left");
  EXPECT_EQ(form->WindowTitle(), "0:00:59 - Time Left");
  EXPECT_EQ(other->WindowTitle(), "Other");
}

TEST_F(WidgetTest, EnterClicksTheDefaultButtonThatIsShowing) {
  auto* hidden = form->Make<ui::TButton>("hidden", form);
  auto* shown = form->Make<ui::TButton>("shown", form);
  hidden->SetDefault(true);
  shown->SetDefault(true);
  hidden->Hide();
  hidden->OnClick = Log("hidden");
  shown->OnClick = Log("shown");
  form->Show();
  form->PressEnter();
  EXPECT_EQ(events, (std::vector<std::string>{"shown"}));
}

TEST_F(WidgetTest, PopupRunsItsHandlerFirstThenShowsTheItemsWhereAsked) {
  auto* menu = form->Make<ui::TPopupMenu>("menu");
  auto* show = form->Make<ui::TMenuItem>("show", "Show window");
  menu->Add(show);
  menu->Add(form->Make<ui::TMenuItem>("close", "Exit"));
  menu->AttachPeer(sim.peers().createMenuPeer(*menu));
  menu->OnPopup = [&](ui::TObject*) { show->SetCaption("Hide window"); };
  menu->Popup(1000, 720);
  ASSERT_EQ(sim.popups.size(), 1u);
  EXPECT_EQ(sim.popups[0].x, 1000);
  EXPECT_EQ(sim.popups[0].y, 720);
  EXPECT_EQ(sim.popups[0].captions, (std::vector<std::string>{"Hide window", "Exit"}));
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

// The program's moves and size changes pass the handler, which may move the window but not
// resize it; a user's drag is followed as it is until it ends.
TEST_F(WidgetTest, PositionChangingHandlerPlacesTheProgramsMovesAndTheEndOfAUserMove) {
  std::vector<ui::TWindowPos> proposed;
  form->OnWindowPosChanging = [&](ui::TObject*, ui::TWindowPos& pos) {
    proposed.push_back(pos);
    pos.x = 0;
    pos.cx = 999;
  };
  form->SetBounds(40, 50, 248, 147);
  form->SetHeight(450);
  EXPECT_EQ(std::vector<int>({form->Left(), form->Top(), form->Width(), form->Height()}),
            std::vector<int>({0, 50, 248, 450}));
  ASSERT_EQ(proposed.size(), 2u);
  EXPECT_EQ(std::vector<int>({proposed[1].x, proposed[1].y, proposed[1].cx, proposed[1].cy}),
            std::vector<int>({0, 50, 248, 450}));
  form->WindowMoved(30, 60);
  EXPECT_EQ(form->Left(), 30);
  EXPECT_EQ(proposed.size(), 2u);
  form->UserMoveEnded();
  EXPECT_EQ(form->Left(), 0);
  EXPECT_EQ(form->Top(), 60);
}

// A window centred on the desktop stands in the middle of the work area; one larger than the
// work area, as a high scale makes it, keeps its title bar on the area's top edge and its close
// box on the right edge.
TEST_F(WidgetTest, ACentredWindowLargerThanTheWorkAreaKeepsItsTitleBarInside) {
  struct Case {
    platform::Rect area;
    int cx, cy;
    int left, top;
  } cases[] = {
      {{0, 0, 1024, 738}, 238, 311, 393, 213},
      {{0, 24, 640, 400}, 238, 311, 201, 56},
      {{0, 24, 640, 400}, 238, 450, 201, 24},
      {{10, 24, 210, 400}, 238, 450, -28, 24},
  };
  for (const Case& c : cases) {
    sim.area = c.area;
    form->SetBounds(0, 0, c.cx, c.cy);
    form->CenterOnDesktop();
    EXPECT_EQ(std::make_pair(form->Left(), form->Top()), std::make_pair(c.left, c.top))
        << c.cx << "x" << c.cy << " in " << c.area.right << "x" << c.area.bottom;
  }
}

}  // namespace
