// SPDX-License-Identifier: MIT
// The program entry on the Linux desktop.
#include <unistd.h>

#include <QApplication>
#include <climits>

#include "app/program.h"
#include "app/role.h"
#include "backends/qt/display_path.h"
#include "backends/qt/posix_standard_output.h"
#include "backends/qt/qt_platform.h"
#include "backends/qt/toolkit_options.h"

namespace {

std::string ExecutablePath() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace

int main(int argc, char** argv) {
  // The help, the version and a wrong command line answer before Qt starts: they need no
  // display, and a terminal without one still gets them.
  if (app::IsMainRole(ExecutablePath(), "/", "")) {
    qtbackend::PosixStandardOutput out;
    if (const auto status = app::AnswerAtOnce(qtbackend::WithoutToolkitOptions(argc, argv), out)) {
      return *status;
    }
  }
  qtbackend::DisplayEnvironment display(argc, argv);
  QApplication application(argc, argv);
  display.forget();
  qtbackend::QtPlatform platform;
  return app::RunProgram(platform.ports(), platform.peers());
}
