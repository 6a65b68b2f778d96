// SPDX-License-Identifier: MIT
// The Qt backend's tests need one QApplication for the whole run, and a home of their own: a
// closed main window registers or removes the autostart entry and writes the user's folders,
// which must never be the real user's.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QString>
#include <filesystem>
#include <string>

namespace {
QtMessageHandler defaultHandler = nullptr;

// The offscreen platform says, for every window, which window-manager hints it cannot show.
void QuietOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && text.startsWith("This plugin does not support")) return;
  if (defaultHandler) defaultHandler(type, context, text);
}
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::string home = (std::filesystem::temp_directory_path() / "horalix-qt-tests.XXXXXX").string();
  if (!mkdtemp(home.data())) return 1;
  for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
    const std::string folder = std::string(name) == "HOME" ? home : home + "/" + name;
    std::filesystem::create_directories(folder);
    setenv(name, folder.c_str(), 1);
  }
  // Test discovery runs the binary without the test's environment; no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  defaultHandler = qInstallMessageHandler(QuietOffscreenNotices);
  int result = 0;
  {
    QApplication application(argc, argv);
    result = RUN_ALL_TESTS();
  }
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  return result;
}
