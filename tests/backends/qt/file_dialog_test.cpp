// SPDX-License-Identifier: MIT
// Open-file and folder dialogs on the Qt backend: the filter in the dialog's terms, a choice
// and a cancel.
#include "backends/qt/file_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Each filter is label|patterns pairs, turned into Qt's ";;"-joined form. The expected output
// gives each extension pattern its upper-case twin, replaces a label's own parenthesis and leaves
// "*" alone; "<executable>" is expected to become "(*)". Example: "Execute Files
// (*.exe;*.com;)|*.exe;*.com" gives "Execute Files (*.exe *.EXE *.com *.COM)".
TEST(QtFileFilterTest, NamesKeepTheirWordsAndPatternsGoInParentheses) {
  const std::pair<std::string, QString> cases[] = {
      {"WAV Files (*.wav)|*.wav;", "WAV Files (*.wav *.WAV)"},
      {"Execute Files (*.exe;*.com;)|*.exe;*.com|COM Files (*.com)|*.com",
       "Execute Files (*.exe *.EXE *.com *.COM);;COM Files (*.com *.COM)"},
      {"All|*", "All (*)"},
      {"Programs|<executable>", "Programs (*)"},
  };
  for (const auto& [filter, expected] : cases) {
    EXPECT_EQ(qtbackend::QtFileFilter(filter), expected) << filter;
  }
}

// Answers the open-file dialog that comes next: chooses `file`, or cancels when it is empty.
void AnswerNextDialog(const QString& file, QStringList* filters, QString* directory) {
  // The dialog call blocks in its own event loop, so the answer is queued first with a zero timer
  // and runs once that loop starts.
  QTimer::singleShot(0, [=] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    // With no modal file dialog, a failure is recorded and the dialog is left unanswered.
    if (!dialog) {
      ADD_FAILURE() << "no modal file dialog";
      return;
    }
    *filters = dialog->nameFilters();
    *directory = dialog->directory().absolutePath();
    if (file.isEmpty()) {
      dialog->reject();
    } else {
      dialog->selectFile(file);
      QMetaObject::invokeMethod(dialog, "accept");
    }
  });
}

TEST(QtOpenFileDialogTest, GivesTheChosenFilesFullPathOrNothingOnACancel) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString bell = dir.filePath("bell tone.wav");
  // The file is created empty, so that the dialog has an existing file to select.
  QFile(bell).open(QIODevice::WriteOnly);
  QStringList filters;
  QString directory;

  AnswerNextDialog(bell, &filters, &directory);
  // The last argument names a file in the temporary folder; the dialog is expected to open in that
  // file's folder.
  auto chosen = qtbackend::OpenFileDialog(nullptr, "", "WAV Files (*.wav)|*.wav;",
                                          dir.filePath("old.wav").toStdString());
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, bell.toStdString());
  EXPECT_EQ(filters, QStringList{"WAV Files (*.wav *.WAV)"});
  EXPECT_EQ(directory, QDir(dir.path()).absolutePath()) << "starts where the last file was";

  // An empty choice means a cancel, which is expected to give nullopt.
  AnswerNextDialog("", &filters, &directory);
  EXPECT_FALSE(qtbackend::OpenFileDialog(nullptr, "", "All|*", "").has_value());
}

// A program is any file the user may run, whatever its name: the dialog lists those files
// (and the folders to find them in) and no others.
TEST(QtOpenFileDialogTest, TheProgramFilterListsExecutableFilesOnly) {
  // Filled from inside the queued answer, before the dialog is rejected.
  QDir::Filters listed;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "no modal file dialog";
      return;
    }
    listed = dialog->filter();
    dialog->reject();
  });
  EXPECT_FALSE(qtbackend::OpenFileDialog(nullptr, "", "Programs|<executable>", "").has_value());
  EXPECT_TRUE(listed.testFlag(QDir::Executable));
  EXPECT_TRUE(listed.testFlag(QDir::Files));
  EXPECT_TRUE(listed.testFlag(QDir::AllDirs)) << "folders stay open to look into";

  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    // This second answer returns without a failure, because it only reads the filter flags.
    if (!dialog) return;
    listed = dialog->filter();
    dialog->reject();
  });
  qtbackend::OpenFileDialog(nullptr, "", "WAV Files (*.wav)|*.wav;", "");
  EXPECT_FALSE(listed.testFlag(QDir::Executable)) << "a sound may be any file of its name";
}

TEST(QtFolderDialogTest, GivesTheChosenFolderUnderItsTitleOrNothingOnACancel) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.filePath("My Apps");
  ASSERT_TRUE(QDir().mkpath(folder));
  QString title;
  bool foldersOnly = false;
  // choice is captured by copy because the timer fires after answer has returned; title and
  // foldersOnly live to the end of the test.
  auto answer = [&](const QString& choice) {
    QTimer::singleShot(0, [&, choice] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) {
        ADD_FAILURE() << "no modal folder dialog";
        return;
      }
      title = dialog->windowTitle();
      foldersOnly = dialog->fileMode() == QFileDialog::Directory;
      if (choice.isEmpty()) {
        dialog->reject();
      } else {
        // In Directory mode the dialog's current folder is the one an accept returns.
        dialog->setDirectory(choice);
        QMetaObject::invokeMethod(dialog, "accept");
      }
    });
  };

  answer(folder);
  auto chosen = qtbackend::ChooseFolderDialog(nullptr, "Please specify a directory");
  ASSERT_TRUE(chosen.has_value());
  // Compared as an absolute path, the form the dialog is expected to return.
  EXPECT_EQ(*chosen, QDir(folder).absolutePath().toStdString());
  EXPECT_EQ(title, "Please specify a directory");
  EXPECT_TRUE(foldersOnly);

  answer("");
  EXPECT_FALSE(qtbackend::ChooseFolderDialog(nullptr, "Please specify a directory").has_value());
}

}  // namespace
