// SPDX-License-Identifier: MIT
// Generic peers: the widgets show the model, and the user's input goes through the model.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "backends/qt/pictures.h"
#include "backends/qt/widget_style.h"
#include "qt_fixture.h"
#include "ui/comctrls.h"
#include "ui/exception.h"
#include "ui/menus.h"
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

// Controls whose looks change after creation, and a popup menu.
class LookForm final : public ui::TForm {
 public:
  explicit LookForm(ui::TApplication& app) : ui::TForm(app, "lookform") {
    SetBounds(60, 70, 306, 225);
    label = Make<ui::TLabel>("label", this);
    label->SetBounds(4, 4, 100, 13);
    label->SetCaption("A label that wraps");
    button = Make<ui::TButton>("button", this);
    button->SetBounds(4, 20, 80, 25);
    memo = Make<ui::TMemo>("memo", this);
    memo->SetBounds(4, 50, 120, 40);
    image = Make<ui::TImage>("image", this);
    image->SetBounds(130, 50, 32, 32);
    image->SetPicture("options");
    track = Make<ui::TTrackBar>("track", this);
    track->SetBounds(4, 100, 217, 18);
    pages = Make<ui::TPageControl>("pages", this);
    pages->SetBounds(4, 130, 200, 60);
    Make<ui::TTabSheet>("page", pages)->SetCaption("Page");
    menu = Make<ui::TPopupMenu>("menu");
    show = Make<ui::TMenuItem>("show", "&Show window");
    close = Make<ui::TMenuItem>("close", "Exit");
    menu->Add(show);
    menu->Add(close);
  }
  ui::TLabel* label;
  ui::TButton* button;
  ui::TMemo* memo;
  ui::TImage* image;
  ui::TTrackBar* track;
  ui::TPageControl* pages;
  ui::TPopupMenu* menu;
  ui::TMenuItem* show;
  ui::TMenuItem* close;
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
  auto* tabs = Widget(form->pages)->findChild<QTabBar*>();
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_EQ(tabs->tabText(0), "&First");
  EXPECT_TRUE(Widget(form->onPage2)->isVisible());
}

// Qt's line edit holds 32,767 characters unless told otherwise; the model's text is shown
// whole however long, so an edit in the widget does not lose the rest of it.
TEST_F(PeersTest, AnEditShowsALongTextWhole) {
  const std::string text(40000, 'w');
  form->edit->SetText(text);
  EXPECT_EQ(Widget<QLineEdit>(form->edit)->text().size(), 40000);
}

TEST_F(PeersTest, PlacesAreRelativeToTheParentAndFollowTheModel) {
  QWidget* window = qtbackend::WidgetOf(*form);
  EXPECT_EQ(window->size(), QSize(300, 200));
  EXPECT_EQ(Widget(form->group)->parentWidget(), window);
  EXPECT_EQ(Widget(form->group)->geometry(), QRect(10, 20, 280, 170));
  EXPECT_EQ(Widget(form->edit)->parentWidget(), Widget(form->group));
  EXPECT_EQ(Widget(form->edit)->geometry(), QRect(4, 32, 60, 21));
  // A control on a page that is not chosen gets its widget when its page is.
  EXPECT_EQ(Widget(form->onPage2), nullptr);
  form->pages->SetActivePageIndex(1);
  EXPECT_EQ(Widget(form->onPage2)->parentWidget(), Widget(form->page2));
  form->edit->SetBounds(8, 40, 70, 22);
  EXPECT_EQ(Widget(form->edit)->geometry(), QRect(8, 40, 70, 22));
}

TEST_F(PeersTest, ComboShowsTheModelTextWithNoItemSelected) {
  form->combo->SetText("TIMER");
  auto* combo = DropDown(form->combo);
  EXPECT_EQ(combo->currentIndex(), -1);
  EXPECT_EQ(combo->shownText(), "TIMER");
  form->combo->SetItems({"x", "y"});
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(1), "y");
}

