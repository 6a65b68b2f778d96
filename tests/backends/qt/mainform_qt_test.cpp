// SPDX-License-Identifier: MIT
// The main window on the Qt backend: its look at the component table's places, and a
// countdown driven through the widgets as a user would.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include "app/main.h"
#include "backends/qt/app_icon.h"
#include "qt_fixture.h"

namespace {

class QtMainFormTest : public QtAppTest {
 protected:
  // Each test starts from a main form that has been created, shown and settled, so `window` is the
  // top-level widget of a form already on screen.
  void SetUp() override {
    QtAppTest::SetUp();
    form = app->CreateForm<Tmainform>();
    form->Show();
    Settle();
    window = qtbackend::WidgetOf(*form);
  }

  // QTest clicks the middle of the control's widget. Settle follows so that what the click sets
  // off has reached the model and the widgets before the next check.
  void Click(ui::TControl* control) {
    QTest::mouseClick(Widget(control), Qt::LeftButton);
    Settle();
  }

  // Set in SetUp; the tests read both without checking for null.
  Tmainform* form = nullptr;
  QWidget* window = nullptr;
};

TEST_F(QtMainFormTest, WindowLooksLikeTheComponentTable) {
  EXPECT_EQ(window->size(), QSize(242, 122));
  // Equal minimum and maximum sizes are how a fixed-size window shows up in Qt.
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "a single border is not resizable";
  EXPECT_EQ(window->pos(), QPoint(315, 122)) << "the frame's corner";
  EXPECT_EQ(window->windowTitle(), "Horalix");
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);

  struct Place {
    ui::TControl* control;
    QRect rect;
    bool visible;
  };
  // Each place is a control's geometry relative to its parent widget. `visible` false means the
  // control must have no widget yet, so its rectangle is not checked.
  for (const Place& p : {Place{form->timerlist, {1, 0, 240, 22}, true},
                         Place{form->timergbx, {1, 20, 240, 101}, true},
                         Place{form->alramgbx, {1, 20, 240, 101}, false},
                         Place{form->timerssedt, {192, 38, 41, 21}, true},
                         Place{form->timerstartbtn, {96, 67, 137, 25}, true},
                         Place{form->optionsbtn, {8, 87, 81, 25}, true},
                         Place{form->progressbar, {0, 0, 207, 24}, false},
                         Place{form->settingspgs, {0, 128, 241, 295}, false}}) {
    // A hidden part of the window has no widgets until it is first shown.
    QWidget* widget = Widget(p.control);
    // Whether a widget exists has to match `visible`. A missing widget for a visible control stops
    // the test here rather than dereferencing null below.
    ASSERT_EQ(widget != nullptr, p.visible) << p.control->Name();
    if (!widget) continue;
    EXPECT_EQ(widget->geometry(), p.rect) << p.control->Name();
    EXPECT_TRUE(widget->isVisible()) << p.control->Name();
  }
  // The mode list has no chosen item (index -1), yet its field still shows the model's text.
  auto* modes = DropDown(form->timerlist);
  EXPECT_EQ(modes->currentIndex(), -1);
  EXPECT_EQ(modes->shownText(), "TIMER");
}

TEST_F(QtMainFormTest, WindowCarriesTheApplicationsIcon) {
  const QIcon icon = window->windowIcon();
  ASSERT_FALSE(icon.isNull());
  const QList<QSize> sizes = icon.availableSizes();
  // Each small size must be offered as it is. Asking for the pixmap at that size must give exactly
  // that size, not a scaled neighbour.
  for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(64, 64)}) {
    EXPECT_TRUE(sizes.contains(size)) << size.width();
    EXPECT_EQ(icon.pixmap(size).size(), size) << size.width();
  }
  // Every size goes to the X server with each window; the larger ones serve the icon theme.
  EXPECT_FALSE(sizes.contains(QSize(128, 128)));
  // Only sizes up to 64 go on the window. The next loop therefore skips built-in images larger
  // than that.
  EXPECT_FALSE(sizes.contains(QSize(256, 256)));
  // The pixels built into the program are the shipped pictures'.
  for (std::size_t i = 0; i < qtbackend::kIconImageCount; ++i) {
    // Both images are brought to one pixel format before comparing. Otherwise QImage equality
    // could fail on format alone even with identical pixels.
    const int side = qtbackend::kIconImages[i].size;
    if (side > 64) continue;
    const QImage shipped =
        QImage::fromData(qtbackend::kIconImages[i].png,
                         static_cast<int>(qtbackend::kIconImages[i].length), "png")
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(icon.pixmap(QSize(side, side))
                  .toImage()
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied),
              shipped)
        << side;
  }
}

