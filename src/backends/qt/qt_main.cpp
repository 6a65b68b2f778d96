// SPDX-License-Identifier: MIT
// The program entry on the Linux desktop.
#include <QApplication>

#include "app/program.h"
#include "backends/qt/display_path.h"
#include "backends/qt/qt_platform.h"

int main(int argc, char** argv) {
  qtbackend::DisplayEnvironment display(argc, argv);
  QApplication application(argc, argv);
  display.forget();
  qtbackend::QtPlatform platform;
  return app::RunProgram(platform.ports(), platform.peers());
}
