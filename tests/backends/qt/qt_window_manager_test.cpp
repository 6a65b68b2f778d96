// SPDX-License-Identifier: MIT
// Window-manager operations on a shown form window.
#include "backends/qt/qt_window_manager.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>
#include <chrono>
#include <thread>

#include "qt_fixture.h"

namespace {

// Shows a form at fixed bounds and keeps its Qt widget, so each test checks what the window
// manager did by reading that widget directly.
class WindowManagerTest : public QtAppTest {
 protected:
  void SetUp() override {
    QtAppTest::SetUp();
    form = app->CreateForm<ui::TForm>("plain");
    // The topmost test expects these bounds to give the widget position (30, 40) and size 200 by
    // 100.
    form->SetBounds(30, 40, 206, 125);
    form->Show();
    // Settle runs the queued show events, so the widget has its window and geometry before it is
    // fetched.
    Settle();
    window = qtbackend::WidgetOf(*form);
  }
  // The window-manager port of the same platform object the application was built on, so handles
  // from the form resolve here.
  platform::WindowManager& wm() { return platform.ports().windows; }
  ui::TForm* form = nullptr;
  QWidget* window = nullptr;
};

TEST_F(WindowManagerTest, OpacityIsTheWholeWindowsAndComesBackToOpaque) {
  // Opacity is given on a 0 to 255 scale and becomes Qt's 0 to 1 fraction: 153 / 255 gives 0.6.
  wm().setOpacity(form->Handle(), 153);
  EXPECT_DOUBLE_EQ(window->windowOpacity(), 153 / 255.0);
  wm().setOpacity(form->Handle(), 255);
  EXPECT_DOUBLE_EQ(window->windowOpacity(), 1.0);
}

TEST_F(WindowManagerTest, TopmostChangesNeitherPlaceNorSizeNorVisibility) {
  // Kept so the loop can check that changing the topmost flag does not recreate the native window.
  QWindow* native = window->windowHandle();
  for (bool topmost : {true, false}) {
    wm().setTopmost(form->Handle(), topmost);
    Settle();
    EXPECT_EQ(static_cast<bool>(native->flags() & Qt::WindowStaysOnTopHint), topmost);
    EXPECT_EQ(static_cast<bool>(window->windowFlags() & Qt::WindowStaysOnTopHint), topmost);
    EXPECT_EQ(window->windowHandle(), native);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pos(), QPoint(30, 40));
    EXPECT_EQ(window->size(), QSize(200, 100));
  }
}

// 12345 is the handle of no form, so the test passes if neither call crashes or throws.
TEST_F(WindowManagerTest, UnknownHandlesAreIgnored) {
  wm().setOpacity(12345, 51);
  wm().setTopmost(12345, true);
}

TEST_F(WindowManagerTest, MessageBoxFlagsGiveIconButtonsAndClassicResults) {
  struct Case {
    unsigned flags;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton press;
    int result;
  };
  // In these flags the low digit picks the buttons and the high digit the icon: 0x33 gives Warning
  // with Yes, No and Cancel.
  const Case cases[] = {
      {0x10, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, platform::kIdOk},
      {0x21, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel,
       platform::kIdCancel},
      {0x33, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
       QMessageBox::No, platform::kIdNo},
      {0x44, QMessageBox::Information, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
       platform::kIdYes},
  };
  for (const Case& c : cases) {
    QMessageBox::Icon icon{};
    QMessageBox::StandardButtons buttons{};
    QString title;
    // The queued answer runs inside the box's own modal loop, so it records what the box showed
    // before it presses the button.
    AnswerNextBox(c.press, [&](QMessageBox& box) {
      icon = box.icon();
      buttons = box.standardButtons();
      title = box.windowTitle();
    });
    // Blocks until the queued answer clicks a button, then returns that button's classic result
    // code.
    const int result =
        platform.ports().dialogs.messageBox(form->Handle(), "text", "caption", c.flags);
    EXPECT_EQ(icon, c.icon) << std::hex << c.flags;
    EXPECT_EQ(buttons, c.buttons) << std::hex << c.flags;
    EXPECT_EQ(title, "caption");
    EXPECT_EQ(result, c.result) << std::hex << c.flags;
  }
}