// The filter drops the letter and keeps at most two digits. Typing "123" leaves "12", and OnChange
// runs once per accepted digit: "1", then "12".
TEST_F(QtMainFormTest, TypingIntoTheHoursFieldTakesDigitsOnly) {
  std::vector<std::string> changes;
  form->timerhhedt->OnChange = [&](ui::TObject*) { changes.push_back(form->timerhhedt->Text()); };
  QWidget* hours = Widget(form->timerhhedt);

  QTest::keyClick(hours, Qt::Key_A);
  EXPECT_EQ(form->timerhhedt->Text(), "");
  EXPECT_EQ(Widget<QLineEdit>(form->timerhhedt)->text(), "");

  QTest::keyClicks(hours, "123");
  EXPECT_EQ(form->timerhhedt->Text(), "12");
  EXPECT_EQ(changes, (std::vector<std::string>{"1", "12"}));

  // Delete types no character: the filter lets it edit the field.
  QTest::keyClick(hours, Qt::Key_Home);
  // With the caret at the start, Delete removes the "1" of "12", leaving "2".
  QTest::keyClick(hours, Qt::Key_Delete);
  EXPECT_EQ(form->timerhhedt->Text(), "2");
}

// Each way of inserting "1a2b3" must give "12": the letters are dropped and digits are kept only
// while the field has room for them.
TEST_F(QtMainFormTest, PastingIntoTheHoursFieldKeepsTheDigitsThatFit) {
  auto* hours = Widget<QLineEdit>(form->timerhhedt);
  // A keyboard context-menu event opens the field's own menu. Its Paste entry is matched by the
  // translated "&Paste" prefix. The ASSERT inside the lambda leaves only the lambda.
  auto contextMenuPaste = [hours] {
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2),
                              hours->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(hours, &menuKey);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (action->text().startsWith(QLineEdit::tr("&Paste"))) action->trigger();
    }
    menu->close();
  };
  struct Case {
    const char* way;
    std::function<void()> paste;
  };
  const std::vector<Case> cases = {
      {"Ctrl+V", [hours] { QTest::keyClick(hours, Qt::Key_V, Qt::ControlModifier); }},
      {"the context menu", contextMenuPaste},
      {"an input method",
       [hours] {
         // An input method commits its text directly, so this case ignores the clipboard filled in
         // the loop.
         QInputMethodEvent commit;
         commit.setCommitString("1a2b3");
         QApplication::sendEvent(hours, &commit);
       }},
  };
  // The field is emptied and the clipboard refilled before every way, so each case starts alike.
  for (const Case& c : cases) {
    form->timerhhedt->SetText("");
    QGuiApplication::clipboard()->setText("1a2b3");
    c.paste();
    EXPECT_EQ(form->timerhhedt->Text(), "12") << c.way;
    EXPECT_EQ(hours->text(), "12") << c.way;
  }
}

TEST_F(QtMainFormTest, ClickIntoATimeFieldChoosesTheCustomTime) {
  Click(form->timerssedt);
  EXPECT_TRUE(form->timercustchk->Checked());
  EXPECT_FALSE(form->timerstandchk->Checked());
}

// The index is set from code first, then the Down key changes it as a user would. Only that user
// choice, moving to index 10, switches the radio pair back to the standard time.
TEST_F(QtMainFormTest, PickingAStandardDurationChoosesTheStandardTime) {
  Click(form->timercustchk);
  ASSERT_TRUE(form->timercustchk->Checked());
  form->timertimelist->SetItemIndex(9);
  QTest::keyClick(Widget(form->timertimelist), Qt::Key_Down);
  EXPECT_EQ(form->timertimelist->ItemIndex(), 10);
  EXPECT_EQ(DropDown(form->timertimelist)->shownText(), "1,5 hours");
  EXPECT_TRUE(form->timerstandchk->Checked());
  EXPECT_FALSE(Widget(form->timercustchk)->property("checked").toBool());
}

TEST_F(QtMainFormTest, StartTurnsTheWindowIntoTheBarAndTheTickShowsTheTimeLeft) {
  // Afterwards the window is a 242 x 24 bar at the origin, on top both in the widget's flags and
  // on the native window.
  Click(form->timerstartbtn);  // the first standard duration, one minute

  EXPECT_EQ(window->size(), QSize(242, 24));
  EXPECT_EQ(window->pos(), QPoint(0, 0));
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(Widget(form->timergbx)->isVisible());
  EXPECT_TRUE(Widget(form->progressbar)->isVisible());
  EXPECT_EQ(Widget(form->progressbar)->geometry(), QRect(0, 0, 207, 24));
  EXPECT_EQ(Widget(form->timerstopbtn)->geometry(), QRect(207, 0, 35, 24));

  // Calls the tick handler directly instead of waiting a real second. One tick on a one-minute
  // countdown leaves 0:00:59.
  form->countdown->timer2Timer(nullptr);
  EXPECT_EQ(window->windowTitle(), "0:00:59 - Time Left");

  // Stop must undo everything Start changed: size, position, title, stay-on-top flag and opacity.
  Click(form->timerstopbtn);
  EXPECT_EQ(window->size(), QSize(242, 122));
  EXPECT_EQ(window->pos(), QPoint(315, 122));
  EXPECT_EQ(window->windowTitle(), "Horalix");
  EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_DOUBLE_EQ(window->windowOpacity(), 1.0);
}