// The group box draws its frame itself (the style's picture of it would load the image
// plugins); it stays where and as the style draws it, with a title and without one.
TEST_F(PeersTest, AGroupBoxFrameLooksAsTheStyleDrawsIt) {
  auto* group = Widget<QGroupBox>(form->group);
  // The frame alone: the controls inside are hidden for the pictures.
  for (QWidget* w : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->hide();
  const QList<QString> titles = {"Group", ""};
  QList<QImage> ours;
  for (const QString& title : titles) {
    form->group->SetCaption(title.toStdString());
    ours << group->grab().toImage();
  }

  for (qsizetype i = 0; i < titles.size(); ++i) {
    QGroupBox reference(titles[i]);
    reference.setFont(group->font());
    reference.resize(group->size());
    const QImage theirs = reference.grab().toImage();
    ASSERT_EQ(ours[i].size(), theirs.size());
    int largest = 0;
    for (int y = 0; y < theirs.height(); ++y) {
      for (int x = 0; x < theirs.width(); ++x) {
        const QRgb a = ours[i].pixel(x, y), b = theirs.pixel(x, y);
        largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                            std::abs(qBlue(a) - qBlue(b))});
      }
    }
    EXPECT_LE(largest, 24) << "title '" << titles[i].toStdString() << "'";
  }
}

// The drop-down list is made when it first opens, with the field's font, and still scrolls.
TEST_F(PeersTest, AComboMakesItsListWhenItOpens) {
  auto* combo = DropDown(form->combo);
  ASSERT_NE(combo->field(), nullptr);
  ui::TFont font = form->combo->Font();
  font.PixelHeight = 17;
  form->combo->SetFont(font);
  EXPECT_EQ(combo->font().pixelSize(), 17);
  EXPECT_EQ(combo->findChild<QAbstractItemView*>(), nullptr);

  combo->showPopup();
  auto* list = combo->findChild<QAbstractItemView*>();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(list->window()->font().pixelSize(), 17);
  EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  EXPECT_EQ(list->model()->rowCount(), 3);
  combo->hidePopup();
  // A later font reaches the list that is there now.
  font.PixelHeight = 15;
  form->combo->SetFont(font);
  EXPECT_EQ(list->window()->font().pixelSize(), 15);
}

// Three drop-down boxes, for the ways a box's list gets made.
class DropDownForm final : public ui::TForm {
 public:
  explicit DropDownForm(ui::TApplication& app) : ui::TForm(app, "dropdownform") {
    SetBounds(80, 90, 200, 120);
    for (int i = 0; i < 3; ++i) {
      boxes[i] = Make<ui::TComboBox>("box" + std::to_string(i), this);
      boxes[i]->SetBounds(4, 4 + 30 * i, 120, 21);
      boxes[i]->SetItems({"one", "two", "three"});
    }
  }
  ui::TComboBox* boxes[3];
};