// A message a settings file gave at its full 65,536 characters (100 KB made a box 17,138
// pixels tall with its button off the screen) scrolls in a box that fits the screen; a short
// one is the box's own label as always.
TEST_F(WindowManagerTest, ALongMessageScrollsInABoxThatFitsTheScreen) {
  // Filled until it reaches at least 65,536 characters, and it includes non-ASCII text.
  std::string longText;
  while (longText.size() < 65536) longText += "The time is over! Время вышло! ";
  // Two hundred line breaks make a text that is short in characters but too tall for a plain
  // label.
  const std::string manyLines(200, '\n');
  struct Case {
    const char* name;
    std::string text;
    bool scrolls;
  } cases[] = {{"short", "The time is over!", false},
               {"long", longText, true},
               {"many lines", "a" + manyLines + "b", true}};
  for (const Case& c : cases) {
    QRect box, okButton, screen;
    QString shown;
    bool hasField = false;
    AnswerNextBox(QMessageBox::Ok, [&](QMessageBox& b) {
      // Lays the box out first, so the frame and button geometry read next are its final ones.
      b.adjustSize();
      box = b.frameGeometry();
      QAbstractButton* ok = b.button(QMessageBox::Ok);
      okButton = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
      screen = b.screen()->availableGeometry();
      auto* field = b.findChild<QPlainTextEdit*>();
      hasField = field && field->isVisible();
      // Reads the text from the scrolling field when there is one and from the label otherwise, so
      // either way it must equal the whole message.
      shown = field ? field->toPlainText() : b.text();
    });
    platform.ports().dialogs.messageBox(0, c.text, "Horalix MESSAGE",
                                        platform::kMbOk | platform::kMbIconInformation);
    EXPECT_EQ(hasField, c.scrolls) << c.name;
    EXPECT_EQ(shown.toStdString(), c.text) << c.name;
    EXPECT_LE(box.height(), screen.height()) << c.name;
    EXPECT_TRUE(screen.contains(okButton)) << c.name << ": the button lies off the screen";
  }
}

}  // namespace

namespace {

TEST_F(WindowManagerTest, MessageBoxOfAWorkerThreadLeavesTheWindowsUsable) {
  int result = 0;
  std::thread worker([&] {
    // Asks for the box from a thread other than the GUI thread, which blocks until it is answered.
    result = platform.ports().dialogs.messageBox(0, "The time is over!", "Horalix",
                                                 platform::kMbYesNo | platform::kMbIconInformation);
  });
  QMessageBox* box = nullptr;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Polls for up to five seconds, running events so the worker's request can reach the GUI thread
  // and show the box.
  while (!box && std::chrono::steady_clock::now() < until) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
    }
  }
  ASSERT_NE(box, nullptr) << "the worker's box never showed";
  // A non-modal box leaves the other windows usable while the worker waits.
  EXPECT_EQ(box->windowModality(), Qt::NonModal);
  EXPECT_EQ(box->text(), "The time is over!");
  // Clicking No releases the worker, and joining it comes before reading result.
  box->button(QMessageBox::No)->click();
  worker.join();
  EXPECT_EQ(result, platform::kIdNo);
}

TEST_F(WindowManagerTest, FormShownMinimizedWhenItsStateSaysSo) {
  form->Hide();
  // The state is set while the form is hidden, so the following Show applies it.
  form->SetWindowState(ui::TWindowState::wsMinimized);
  form->Show();
  EXPECT_TRUE(window->isMinimized());
  window->showNormal();
  Settle();
  // A restore done on the widget must flow back into the form's own state.
  EXPECT_EQ(form->WindowState(), ui::TWindowState::wsNormal) << "the user's restore is the model's";
}

TEST_F(WindowManagerTest, PaintOfTheWindowRunsThePaintHandler) {
  int paints = 0;
  // The handler only counts its calls, and at least one paint is enough to pass.
  form->OnPaint = [&](ui::TObject*) { ++paints; };
  window->repaint();
  Settle();
  EXPECT_GE(paints, 1);
}

}  // namespace
