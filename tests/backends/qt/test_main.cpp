// SPDX-License-Identifier: MIT
// The Qt backend's tests need one QApplication for the whole run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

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
  // Test discovery runs the binary without the test's environment; no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  defaultHandler = qInstallMessageHandler(QuietOffscreenNotices);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
