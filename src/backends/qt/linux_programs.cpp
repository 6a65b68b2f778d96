// SPDX-License-Identifier: MIT
#include "backends/qt/linux_programs.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "backends/common/command_line.h"
#include "backends/common/detached_start.h"

namespace qtbackend {

void LinuxPrograms::startProgram(const std::string& commandLine) {
  const auto words = backends::SplitCommandLine(commandLine);
  // A command line that does not split starts nothing, and the caller is not told.
  if (words) backends::StartDetached(*words, true);
}

void LinuxPrograms::openUrl(const std::string& url) {
  // Strict mode leaves a malformed URL invalid rather than patching it up; whether the open
  // succeeded is ignored.
  QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

}  // namespace qtbackend