// However Qt makes a box's list (to open it, on a press of the arrow, for the wheel), the list
// has the box's font and is an editable box's list: below the box, with a scroll bar.
TEST_F(PeersTest, EveryWayOfMakingAListGivesItTheBoxsLooks) {
  auto* other = app->CreateForm<DropDownForm>();
  other->Show();
  Settle();
  const std::vector<std::pair<std::string, std::function<void(qtbackend::DropDownBox&)>>> ways = {
      {"F4", [](qtbackend::DropDownBox& box) { QTest::keyClick(&box, Qt::Key_F4); }},
      {"a press on the arrow",
       [](qtbackend::DropDownBox& box) {
         QStyleOptionComboBox option;
         box.initStyleOption(&option);
         const QRect arrow = box.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxArrow, &box);
         QTest::mouseClick(&box, Qt::LeftButton, {}, arrow.center());
       }},
      {"the wheel",
       [](qtbackend::DropDownBox& box) {
         const QPointF at(box.width() / 2.0, box.height() / 2.0);
         QWheelEvent wheel(at, box.mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
         QApplication::sendEvent(&box, &wheel);
       }},
  };
  for (std::size_t i = 0; i < ways.size(); ++i) {
    SCOPED_TRACE(ways[i].first);
    qtbackend::DropDownBox* box = DropDown(other->boxes[i]);
    ASSERT_EQ(box->findChild<QAbstractItemView*>(), nullptr);
    ways[i].second(*box);
    auto* list = box->findChild<QAbstractItemView*>();
    ASSERT_NE(list, nullptr);
    box->hidePopup();
    EXPECT_EQ(list->window()->font(), box->font());
    EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // The list's own picture of its box, which knows nothing of the field.
    QStyleOptionComboBox listOnly;
    listOnly.initFrom(box);
    listOnly.editable = false;
    EXPECT_FALSE(box->style()->styleHint(QStyle::SH_ComboBox_Popup, &listOnly, box))
        << "the list drops below the box, without scroll arrows";
  }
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

TEST_F(PeersTest, TypingGoesInAtTheWidgetsCaretOrOverItsSelection) {
  auto* line = Widget<QLineEdit>(form->edit);  // at most three characters
  struct Case {
    const char* name;
    const char* text;
    int from, length;  // in the widget's UTF-16 units
    const char* typed;
    const char* result;
    int cursor;
  };
  const Case cases[] = {
      {"at the caret", "12", 1, 0, "3", "132", 2},
      {"over a selection", "123", 0, 2, "9", "93", 1},
      {"a full field over a selection", "123", 1, 1, "x", "1x3", 2},
      {"a full field at the caret", "123", 1, 0, "x", "123", 1},
      {"after a character outside the first plane", "a\U0001F600b", 3, 1, "x", "a\U0001F600x", 4},
  };
  for (const Case& c : cases) {
    form->edit->SetText(c.text);
    if (c.length == 0) {
      line->setCursorPosition(c.from);
    } else {
      line->setSelection(c.from, c.length);
    }
    QTest::keyClicks(line, c.typed);
    EXPECT_EQ(form->edit->Text(), c.result) << c.name;
    EXPECT_EQ(line->text().toStdString(), c.result) << c.name;
    EXPECT_EQ(line->cursorPosition(), c.cursor) << c.name;
    EXPECT_FALSE(line->hasSelectedText()) << c.name;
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

// A label and a picture report a click of the left button that is released over them, as the
// window system's static controls do; a press that ends elsewhere is no click.
TEST_F(PeersTest, ClicksOnLabelsAndPicturesRunTheirClickHandlers) {
  auto* look = app->CreateForm<LookForm>();
  look->Show();
  Settle();
  for (ui::TControl* control :
       {static_cast<ui::TControl*>(look->label), static_cast<ui::TControl*>(look->image)}) {
    events.clear();
    control->OnClick = Record("click");
    QWidget* widget = Widget(control);
    QTest::mouseClick(widget, Qt::LeftButton);
    QTest::mousePress(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(-5, -5));
    QTest::mouseClick(widget, Qt::RightButton);
    EXPECT_EQ(events, std::vector<std::string>{"click"}) << control->Name();
  }
}

TEST_F(PeersTest, ListChoicesReachTheModel) {
  form->combo->OnClick = Record("combo click");
  form->combo->OnChange = Record("combo change");
  form->track->OnChange = Record("track change");
  form->combo->SetItemIndex(0);

  QTest::keyClick(Widget(form->combo), Qt::Key_Down);
  QTest::keyClick(Widget(form->track), Qt::Key_Right);
  QTest::keyClick(Widget(form->spin), Qt::Key_Up);
  QTabBar* tabs = Widget(form->pages)->findChild<QTabBar*>();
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

TEST_F(PeersTest, PagesFillThePaneBelowTheTabsAndOnlyTheActiveOneShows) {
  form->pages->SetBounds(0, 0, 300, 120);
  form->pages->SetActivePageIndex(0);
  Settle();
  QWidget* window = qtbackend::WidgetOf(*form);
  QTabBar* tabs = Widget(form->pages)->findChild<QTabBar*>();
  EXPECT_LE(tabs->mapTo(window, QPoint(0, tabs->height())).y(), ui::TPageControl::kTabRowHeight);
  EXPECT_TRUE(Widget(form->page1)->isVisible());
  EXPECT_FALSE(Widget(form->page2)->isVisible());

  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  EXPECT_EQ(form->pages->ActivePageIndex(), 1);
  EXPECT_FALSE(Widget(form->page1)->isVisible());
  EXPECT_TRUE(Widget(form->onPage2)->isVisible());
  // The model's place of a control on a page is where the user sees it, whatever the style's
  // tab height: the page starts inside the frame, below the row of tabs.
  EXPECT_EQ(Widget(form->onPage2)->mapTo(window, QPoint(0, 0)),
            QPoint(ui::TPageControl::kFrameWidth + 3, ui::TPageControl::kTabRowHeight + 4));

  // A page keeps its place when the model tries to move it.
  form->page1->SetBounds(50, 60, 10, 10);
  EXPECT_EQ(Widget(form->page1)->geometry(), QRect(4, 24, 292, 92));
}

// An editable combo box carries its own edit field and takes keys, clicks and assistive
// technology as Qt's editable combo box does; Qt's completer for such a field is never made.
TEST_F(PeersTest, AnEditableComboWorksAsQtsOwnWithoutACompleter) {
  form->combo->OnChange = Record("change");
  auto* combo = DropDown(form->combo);
  QLineEdit* field = combo->field();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(combo->findChild<QCompleter*>(), nullptr);
  QStyleOptionComboBox option;
  combo->initStyleOption(&option);
  EXPECT_TRUE(option.editable) << "drawn as an editable box";
  auto part = [&](QStyle::SubControl sc) {
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, sc, combo);
  };
  EXPECT_EQ(field->geometry(), part(QStyle::SC_ComboBoxEditField));

  // Keys reach the box, which holds the focus for its field.
  QTest::keyClicks(combo, "ab");
  EXPECT_EQ(form->combo->Text(), "ab");
  EXPECT_EQ(events, (std::vector<std::string>{"change", "change"}));
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(form->combo->ItemIndex(), 0);
  EXPECT_EQ(field->text(), "one");
  QTest::keyClick(combo, Qt::Key_Home);
  EXPECT_EQ(form->combo->ItemIndex(), 0) << "Home moves the caret, not to the first item";
  EXPECT_EQ(field->cursorPosition(), 0);
  QTest::keyClick(combo, Qt::Key_Space);
  EXPECT_EQ(form->combo->Text(), " one") << "Space types, it does not open the list";
  EXPECT_EQ(form->combo->ItemIndex(), -1);
  QTest::keyClick(combo, Qt::Key_PageDown);
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(form->combo->ItemIndex(), 1);
  EXPECT_EQ(field->text(), "two");
  EXPECT_FALSE(combo->view()->isVisible());
  QTest::keyClick(combo, Qt::Key_F4);
  EXPECT_TRUE(combo->view()->isVisible());
  combo->hidePopup();

  // Only the arrow opens the list; the field and the frame around it do not.
  QTest::mouseClick(field, Qt::LeftButton);
  QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(1, combo->height() / 2));
  EXPECT_FALSE(combo->view()->isVisible());
  QTest::mouseClick(combo, Qt::LeftButton, {}, part(QStyle::SC_ComboBoxArrow).center());
  EXPECT_TRUE(combo->view()->isVisible());
  combo->hidePopup();

  // Assistive technology sees an editable combo box: the field's text, the list and the field.
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(combo);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->role(), QAccessible::ComboBox);
  field->setText("custom");
  EXPECT_EQ(box->text(QAccessible::Value), "custom");
  ASSERT_EQ(box->childCount(), 2);
  EXPECT_EQ(box->child(1)->object(), field);
  EXPECT_EQ(box->indexOfChild(box->child(1)), 1);
  EXPECT_EQ(box->indexOfChild(box->child(0)), 0);
}

// A countdown moves the gauge's progress every second; the gauge is painted again (and its
// pixels sent to the display) only when its bar or its percentage changes.
TEST_F(PeersTest, AGaugeIsPaintedAgainOnlyWhenItsDrawingChanges) {
  struct PaintCount final : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++paints;
      return false;
    }
  } count;
  form->gauge->SetMaxValue(3600);
  Settle();
  Widget(form->gauge)->installEventFilter(&count);
  auto paintsAfter = [&](auto change) {
    count.paints = 0;
    change();
    Settle();
    return count.paints;
  };
  // The bar is 98 pixels wide inside the border: a pixel for every 36.7 seconds, a per cent
  // for every 36.
  EXPECT_EQ(paintsAfter([&] { form->gauge->SetProgress(35); }), 0);
  EXPECT_EQ(paintsAfter([&] { form->gauge->SetProgress(36); }), 1) << "0% to 1%";
  EXPECT_EQ(paintsAfter([&] { form->gauge->SetProgress(37); }), 1) << "the bar grows a pixel";
  EXPECT_EQ(paintsAfter([&] { form->gauge->SetProgress(40); }), 0);
  form->gauge->SetShowText(false);
  form->gauge->SetProgress(71);
  Settle();
  EXPECT_EQ(paintsAfter([&] { form->gauge->SetProgress(72); }), 0)
      << "1% to 2% changes no drawing without the text";
  form->gauge->SetShowText(true);
  Settle();
  EXPECT_EQ(paintsAfter([&] { form->gauge->SetProgress(71); }), 1) << "2% back to 1%";
}