TEST_F(QtMainFormTest, EnterInATimeFieldClicksTheShowingDefaultButton) {
  Click(form->timerssedt);
  QTest::keyClicks(Widget(form->timerssedt), "5");
  // Return in the seconds field presses the default button showing on the window, which here
  // starts the countdown.
  QTest::keyClick(Widget(form->timerssedt), Qt::Key_Return);
  Settle();
  EXPECT_TRUE(form->countdown->Running());
  EXPECT_TRUE(Widget(form->timerstopbtn)->isVisible());
}

// The first three fields are option inputs; the last three are what the bar window must look like
// after Start.
struct BarCase {
  friend void PrintTo(const BarCase& c, std::ostream* os) {
    *os << "header " << c.header << ", transparency " << c.transparency << ", width " << c.barWidth;
  }
  bool header;
  int transparency;
  int barWidth;
  bool frameless;
  QSize client;
  // Opacity out of 255, checked as alpha / 255.0; for example 153 gives 0.6.
  int alpha;
};

class QtBarWindowTest : public QtMainFormTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(QtBarWindowTest, FrameSizeAndOpacityFollowTheOptions) {
  const BarCase& c = GetParam();
  form->options3chk->SetChecked(c.header);
  form->options2trk->SetPosition(c.transparency);
  form->options1trk->SetPosition(c.barWidth);
  QWindow* native = window->windowHandle();
  Click(form->timerstartbtn);

  EXPECT_EQ(static_cast<bool>(window->windowFlags() & Qt::FramelessWindowHint), c.frameless);
  EXPECT_EQ(static_cast<bool>(native->flags() & Qt::FramelessWindowHint), c.frameless);
  EXPECT_EQ(window->windowHandle(), native) << "the window was made anew";
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->size(), c.client);
  EXPECT_DOUBLE_EQ(window->windowOpacity(), c.alpha / 255.0);

  Click(form->timerstopbtn);
  EXPECT_FALSE(window->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(window->size(), QSize(242, 122));
  EXPECT_DOUBLE_EQ(window->windowOpacity(), 1.0);
}

// In these cases each step of transparency takes 51 off 255 (0 → 255, 1 → 204, 2 → 153, 4 → 51).
// Without the header the bar is frameless and one pixel wider, 243.
INSTANTIATE_TEST_SUITE_P(Options, QtBarWindowTest,
                         ::testing::Values(BarCase{true, 0, 3, false, {242, 24}, 255},
                                           BarCase{true, 2, 1, false, {242, 16}, 153},
                                           BarCase{false, 4, 7, true, {243, 43}, 51},
                                           BarCase{false, 1, 3, true, {243, 25}, 204}),
                         [](const ::testing::TestParamInfo<BarCase>& info) {
                           // Builds names such as "HeaderTransparency0Width3". Parameter names
                           // must be unique and made only of letters, digits and underscores.
                           const BarCase& c = info.param;
                           return std::string(c.header ? "Header" : "NoHeader") + "Transparency" +
                                  std::to_string(c.transparency) + "Width" +
                                  std::to_string(c.barWidth);
                         });

TEST_F(QtMainFormTest, CustomZeroShowsTheErrorBoxAndStaysIdle) {
  Click(form->timercustchk);
  QString text, title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // The answer is registered before the click that opens the box, so the modal box is read and
  // closed without blocking the test.
  AnswerNextBox(QMessageBox::Ok, [&](QMessageBox& box) {
    text = box.text();
    title = box.windowTitle();
    icon = box.icon();
  });
  Click(form->timerstartbtn);
  EXPECT_EQ(text, "Please, choose time!");
  EXPECT_EQ(title, "incorrect parameter");
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(window->size(), QSize(242, 122));
}

TEST_F(QtMainFormTest, ClickOnTheStopWatchPictureShowsItsHelp) {
  // UserSelect goes through the user's path. Settle then lets the stopwatch page, with its
  // picture, show before the click.
  form->timerlist->UserSelect(2);
  Settle();
  ASSERT_TRUE(Widget(form->second1img)->isVisible());
  QString title;
  AnswerNextBox(QMessageBox::Ok, [&](QMessageBox& box) { title = box.windowTitle(); });
  Click(form->second1img);
  EXPECT_EQ(title, "Help: Stop-Watch");
}

