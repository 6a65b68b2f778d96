// Generic peers: the widgets show the model, and the user's input goes through the model.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "qt_fixture.h"
#include "ui/comctrls.h"
#include "ui/exception.h"
#include "ui/stdctrls.h"

namespace {

// One of each kind the tests drive, in a group box on a 300 x 200 client area.
class PeerForm final : public ui::TForm {
 public:
  explicit PeerForm(ui::TApplication& app) : ui::TForm(app, "peerform") {
    SetBounds(40, 50, 306, 225);
    group = Make<ui::TGroupBox>("group", this);
    group->SetBounds(10, 20, 280, 170);
    group->SetCaption("&Group");
    label = Make<ui::TLabel>("label", group);
    label->SetBounds(4, 16, 100, 13);
    edit = Make<ui::TEdit>("edit", group);
    edit->SetBounds(4, 32, 60, 21);
    edit->SetMaxLength(3);
    check = Make<ui::TCheckBox>("check", group);
    check->SetBounds(4, 56, 100, 17);
    radio1 = Make<ui::TRadioButton>("radio1", group);
    radio1->SetBounds(110, 56, 60, 17);
    radio2 = Make<ui::TRadioButton>("radio2", group);
    radio2->SetBounds(170, 56, 60, 17);
    combo = Make<ui::TComboBox>("combo", group);
    combo->SetBounds(4, 76, 120, 21);
    combo->SetItems({"one", "two", "three"});
    track = Make<ui::TTrackBar>("track", group);
    track->SetBounds(130, 76, 120, 18);
    track->SetRange(1, 7);
    spin = Make<ui::TSpinEdit>("spin", group);
    spin->SetBounds(4, 100, 60, 22);
    spin->SetRange(1, 10);
    gauge = Make<ui::TGauge>("gauge", group);
    gauge->SetBounds(70, 100, 100, 20);
    list = Make<ui::TListBox>("list", group);
    list->SetBounds(180, 100, 90, 60);
    list->SetItems({"a", "b"});
    pages = Make<ui::TPageControl>("pages", this);
    pages->SetBounds(0, 0, 300, 20);
    page1 = Make<ui::TTabSheet>("page1", pages);
    page1->SetCaption("&First");
    page2 = Make<ui::TTabSheet>("page2", pages);
    page2->SetCaption("Second");
    onPage2 = Make<ui::TLabel>("onPage2", page2);
    onPage2->SetBounds(3, 4, 50, 13);
  }
  ui::TGroupBox* group;
  ui::TLabel* label;
  ui::TEdit* edit;
  ui::TCheckBox* check;
  ui::TRadioButton* radio1;
  ui::TRadioButton* radio2;
  ui::TComboBox* combo;
  ui::TTrackBar* track;
  ui::TSpinEdit* spin;
  ui::TGauge* gauge;
  ui::TListBox* list;
  ui::TPageControl* pages;
  ui::TTabSheet* page1;
  ui::TTabSheet* page2;
  ui::TLabel* onPage2;
};

class PeersTest : public QtAppTest {
 protected:
  void SetUp() override {
    QtAppTest::SetUp();
    form = app->CreateForm<PeerForm>();
    form->Show();
    Settle();
  }
  // Records the model's events by name, in order.
  ui::TNotifyEvent Record(const std::string& what) {
    return [this, what](ui::TObject*) { events.push_back(what); };
  }
  PeerForm* form = nullptr;
  std::vector<std::string> events;
};

TEST_F(PeersTest, WidgetsShowTheModel) {
  form->label->SetCaption("Hours && &minutes");
  form->edit->SetText("1234567");  // from code: longer than the limit, kept whole
  form->check->SetChecked(true);
  form->radio2->SetChecked(true);
  form->combo->SetItemIndex(1);
  form->track->SetPosition(9);  // pulled into the range
  form->spin->SetValue(4);
  form->gauge->SetProgress(42);
  form->list->SetItemIndex(1);
  form->pages->SetActivePageIndex(1);
  form->spin->Hide();
  form->check->SetEnabled(false);

  EXPECT_EQ(Widget<QLabel>(form->label)->text(), "Hours & minutes");
  EXPECT_EQ(Widget<QGroupBox>(form->group)->title(), "&Group");
  EXPECT_EQ(Widget<QLineEdit>(form->edit)->text(), "1234567");
  EXPECT_TRUE(Widget<QCheckBox>(form->check)->isChecked());
  EXPECT_FALSE(Widget<QCheckBox>(form->check)->isEnabled());
  EXPECT_FALSE(Widget<QRadioButton>(form->radio1)->isChecked());
  EXPECT_TRUE(Widget<QRadioButton>(form->radio2)->isChecked());
  EXPECT_EQ(Widget<QComboBox>(form->combo)->currentIndex(), 1);
  EXPECT_EQ(Widget<QComboBox>(form->combo)->currentText(), "two");
  EXPECT_EQ(Widget<QSlider>(form->track)->value(), 7);
  EXPECT_EQ(Widget<QSpinBox>(form->spin)->value(), 4);
  EXPECT_FALSE(Widget(form->spin)->isVisible());
  EXPECT_EQ(Widget<QListWidget>(form->list)->currentRow(), 1);
  auto* tabs = Widget<QTabWidget>(form->pages);
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_EQ(tabs->tabText(0), "&First");
  EXPECT_TRUE(Widget(form->onPage2)->isVisible());
}

TEST_F(PeersTest, PlacesAreRelativeToTheParentAndFollowTheModel) {
  QWidget* window = qtbackend::WidgetOf(*form);
  EXPECT_EQ(window->size(), QSize(300, 200));
  EXPECT_EQ(Widget(form->group)->parentWidget(), window);
  EXPECT_EQ(Widget(form->group)->geometry(), QRect(10, 20, 280, 170));
  EXPECT_EQ(Widget(form->edit)->parentWidget(), Widget(form->group));
  EXPECT_EQ(Widget(form->edit)->geometry(), QRect(4, 32, 60, 21));
  EXPECT_EQ(Widget(form->onPage2)->parentWidget(), Widget(form->page2));
  form->edit->SetBounds(8, 40, 70, 22);
  EXPECT_EQ(Widget(form->edit)->geometry(), QRect(8, 40, 70, 22));
}

TEST_F(PeersTest, ComboShowsTheModelTextWithNoItemSelected) {
  form->combo->SetText("TIMER");
  auto* combo = Widget<QComboBox>(form->combo);
  EXPECT_EQ(combo->currentIndex(), -1);
  EXPECT_EQ(combo->currentText(), "TIMER");
  form->combo->SetItems({"x", "y"});
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(1), "y");
}

