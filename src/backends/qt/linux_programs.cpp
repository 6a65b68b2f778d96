// SPDX-License-Identifier: MIT
#include "backends/qt/linux_programs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <cerrno>
#include <vector>

#include "backends/common/command_line.h"

namespace qtbackend {

void LinuxPrograms::startProgram(const std::string& commandLine) {
  const auto words = backends::SplitCommandLine(commandLine);
  if (!words || words->empty()) return;
  // Everything the child needs is made before the fork: after it, a child of a threaded
  // program may only make async-signal-safe calls.
  std::vector<char*> argv;
  for (const std::string& w : *words) argv.push_back(const_cast<char*>(w.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) return;
  if (child == 0) {
    // The child starts the program in a session of its own and ends at once, so the program
    // is nobody's child here and outlives us.
    setsid();
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      execvp(argv[0], argv.data());
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

void LinuxPrograms::openUrl(const std::string& url) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

}  // namespace qtbackend
