// SPDX-License-Identifier: MIT
// The about box on the Qt backend: a modal window of its size over the main window, link
// labels that answer the pointer, and links that reach the desktop's URL handlers.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

#include "about/about.h"
#include "app/main.h"
#include "qt_fixture.h"

namespace {

// Stands for the desktop's mail program and browser: takes the addresses Qt hands them.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QStringList urls;
 public Q_SLOTS:
  void open(const QUrl& url) { urls << url.toString(); }
};

class QtAboutBoxTest : public QtAppTest {
 protected:
  void SetUp() override {
    QtAppTest::SetUp();
    main = app->CreateForm<Tmainform>();
    box = app->CreateForm<Taboutform>();
    main->Show();
    Settle();
    window = qtbackend::WidgetOf(*box);
  }

  Tmainform* main = nullptr;
  Taboutform* box = nullptr;
  QWidget* window = nullptr;
};

TEST_F(QtAboutBoxTest, OpensAsAModalWindowOfItsSizeUntilOkClosesIt) {
  EXPECT_FALSE(window->isVisible());
  bool seen = false;
  QTimer::singleShot(0, [&] {
    seen = true;
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), window);
    EXPECT_EQ(window->windowTitle(), "About...");
    EXPECT_EQ(window->size(), QSize(232, 286));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "a single border is not resizable";
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(Widget(box->about1btn)->geometry(), QRect(155, 260, 75, 25));
    EXPECT_EQ(Widget<QLabel>(box->about1img)->pixmap().size(), QSize(232, 65));
    QTest::mouseClick(Widget(box->about1btn), Qt::LeftButton);
  });
  // A box that never closes would hold the test in its loop.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    ADD_FAILURE() << "the box did not close";
    box->Close();
  });
  guard.start(10000);

  // Returns once the box has closed.
  app->HandleEvent([&] { main->about3btn->Click(); });
  EXPECT_TRUE(seen);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(app->Terminated());
}

// Enter and Escape close the box from the keyboard, wherever its focus is.
TEST_F(QtAboutBoxTest, EnterAndEscapeCloseTheBox) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    SCOPED_TRACE(key == Qt::Key_Return ? "Enter" : "Escape");
    QTimer::singleShot(0, [&] {
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus && focus->window() == window ? focus : window, key);
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      ADD_FAILURE() << "the key did not close the box";
      box->Close();
    });
    guard.start(5000);
    app->HandleEvent([&] { main->about3btn->Click(); });
    EXPECT_FALSE(window->isVisible());
  }
}

TEST_F(QtAboutBoxTest, LinksShowAHandLightUpUnderThePointerAndReachTheDesktop) {
  UrlCatcher desktop;
  for (const char* scheme : {"mailto", "https"}) {
    QDesktopServices::setUrlHandler(scheme, &desktop, "open");
  }
  box->Show();
  Settle();
  for (ui::TLabel* link : {box->about5lbl, box->about6lbl}) {
    auto* label = Widget<QLabel>(link);
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor) << link->Name();
    EXPECT_TRUE(label->font().underline()) << link->Name();
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
        << link->Name() << " cuts its address short";
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::blue)) << link->Name();
    const QPointF inside(2, 2);
    QEnterEvent enter(inside, inside, label->mapToGlobal(inside));
    QApplication::sendEvent(label, &enter);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white)) << link->Name();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::blue)) << link->Name();
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
  }
  for (const char* scheme : {"mailto", "https"}) QDesktopServices::unsetUrlHandler(scheme);
  EXPECT_EQ(desktop.urls, (QStringList{"mailto:horalix.support@example.com",
                                       "https://www.example.org/horalix/"}));
}

TEST_F(QtAboutBoxTest, MemoIsReadOnlyOnTheButtonFaceWithAVerticalScrollBar) {
  box->Show();
  Settle();
  auto* memo = Widget<QPlainTextEdit>(box->helpmemo);
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_EQ(memo->document()->blockCount(), 38);
  EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_TRUE(memo->verticalScrollBar()->isVisible());
  EXPECT_GT(memo->verticalScrollBar()->maximum(), 0) << "the history scrolls";
  // The short lines leave the right edge of the text area blank: it shows the memo's colour.
  const QImage picture = memo->viewport()->grab().toImage();
  EXPECT_EQ(QColor(picture.pixel(picture.width() - 3, 3)),
            QApplication::palette().color(QPalette::Button));
}

}  // namespace

#include "about_qt_test.moc"