// A click on the gauge is its click (the countdown's bar pauses with it); a release outside
// is none.
TEST_F(PeersTest, AClickOnTheGaugeRunsItsClickHandler) {
  int clicks = 0;
  form->gauge->OnClick = [&](ui::TObject*) { ++clicks; };
  QWidget* gauge = Widget(form->gauge);
  QTest::mouseClick(gauge, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks, 1);
  QTest::mouseClick(gauge, Qt::RightButton, {}, QPoint(5, 5));
  QTest::mousePress(gauge, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(gauge, Qt::LeftButton, {}, QPoint(500, 5));
  EXPECT_EQ(clicks, 1);
}

// Paused, the bar and its text are drawn as disabled text is; resumed, in the gauge's colour.
TEST_F(PeersTest, APausedGaugeDrawsItsBarInTheDisabledColour) {
  form->gauge->SetForeColor(ui::clNavy);
  form->gauge->SetShowText(false);
  form->gauge->SetProgress(100);
  Settle();
  QWidget* gauge = Widget(form->gauge);
  const QPoint middle = gauge->rect().center();
  auto barColour = [&] { return gauge->grab().toImage().pixelColor(middle); };
  EXPECT_EQ(barColour(), QColor(0, 0, 0x80));
  form->gauge->SetPaused(true);
  Settle();
  const QColor disabled = gauge->palette().color(QPalette::Disabled, QPalette::WindowText);
  EXPECT_NE(disabled, QColor(0, 0, 0x80));
  EXPECT_EQ(barColour(), disabled);
  form->gauge->SetPaused(false);
  Settle();
  EXPECT_EQ(barColour(), QColor(0, 0, 0x80));
}

// The window's keys go to the form before the focused control: a key it takes never reaches
// the control, repeats included; a key it leaves is offered once, however far it climbs.
TEST_F(PeersTest, TheFormTakesItsKeysBeforeTheFocusedControl) {
  std::vector<ui::TShortCut> offered;
  bool takeSpace = true;
  form->OnShortCut = [&](const ui::TShortCut& key, bool& handled) {
    offered.push_back(key);
    handled = takeSpace && key == ui::TShortCut{.key = ui::vkSpace};
  };
  QWidget* check = Widget(form->check);
  check->setFocus();
  Settle();
  ASSERT_EQ(QApplication::focusWidget(), check);
  QTest::keyPress(check, Qt::Key_Space);
  for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
    QKeyEvent repeat(type, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(check, &repeat);
  }
  QTest::keyRelease(check, Qt::Key_Space);
  EXPECT_FALSE(form->check->Checked());
  EXPECT_EQ(offered, (std::vector<ui::TShortCut>{{.key = ui::vkSpace}}));

  offered.clear();
  QTest::keyClick(check, Qt::Key_F2, Qt::ControlModifier);
  EXPECT_EQ(offered, (std::vector<ui::TShortCut>{{.key = ui::vkF2, .ctrl = true}}));
  takeSpace = false;
  QTest::keyClick(check, Qt::Key_Space);
  EXPECT_TRUE(form->check->Checked());
}

// The bar's tip counts the time down while the user reads it: a tip on show for a control
// takes the control's new text, and goes when the text does; another control's tip stays.
TEST_F(PeersTest, ATipOnShowFollowsItsControlsText) {
  form->gauge->SetHint("0:00:10 left");
  form->check->SetHint("A box");
  Settle();
  QWidget* gauge = Widget(form->gauge);
  QToolTip::showText(gauge->mapToGlobal(gauge->rect().center()), gauge->toolTip(), gauge);
  ASSERT_TRUE(QToolTip::isVisible());
  form->gauge->SetHint("0:00:09 left");
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), "0:00:09 left");
  form->check->SetHint("Another box");
  EXPECT_EQ(QToolTip::text(), "0:00:09 left");
  form->gauge->SetHint("");
  // The tip fades out on the toolkit's own short timer.
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
}