TEST_F(PeersTest, ChangesFromCodeAreNotReportedBackAsInput) {
  form->combo->OnChange = Record("combo change");
  form->combo->OnClick = Record("combo click");
  form->track->OnChange = Record("track change");
  form->spin->OnChange = Record("spin change");
  form->combo->SetItemIndex(2);  // runs no handler
  form->track->SetPosition(5);   // runs the change handler once, from the model
  form->spin->SetRange(6, 10);   // pulls the value up: once, from the model
  EXPECT_EQ(events, (std::vector<std::string>{"track change", "spin change"}));
}

TEST_F(PeersTest, ClicksOnCheckAndRadioButtonsGoThroughTheModel) {
  form->check->OnClick = Record("check");
  form->radio1->OnClick = Record("radio1");
  form->radio2->OnClick = Record("radio2");
  form->radio2->SetChecked(true);
  events.clear();

  QTest::mouseClick(Widget(form->check), Qt::LeftButton);
  QTest::mouseClick(Widget(form->radio1), Qt::LeftButton);
  QTest::mouseClick(Widget(form->radio1), Qt::LeftButton);  // already checked: stays

  EXPECT_TRUE(form->check->Checked());
  EXPECT_TRUE(form->radio1->Checked());
  EXPECT_FALSE(form->radio2->Checked());
  EXPECT_FALSE(Widget<QRadioButton>(form->radio2)->isChecked());
  EXPECT_TRUE(Widget<QRadioButton>(form->radio1)->isChecked());
  EXPECT_EQ(events, (std::vector<std::string>{"check", "radio1"}));
}

