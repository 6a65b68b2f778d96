// SPDX-License-Identifier: MIT
// The program entry on the Linux desktop.
#include <QApplication>

#include "app/program.h"
#include "backends/qt/qt_platform.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  qtbackend::QtPlatform platform;
  return app::RunProgram(platform.ports(), platform.peers());
}
