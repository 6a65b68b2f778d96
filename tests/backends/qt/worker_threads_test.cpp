// SPDX-License-Identifier: MIT
// Worker threads on the Qt backend: the user-interface thread waits for a worker whose
// message box it must serve itself.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <stop_token>
#include <thread>

#include "qt_fixture.h"
#include "ui/stdctrls.h"
#include "ui/timer.h"

namespace {

// Shows a message box from its own thread, as the message worker of the finish does.
class BoxThread : public ui::TThread {
 public:
  explicit BoxThread(ui::TApplication& app) : ui::TThread(app) {}
  int answer = 0;

 protected:
  void Execute() override {
    answer = Application().Platform().dialogs.messageBox(0, "Wake up", "Horalix MESSAGE", 0x1000);
  }
};

class EmptyThread : public ui::TThread {
 public:
  explicit EmptyThread(ui::TApplication& app) : ui::TThread(app) {}

 protected:
  void Execute() override {}
};

// A main window with one button.
class ButtonForm final : public ui::TForm {
 public:
  explicit ButtonForm(ui::TApplication& app) : ui::TForm(app, "main") {
    SetBounds(40, 50, 200, 120);
    button = Make<ui::TButton>("button", this);
    button->SetBounds(10, 10, 80, 25);
  }
  ui::TButton* button;
};

class QtWorkerThreadTest : public QtAppTest {
 protected:
  void SetUp() override {
    QtAppTest::SetUp();
    form = app->CreateForm<ButtonForm>();
    button = form->button;
    button->OnClick = [this](ui::TObject*) { ++clicks; };
    form->Show();
    Settle();
    // A wait that never ends fails the test instead of hanging it.
    QTimer::singleShot(5000, &guard, [] {
      ADD_FAILURE() << "the wait did not end";
      QCoreApplication::exit(1);
    });
  }

  static QMessageBox* VisibleBox() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
    }
    return nullptr;
  }

  ButtonForm* form = nullptr;
  ui::TButton* button = nullptr;
  int clicks = 0;
  QObject guard;
};

TEST_F(QtWorkerThreadTest, TheWaitServesTheWorkersBoxAndTimersWhileTheFormTakesNoInput) {
  int ticks = 0;
  auto* timer = form->Make<ui::TTimer>("timer");
  timer->SetInterval(10);
  timer->SetOnTimer([&](ui::TObject*) { ++ticks; });

  auto* worker = app->CreateThread<BoxThread>();
  int clicksDuringWait = -1;
  QElapsedTimer waited;
  waited.start();
  QTimer step;
  QObject::connect(&step, &QTimer::timeout, [&] {
    QMessageBox* box = VisibleBox();
    if (!box || (ticks < 2 && waited.elapsed() < 2000)) return;
    step.stop();
    EXPECT_EQ(box->text(), "Wake up");
    QTest::mouseClick(Widget(button), Qt::LeftButton);
    QTest::keyClick(Widget(button), Qt::Key_Space);
    clicksDuringWait = clicks;
    box->button(QMessageBox::Ok)->click();
  });
  step.start(5);
  worker->WaitFor();

  EXPECT_TRUE(worker->Finished());
  EXPECT_EQ(worker->answer, platform::kIdOk);
  EXPECT_GE(ticks, 2) << "the timer stood still during the wait";
  EXPECT_EQ(clicksDuringWait, 0) << "the form took the user's input during the wait";
  QTest::mouseClick(Widget(button), Qt::LeftButton);
  EXPECT_EQ(clicks, 1) << "the form took no input after the wait";
}

TEST_F(QtWorkerThreadTest, AWaitForAWorkerThatHasEndedReturnsAtOnce) {
  auto* worker = app->CreateThread<EmptyThread>();
  while (!worker->Finished()) QApplication::processEvents(QEventLoop::AllEvents, 5);
  QTest::qWait(50);  // the worker's report of its end comes and goes meanwhile
  worker->WaitFor();
  EXPECT_TRUE(worker->Finished());
}

// The program closes its own box (the end was seen elsewhere): from a worker's box or a box of
// the interface thread, whether the stop is asked before the box shows or while it does. The
// box goes as its OK button would.
TEST_F(QtWorkerThreadTest, AStopClosesTheBoxWithItsEscapeAnswer) {
  platform::Platform& ports = platform.ports();
  const struct {
    bool fromWorker;
    bool stopFirst;
  } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fromWorker ? "worker" : "interface thread") +
                 (c.stopFirst ? ", stopped before the box" : ", stopped while it shows"));
    std::stop_source dismiss;
    if (c.stopFirst) dismiss.request_stop();
    // While the box shows, the stop comes from a timer of the interface thread.
    QTimer stopper;
    QObject::connect(&stopper, &QTimer::timeout, [&] {
      if (VisibleBox()) dismiss.request_stop();
    });
    stopper.start(5);
    const auto show = [&] {
      return ports.dialogs.messageBox(0, "Wake up", "Horalix MESSAGE", platform::kMbSystemModal,
                                      dismiss.get_token());
    };
    int answer = 0;
    if (c.fromWorker) {
      auto worker = ports.threads.startWorker([&] { answer = show(); }, {});
      ports.threads.waitFor(*worker);
    } else {
      answer = show();
    }
    EXPECT_EQ(answer, platform::kIdOk);
    Settle();
    EXPECT_EQ(VisibleBox(), nullptr);
  }
}

// A worker's end is told on the interface thread once its body has returned, from the event
// loop: never inside startWorker, and during a wait for it too, before the wait returns.
TEST_F(QtWorkerThreadTest, OnFinishedRunsOnTheInterfaceThreadAfterTheBody) {
  platform::Threads& threads = platform.ports().threads;
  const std::thread::id interfaceThread = std::this_thread::get_id();
  for (const bool waiting : {false, true}) {
    SCOPED_TRACE(waiting ? "during waitFor" : "from the event loop");
    std::atomic<bool> bodyDone{false};
    // A worker waited for ends once the wait runs: a wait for an ended worker returns at once.
    std::atomic<bool> release{!waiting};
    QObject scope;
    QTimer::singleShot(0, &scope, [&] {
      release = true;
      release.notify_one();
    });
    bool finishedAfterBody = false;
    int finished = 0;
    std::thread::id finishedOn;
    auto worker = threads.startWorker(
        [&] {
          release.wait(false);
          bodyDone = true;
        },
        [&] {
          ++finished;
          finishedOn = std::this_thread::get_id();
          finishedAfterBody = bodyDone;
        });
    EXPECT_EQ(finished, 0) << "told inside startWorker";
    if (waiting) {
      threads.waitFor(*worker);
    } else {
      const QDeadlineTimer deadline(5000);
      while (finished == 0 && !deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
      }
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(finishedOn, interfaceThread);
    EXPECT_TRUE(finishedAfterBody);
    Settle();
    EXPECT_EQ(finished, 1) << "told twice";
  }
}

}  // namespace