TEST_F(PeersTest, TypingIntoAComboDropsItsSelection) {
  form->combo->SetItemIndex(0);
  form->combo->OnChange = Record("combo change");
  QLineEdit* field = DropDown(form->combo)->field();
  field->selectAll();
  QTest::keyClicks(field, "zz");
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

TEST_F(PeersTest, LooksChangedAfterCreationReachTheWidgets) {
  auto* look = app->CreateForm<LookForm>();
  look->Show();
  Settle();
  auto* slider = Widget<QSlider>(look->track);
  auto thumbAcross = [slider] {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = Qt::Horizontal;
    option.maximum = 10;
    option.tickPosition = QSlider::TicksBelow;
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
        .height();
  };
  const QImage stopwatch = qtbackend::BuiltInPicture("stopwatch", QSize(32, 32)).toImage();
  struct Case {
    const char* name;
    std::function<void()> change;
    std::function<bool()> shown;
  };
  const std::vector<Case> cases = {
      {"label alignment", [&] { look->label->SetAlignment(ui::TAlignment::taRightJustify); },
       [&] { return bool(Widget<QLabel>(look->label)->alignment() & Qt::AlignRight); }},
      {"label word wrap", [&] { look->label->SetWordWrap(true); },
       [&] { return Widget<QLabel>(look->label)->wordWrap(); }},
      {"label background", [&] { look->label->SetTransparent(false); },
       [&] { return Widget(look->label)->autoFillBackground(); }},
      {"hand cursor", [&] { look->label->SetCursor(ui::TCursor::crHandPoint); },
       [&] { return Widget(look->label)->cursor().shape() == Qt::PointingHandCursor; }},
      {"hand cursor over the window", [&] { look->SetCursor(ui::TCursor::crHandPoint); },
       [&] { return Widget(look)->cursor().shape() == Qt::PointingHandCursor; }},
      {"default button", [&] { look->button->SetDefault(true); },
       [&] { return Widget<QPushButton>(look->button)->isDefault(); }},
      {"read-only memo", [&] { look->memo->SetReadOnly(true); },
       [&] { return Widget<QPlainTextEdit>(look->memo)->isReadOnly(); }},
      {"picture", [&] { look->image->SetPicture("stopwatch"); },
       [&] { return Widget<QLabel>(look->image)->pixmap().toImage() == stopwatch; }},
      {"thumb length", [&] { look->track->SetThumbLength(10); },
       [&] { return thumbAcross() == 10; }},
      {"hot tracking", [&] { look->pages->SetHotTrack(true); },
       [&] { return Widget(look->pages)->findChild<QTabBar*>()->testAttribute(Qt::WA_Hover); }},
      {"hint of a disabled control",
       [&] {
         look->button->SetEnabled(false);
         look->button->SetHint("Why it is off");
       },
       [&] { return Widget(look->button)->toolTip() == QStringLiteral("Why it is off"); }},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.shown()) << c.name << " shown before the change";
    c.change();
    EXPECT_TRUE(c.shown()) << c.name;
  }
  // Back again: the widgets follow.
  look->label->SetCursor(ui::TCursor::crDefault);
  look->label->SetTransparent(true);
  EXPECT_FALSE(Widget(look->label)->testAttribute(Qt::WA_SetCursor));
  EXPECT_FALSE(Widget(look->label)->autoFillBackground());
}