TEST_F(PeersTest, TypingPassesTheKeyFilterAndTheLengthLimit) {
  struct Case {
    const char* name;
    std::function<void(ui::TObject*, char32_t&)> filter;
    const char* typed;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"no filter, cut at the limit", nullptr, "abcd", "abc"},
      {"filter swallows letters",
       [](ui::TObject*, char32_t& k) {
         if (k < U'0' || k > U'9') ui::Abort();
       },
       "1a2", "12"},
      {"filter replaces a key",
       [](ui::TObject*, char32_t& k) {
         if (k == U'x') k = U'y';
       },
       "axb", "ayb"},
  };
  std::vector<std::string> changes;
  for (const Case& c : cases) {
    form->edit->SetText("");
    changes.clear();
    form->edit->OnKeyPress = c.filter;
    form->edit->OnChange = [&](ui::TObject*) { changes.push_back(form->edit->Text()); };
    QTest::keyClicks(Widget(form->edit), c.typed);
    EXPECT_EQ(form->edit->Text(), c.expected) << c.name;
    EXPECT_EQ(Widget<QLineEdit>(form->edit)->text().toStdString(), c.expected) << c.name;
    ASSERT_FALSE(changes.empty()) << c.name;
    EXPECT_EQ(changes.back(), c.expected) << c.name;
  }
}

TEST_F(PeersTest, BackspaceGoesThroughTheFilterAndShortensTheText) {
  form->edit->SetText("12");
  std::vector<char32_t> seen;
  form->edit->OnKeyPress = [&](ui::TObject*, char32_t& k) { seen.push_back(k); };
  auto* line = Widget<QLineEdit>(form->edit);
  line->setCursorPosition(2);
  QTest::keyClick(line, Qt::Key_Backspace);
  EXPECT_EQ(form->edit->Text(), "1");
  EXPECT_EQ(seen, std::vector<char32_t>{8});
}

TEST_F(PeersTest, ClickIntoAnEditRunsItsClickHandler) {
  form->edit->OnClick = Record("edit click");
  QTest::mouseClick(Widget(form->edit), Qt::LeftButton);
  EXPECT_EQ(events, std::vector<std::string>{"edit click"});
}

TEST_F(PeersTest, ListChoicesReachTheModel) {
  form->combo->OnClick = Record("combo click");
  form->combo->OnChange = Record("combo change");
  form->track->OnChange = Record("track change");
  form->combo->SetItemIndex(0);

  QTest::keyClick(Widget(form->combo), Qt::Key_Down);
  QTest::keyClick(Widget(form->track), Qt::Key_Right);
  QTest::keyClick(Widget(form->spin), Qt::Key_Up);
  QTabBar* tabs = Widget<QTabWidget>(form->pages)->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  auto* list = Widget<QListWidget>(form->list);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(0)).center());

  EXPECT_EQ(form->combo->ItemIndex(), 1);
  EXPECT_EQ(form->combo->Text(), "two");
  EXPECT_EQ(form->track->Position(), 2);
  EXPECT_EQ(form->spin->Value(), 2);
  EXPECT_EQ(form->pages->ActivePageIndex(), 1);
  EXPECT_EQ(form->list->ItemIndex(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"combo click", "combo change", "track change"}));
}

TEST_F(PeersTest, TypingIntoAComboDropsItsSelection) {
  form->combo->SetItemIndex(0);
  form->combo->OnChange = Record("combo change");
  auto* combo = Widget<QComboBox>(form->combo);
  combo->lineEdit()->selectAll();
  QTest::keyClicks(combo->lineEdit(), "zz");
  EXPECT_EQ(form->combo->Text(), "zz");
  EXPECT_EQ(form->combo->ItemIndex(), -1);
  EXPECT_EQ(events, (std::vector<std::string>{"combo change", "combo change"}));
}

TEST_F(PeersTest, AnErrorInAClickIsShownInTheStandardErrorBox) {
  form->check->OnClick = [](ui::TObject*) { throw ui::Exception("Disk full"); };
  app->SetTitle("Peers");
  QString text, title;
  AnswerNextBox(QMessageBox::Ok, [&](QMessageBox& box) {
    text = box.text();
    title = box.windowTitle();
  });
  QTest::mouseClick(Widget(form->check), Qt::LeftButton);
  EXPECT_EQ(text, "Disk full.");
  EXPECT_EQ(title, "Peers");
  // The steps before the error stay done.
  EXPECT_TRUE(Widget<QCheckBox>(form->check)->isChecked());
}

}  // namespace
