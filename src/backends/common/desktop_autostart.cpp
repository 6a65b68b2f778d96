// SPDX-License-Identifier: MIT
#include "backends/common/desktop_autostart.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "backends/common/atomic_file.h"

namespace backends {

namespace {

constexpr const char* kEntryName = "horalix.desktop";

// Characters that need a backslash inside a quoted argument of Exec.
bool EscapedInQuotes(char c) {
  return c == '"' || c == '`' || c == '$' || c == '\\';
}

// A value of the string type: backslashes and control characters as escape sequences.
std::string StringValue(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// One argument of Exec as its rules quote it: in double quotes, with a backslash before the
// characters that need one there, and a percent sign doubled so that it starts no field code.
std::string QuotedArgument(const std::string& argument) {
  std::string quoted = "\"";
  for (char c : argument) {
    if (EscapedInQuotes(c)) quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

std::string AutostartFolder(const std::string& xdgConfigHome, const std::string& home) {
  const std::string config =
      !xdgConfigHome.empty() && xdgConfigHome.front() == '/' ? xdgConfigHome : home + "/.config";
  return config + "/autostart";
}

std::string AutostartFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  std::string homeDir = home ? home : "";
  if (homeDir.empty()) {
    if (const passwd* user = getpwuid(getuid())) homeDir = user->pw_dir;
  }
  return AutostartFolder(xdg ? xdg : "", homeDir);
}

std::string DesktopExecValue(const std::string& executablePath) {
  // GLib looks for the program named first in Exec before it turns "%%" back into "%", and
  // refuses an entry whose program it cannot find; so a path with a percent sign cannot come
  // first. /bin/sh runs it instead, handed over as $0, with any arguments after it.
  const std::string exec = executablePath.find('%') == std::string::npos
                               ? QuotedArgument(executablePath)
                               : "/bin/sh -c " + QuotedArgument("exec \"$0\" \"$@\"") + " " +
                                     QuotedArgument(executablePath);
  return StringValue(exec);
}

std::string DesktopAutostart::entryPath() const {
  return folder_ + "/" + kEntryName;
}

std::optional<std::string> DesktopAutostart::enable(const std::string& executablePath) {
  const std::string entry =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=Horalix\n"
      "Comment=Sets the waiting alarm again\n"
      "Exec=" +
      DesktopExecValue(executablePath) +
      "\n"
      "Terminal=false\n"
      "X-GNOME-Autostart-enabled=true\n";
  if (ReplaceFileAtomically(entryPath(), entry)) return std::nullopt;
  return "Unable to write to " + entryPath();
}

std::optional<std::string> DesktopAutostart::disable() {
  // An entry that cannot be there (no folder, or a file in its place) needs no removing.
  if (std::remove(entryPath().c_str()) == 0 || errno == ENOENT || errno == ENOTDIR) {
    return std::nullopt;
  }
  return "Unable to remove " + entryPath();
}

}  // namespace backends
