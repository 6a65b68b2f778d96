// SPDX-License-Identifier: MIT
// The program entry on the Linux desktop.
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <climits>
#include <thread>

#include "app/program.h"
#include "app/role.h"
#include "backends/common/file_settings.h"
#include "backends/qt/display_path.h"
#include "backends/qt/local_instances.h"
#include "backends/qt/posix_standard_output.h"
#include "backends/qt/qt_platform.h"
#include "backends/qt/toolkit_options.h"

namespace {

std::string ExecutablePath() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".")
                                    : path.substr(0, std::max<std::size_t>(slash, 1));
}

}  // namespace

int main(int argc, char** argv) {
  // The help, the version, a wrong command line and a command for the copy that runs already
  // are answered before Qt starts: they need no display, so a terminal without one (ssh, cron)
  // gets them too.
  const std::string executable = ExecutablePath();
  if (app::IsMainRole(executable, "/", "")) {
    qtbackend::PosixStandardOutput out;
    const std::vector<std::string> arguments = qtbackend::WithoutToolkitOptions(argc, argv);
    if (const auto status = app::AnswerAtOnce(arguments, out)) return *status;
    qtbackend::LocalInstances running;
    if (running.findRunning(backends::LocateSettingsFile(FolderOf(executable)).savePath)) {
      return app::HandOverCommand(arguments, running, out, [](std::uint32_t ms) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
      });
    }
  }
  qtbackend::DisplayEnvironment display(argc, argv);
  QApplication application(argc, argv);
  display.forget();
  qtbackend::QtPlatform platform;
  return app::RunProgram(platform.ports(), platform.peers());
}
