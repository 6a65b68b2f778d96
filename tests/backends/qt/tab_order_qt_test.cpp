// SPDX-License-Identifier: MIT
// The Tab key in a form window: only tab stops, in their tab order, depth first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "qt_fixture.h"
#include "ui/comctrls.h"
#include "ui/stdctrls.h"

namespace {

// Controls of every kind that takes the focus, created in an order that no row follows.
class KeyboardForm final : public ui::TForm {
 public:
  explicit KeyboardForm(ui::TApplication& app) : ui::TForm(app, "keyboardform") {
    SetBounds(40, 50, 306, 225);
    modes = Make<ui::TComboBox>("modes", this);
    modes->SetBounds(0, 0, 300, 21);
    modes->SetTabStop(false);
    group = Make<ui::TGroupBox>("group", this);
    group->SetBounds(0, 24, 300, 100);
    seconds = Make<ui::TEdit>("seconds", group);
    seconds->SetBounds(200, 20, 40, 21);
    standard = Make<ui::TRadioButton>("standard", group);
    standard->SetBounds(8, 20, 80, 17);
    minutes = Make<ui::TEdit>("minutes", group);
    minutes->SetBounds(150, 20, 40, 21);
    durations = Make<ui::TComboBox>("durations", group);
    durations->SetStyle(ui::TComboBoxStyle::csDropDown);
    durations->SetBounds(8, 44, 120, 21);
    count = Make<ui::TSpinEdit>("count", group);
    count->SetBounds(150, 44, 60, 22);
    start = Make<ui::TButton>("start", group);
    start->SetBounds(150, 70, 100, 25);
    options = Make<ui::TButton>("options", this);
    options->SetBounds(8, 130, 80, 25);
    options->SetTabStop(false);
    pages = Make<ui::TPageControl>("pages", this);
    pages->SetBounds(0, 160, 300, 60);
    page1 = Make<ui::TTabSheet>("page1", pages);
    page2 = Make<ui::TTabSheet>("page2", pages);
    onPage1 = Make<ui::TCheckBox>("onPage1", page1);
    onPage1->SetBounds(4, 4, 100, 17);
    onPage2 = Make<ui::TTrackBar>("onPage2", page2);
    onPage2->SetBounds(4, 4, 100, 18);
    hidden = Make<ui::TEdit>("hidden", this);
    hidden->SetBounds(250, 130, 40, 21);
    hidden->Hide();
    // Rows from the top: the radio button, the fields left to right, then the buttons.
    standard->SetTabOrder(0);
    minutes->SetTabOrder(1);
    durations->SetTabOrder(3);
    pages->SetTabOrder(0);
  }
  ui::TComboBox* modes;
  ui::TGroupBox* group;
  ui::TEdit* seconds;
  ui::TRadioButton* standard;
  ui::TEdit* minutes;
  ui::TComboBox* durations;
  ui::TSpinEdit* count;
  ui::TButton* start;
  ui::TButton* options;
  ui::TPageControl* pages;
  ui::TTabSheet* page1;
  ui::TTabSheet* page2;
  ui::TCheckBox* onPage1;
  ui::TTrackBar* onPage2;
  ui::TEdit* hidden;
};

class TabOrderQtTest : public QtAppTest {
 protected:
  void SetUp() override {
    QtAppTest::SetUp();
    form = app->CreateForm<KeyboardForm>();
  }
  void ShowForm() {
    form->Show();
    window = qtbackend::WidgetOf(*form);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  // The control that the widget shows, or of which it is a part (a spin box's edit field).
  std::string ControlOf(QWidget* widget) const {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
      for (const auto& component : form->Components()) {
        auto* control = dynamic_cast<ui::TControl*>(component.get());
        if (control && qtbackend::WidgetOf(*control) == w) return control->Name();
      }
    }
    return "(none)";
  }
  std::string Focused() const { return ControlOf(QApplication::focusWidget()); }
  // The controls that `presses` of the key reach, one after another.
  std::string Path(int presses, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    std::string path;
    for (int i = 0; i < presses; ++i) {
      QTest::keyClick(window->windowHandle(), Qt::Key_Tab, modifiers);
      path += (path.empty() ? "" : " ") + Focused();
    }
    return path;
  }
  // The tab stops in Qt's own focus chain, once round, from the given control's widget: the
  // chain is a ring, and where the window stands in it does not show.
  std::string Chain(ui::TControl* from) const {
    std::string chain;
    QWidget* start = Widget(from);
    QWidget* w = start;
    do {
      if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled() &&
          !w->focusProxy()) {
        chain += (chain.empty() ? "" : " ") + ControlOf(w);
      }
      w = w->nextInFocusChain();
    } while (w != start);
    return chain;
  }
  KeyboardForm* form = nullptr;
  QWidget* window = nullptr;
};

TEST_F(TabOrderQtTest, TabVisitsExactlyTheTabStopsInTheirOrderAndShiftTabGoesBack) {
  ShowForm();
  EXPECT_EQ(Focused(), "pages") << "the first tab stop has the focus when the window opens";
  EXPECT_EQ(Path(7), "onPage1 standard minutes seconds durations count start");
  EXPECT_EQ(Path(1), "pages") << "round again";
  EXPECT_EQ(Path(3, Qt::ShiftModifier), "start count durations");
}

// Notes, for each widget made in the window, whether the window was on the screen by then.
class ChildWatch final : public QObject {
 public:
  std::vector<bool> shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ChildAdded &&
        static_cast<QChildEvent*>(event)->child()->isWidgetType()) {
      shown.push_back(static_cast<QWidget*>(watched)->isVisible());
    }
    return false;
  }
};

TEST_F(TabOrderQtTest, TheWindowIsShownBeforeItsControlsAreMade) {
  // So it reaches the screen while Qt loads the fonts of the controls' widgets.
  ChildWatch watch;
  qtbackend::WidgetOf(*form)->installEventFilter(&watch);
  ShowForm();
  ASSERT_FALSE(watch.shown.empty());
  EXPECT_TRUE(watch.shown.front());
  EXPECT_EQ(Focused(), "pages") << "the focus is on the first tab stop all the same";
}

TEST_F(TabOrderQtTest, QtsFocusChainHoldsTheTabStopsInTabOrder) {
  ShowForm();
  EXPECT_EQ(Chain(form->pages), "pages onPage1 standard minutes seconds durations count start");
}

TEST_F(TabOrderQtTest, PathFollowsLaterChangesOfTabOrderAndTabStop) {
  ShowForm();
  form->start->SetTabOrder(0);
  form->pages->SetTabOrder(2);
  form->standard->SetTabStop(false);
  form->options->SetTabStop(true);
  form->pages->SetActivePageIndex(1);
  form->count->SetTabStop(false);
  form->pages->SetTabStop(false);  // its tab bar takes the focus for it
  Widget(form->minutes)->setFocus();
  EXPECT_EQ(Path(6), "seconds durations onPage2 options start minutes");
}

TEST_F(TabOrderQtTest, AControlThatIsNoTabStopTakesTheFocusByAClickOnly) {
  ShowForm();
  EXPECT_EQ(Widget(form->modes)->focusPolicy(), Qt::ClickFocus);
  QTest::mouseClick(Widget(form->options), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Focused(), "options");
  EXPECT_EQ(Path(1), "pages") << "Tab goes on from the clicked control";
}

}  // namespace