// A disabled control is drawn as the style draws a disabled one: its text loses the model's
// colour (black, or the navy of the check box) for the style's greyed one.
TEST_F(PeersTest, DisabledControlsLookDisabled) {
  auto* look = app->CreateForm<LookForm>();
  look->Show();
  form->label->SetCaption("Label");
  form->check->SetCaption("Check");
  form->radio1->SetCaption("Radio");
  form->edit->SetText("123");
  form->spin->SetValue(4);
  form->combo->SetText("typed");
  look->button->SetCaption("Options!");
  ui::TFont navy = form->label->Font();
  navy.Color = ui::clNavy;
  form->check->SetFont(navy);
  Settle();
  // A pixel of the text's colour, or near it at the smoothed edges of thin glyphs.
  const auto hasPixelOf = [](const QImage& image, QColor color) {
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor p = image.pixelColor(x, y);
        if (std::abs(p.red() - color.red()) + std::abs(p.green() - color.green()) +
                std::abs(p.blue() - color.blue()) <=
            96) {
          return true;
        }
      }
    }
    return false;
  };

  struct Case {
    const char* name;
    ui::TControl* control;
    std::function<void()> prepare;
  };
  const std::vector<Case> cases = {
      {"button", look->button, {}},
      {"label", form->label, {}},
      {"edit", form->edit, {}},
      {"check box", form->check, {}},
      {"radio button", form->radio1, {}},
      {"combo box with an edit field", form->combo, {}},
      {"combo box with a list only", form->combo,
       [&] {
         form->combo->SetStyle(ui::TComboBoxStyle::csDropDownList);
         form->combo->SetItemIndex(1);
       }},
      {"spin edit", form->spin, {}},
      {"track bar", form->track, [&] { form->track->SetPosition(4); }},
      {"group box", form->group,
       [&] {
         // Its title alone: the controls inside are hidden.
         for (QWidget* w :
              Widget(form->group)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
           w->hide();
         }
       }},
  };
  for (const Case& c : cases) {
    if (c.prepare) c.prepare();
    QWidget* widget = Widget(c.control);
    const QColor text = qtbackend::ColorOf(c.control->Font().Color);
    const QImage enabled = widget->grab().toImage();
    c.control->SetEnabled(false);
    const QImage disabled = widget->grab().toImage();
    c.control->SetEnabled(true);
    EXPECT_NE(disabled, enabled) << c.name << " looks enabled while disabled";
    if (c.control == form->track) continue;  // no text
    EXPECT_TRUE(hasPixelOf(enabled, text)) << c.name << " shows no text when enabled";
    EXPECT_FALSE(hasPixelOf(disabled, text)) << c.name << " keeps its text's colour when disabled";
  }
}

