// SPDX-License-Identifier: MIT
// The program entry on the Linux desktop.
#include <QApplication>

#include "app/program.h"
#include "backends/qt/display_path.h"
#include "backends/qt/qt_platform.h"
#include "backends/qt/start_warm_up.h"

int main(int argc, char** argv) {
  qtbackend::DisplayEnvironment display(argc, argv);
  qtbackend::FontsWarmUp fonts;
  QApplication application(argc, argv);
  fonts.finish();
  display.forget();
  const qtbackend::SessionBusWarmUp bus;
  qtbackend::QtPlatform platform;
  return app::RunProgram(platform.ports(), platform.peers());
}
