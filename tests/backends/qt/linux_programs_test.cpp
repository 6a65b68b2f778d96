// SPDX-License-Identifier: MIT
// Starting a program from the finish actions, and the finish message's box.
#include "backends/qt/linux_programs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "qt_fixture.h"

namespace {

// Polls for the marker file for at most five seconds: the started program runs on its own.
QByteArray WaitForFile(const QString& path) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 5000) {
    QFile file(path);
    if (file.exists() && file.size() > 0 && file.open(QIODevice::ReadOnly)) return file.readAll();
    QThread::msleep(10);
  }
  return {};
}

TEST(LinuxProgramsTest, StartsTheCommandLineWithAnArgumentThatHoldsABlank) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString marker = dir.filePath("marker");
  qtbackend::LinuxPrograms programs;
  // The program writes its first argument into the file its second one names.
  programs.startProgram("sh -c 'printf %s \"$1\" > \"$2\"' sh 'two words' \"" +
                        marker.toStdString() + "\"");
  EXPECT_EQ(WaitForFile(marker), "two words");
}

TEST(LinuxProgramsTest, AProgramThatCannotStartIsNotReported) {
  qtbackend::LinuxPrograms programs;
  programs.startProgram("/nonexistent/player --loud");
  programs.startProgram("player 'unclosed");
  programs.startProgram("");
  EXPECT_FALSE(programs.moduleLoaded("APP"));
}

using FinishMessageTest = QtAppTest;

TEST_F(FinishMessageTest, TheFinishMessageStaysAboveOtherWindowsWithoutAnIcon) {
  bool onTop = false;
  QMessageBox::Icon icon = QMessageBox::Critical;
  AnswerNextBox(QMessageBox::Ok, [&](QMessageBox& box) {
    onTop = box.windowFlags() & Qt::WindowStaysOnTopHint;
    icon = box.icon();
  });
  platform.ports().dialogs.messageBox(0, "The time is over!", "Horalix MESSAGE",
                                      platform::kMbOk | platform::kMbSystemModal);
  EXPECT_TRUE(onTop);
  EXPECT_EQ(icon, QMessageBox::NoIcon);
}

}  // namespace