TEST_F(PeersTest, ComboStyleDecidesWhetherItsFieldTakesTyping) {
  form->combo->SetText("typed");
  auto* combo = DropDown(form->combo);
  ASSERT_NE(combo->field(), nullptr);
  form->combo->SetStyle(ui::TComboBoxStyle::csDropDownList);
  EXPECT_EQ(combo->field(), nullptr);
  form->combo->SetStyle(ui::TComboBoxStyle::csDropDown);
  ASSERT_NE(combo->field(), nullptr);
  EXPECT_EQ(combo->shownText(), "typed");
  combo->field()->selectAll();
  QTest::keyClicks(combo->field(), "new");
  EXPECT_EQ(form->combo->Text(), "new") << "typing into the new field reaches the model";
}

TEST_F(PeersTest, MenuActionsFollowTheItemsAndRunTheirClicks) {
  auto* look = app->CreateForm<LookForm>();
  // The menu is made when it is first asked for, with the items it has by then.
  auto menus = [] {
    int count = 0;
    for (QWidget* w : QApplication::allWidgets()) count += qobject_cast<QMenu*>(w) != nullptr;
    return count;
  };
  const int before = menus();
  auto* menu = Widget<QMenu>(look->menu);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menus(), before + 1);
  auto texts = [menu] {
    std::vector<std::string> out;
    for (QAction* a : menu->actions()) out.push_back(a->text().toStdString());
    return out;
  };
  EXPECT_EQ(texts(), (std::vector<std::string>{"&Show window", "Exit"}));
  look->show->SetCaption("&Hide window");
  look->close->SetEnabled(false);
  EXPECT_EQ(texts(), (std::vector<std::string>{"&Hide window", "Exit"}));
  EXPECT_TRUE(menu->actions()[0]->isEnabled());
  EXPECT_FALSE(menu->actions()[1]->isEnabled());

  look->show->OnClick = Record("show");
  look->menu->OnPopup = Record("popup");
  look->menu->Popup(200, 150);
  Settle();
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->pos(), QPoint(200, 150));
  menu->actions()[0]->trigger();
  EXPECT_EQ(events, (std::vector<std::string>{"popup", "show"}));
}

}  // namespace