TEST_F(QtMainFormTest, UserMovesOfTheWindowReachTheModel) {
  // Moves the frame as the window system would. The model's Left and Top must take the new place,
  // and a later SetLeft must move the widget while leaving Top at 300.
  window->windowHandle()->setFramePosition(QPoint(400, 300));
  Settle();
  EXPECT_EQ(form->Left(), 400);
  EXPECT_EQ(form->Top(), 300);
  form->SetLeft(20);
  Settle();
  EXPECT_EQ(window->pos(), QPoint(20, 300));
  EXPECT_EQ(form->Left(), 20);
}

TEST_F(QtMainFormTest, OptionsButtonOpensAndClosesTheSettingsPanel) {
  // Opening the panel grows the window to 425 pixels tall. The panel sits at y = 128, just below
  // the 122-pixel main area.
  Click(form->optionsbtn);
  EXPECT_EQ(window->size(), QSize(242, 425));
  EXPECT_TRUE(Widget(form->settingspgs)->isVisible());
  EXPECT_EQ(Widget(form->settingspgs)->geometry(), QRect(0, 128, 241, 295));
  EXPECT_GE(Widget(form->settingspgs)->findChild<QTabBar*>()->height(), 20)
      << "the row of tabs, made while the window shows, has the tabs' height";
  EXPECT_TRUE(Widget(form->eventspage)->isVisible());
  // Its widget made after its siblings', the panel still stands where the model's order puts
  // it: below the group box that the model made after it.
  const QObjectList& stacking = window->children();
  // Index in the window's child list. A lower index is stacked below a higher one, and a missing
  // widget gives -1.
  const auto at = [&](ui::TControl* c) { return stacking.indexOf(Widget(c)); };
  EXPECT_LT(at(form->settingspgs), at(form->timergbx));
  Click(form->optionsbtn);
  EXPECT_EQ(window->size(), QSize(242, 122));
  EXPECT_FALSE(Widget(form->settingspgs)->isVisible());
}

TEST_F(QtMainFormTest, AUserMoveThatComesToRestNearAnEdgeSnapsOntoIt) {
  const platform::Rect area = platform.windows().workArea();
  // Five pixels from the work area's left edge, which is close enough to snap. The model first
  // records exactly that place.
  window->windowHandle()->setFramePosition(QPoint(area.left + 5, area.top + 200));
  Settle();
  EXPECT_EQ(form->Left(), area.left + 5) << "the model follows the drag as it is";
  // qWaitFor keeps processing events for up to 5 seconds until the snap moves Left onto the edge.
  // Top must stay unchanged.
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->Left() == area.left; }, 5000));
  Settle();
  EXPECT_EQ(window->pos(), QPoint(area.left, area.top + 200));
  EXPECT_EQ(form->Top(), area.top + 200);
}

using QtStartUpTest = QtAppTest;

TEST_F(QtStartUpTest, StartAtOnceShowsTheBarTopmostAndTranslucentFromTheFirstShow) {
  // The options as a settings file would give them at start.
  auto* form = app->CreateFormPrepared<Tmainform>([](Tmainform& f) {
    f.options4chk->SetChecked(true);
    f.timerlist->SetItemIndex(0);
    f.options1chk->SetChecked(true);
    f.options2trk->SetPosition(2);
  });
  // The window is looked at inside the loop that Run() starts: an end of the loop closes the
  // program, as the end of the session would.
  QWidget* window = qtbackend::WidgetOf(*form);
  // A zero-delay single shot runs once Run() has started the event loop. exit(0) then ends the
  // loop, so Run() returns and the test finishes.
  QTimer::singleShot(0, [form, window] {
    EXPECT_TRUE(form->countdown->Running());
    EXPECT_TRUE(window->isVisible());
    // The native flags and opacity are read only when the window shows, so a hidden window gives a
    // failure instead of reading a missing handle.
    if (window->isVisible()) {
      EXPECT_TRUE(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
      EXPECT_DOUBLE_EQ(window->windowHandle()->opacity(), 153 / 255.0);
      EXPECT_DOUBLE_EQ(window->windowOpacity(), 153 / 255.0);
    }
    QCoreApplication::exit(0);
  });
  app->Run();
}

TEST_F(QtMainFormTest, CloseBoxEndsTheApplicationThroughTheModel) {
  // close() returns false because the close is refused at the widget. The model then marks the
  // application as terminated.
  EXPECT_FALSE(window->close()) << "the model closes, not the window system";
  EXPECT_TRUE(app->Terminated());
}

}  // namespace
