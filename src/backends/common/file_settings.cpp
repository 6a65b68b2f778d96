// SPDX-License-Identifier: MIT
#include "backends/common/file_settings.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "backends/common/atomic_file.h"

namespace backends {

namespace {

namespace fs = std::filesystem;

// The start asks these with plain calls: the file system library's code would be paged in
// for them alone, a save being the first that needs it.
bool Exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool WritableDir(const std::string& dir) {
  return !dir.empty() && access(dir.c_str(), W_OK | X_OK) == 0;
}

std::string Join(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + '/' + name;
}

// Temporary files of saves that a crash or a power cut ended before their rename: the target's
// name, a dot and six characters. Only old ones go, so a save that another copy of the program
// is making right now keeps its file.
void RemoveAbandonedSaves(const fs::path& target) {
  constexpr auto kAbandonedAfter = std::chrono::minutes(10);
  const std::string prefix = target.filename().string() + ".";
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (const auto& entry : fs::directory_iterator(target.parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    if (!entry.is_regular_file(ec)) continue;
    const auto written = entry.last_write_time(ec);
    if (!ec && now - written > kAbandonedAfter) fs::remove(entry.path(), ec);
  }
}

}  // namespace

SettingsLocation LocateSettingsFile(const std::string& executableDir, bool executableDirWritable,
                                    const std::string& xdgConfigHome, const std::string& home) {
  // Only an absolute $XDG_CONFIG_HOME counts, as the base-directory rules say.
  const std::string configBase = !xdgConfigHome.empty() && xdgConfigHome.front() == '/'
                                     ? xdgConfigHome
                                     : Join(home, ".config");
  const std::string beside = Join(executableDir, kSettingsFileName);
  const std::string config = Join(Join(configBase, "Horalix"), kSettingsFileName);
  const bool besideWritable = executableDirWritable;
  std::string save;
  if (Exists(beside) && besideWritable) {
    save = beside;
  } else if (Exists(config)) {
    save = config;
  } else {
    save = besideWritable ? beside : config;
  }
  // A file beside an executable in a folder the user may not write still gives the settings
  // until the first save puts them in the configuration folder.
  const std::string read = Exists(save) || !Exists(beside) ? save : beside;
  return {read, save};
}

SettingsLocation LocateSettingsFile(const std::string& executableDir) {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  std::string homeDir = home ? home : "";
  if (homeDir.empty()) {
    if (const passwd* user = getpwuid(getuid())) homeDir = user->pw_dir;
  }
  return LocateSettingsFile(executableDir, WritableDir(executableDir), xdg ? xdg : "", homeDir);
}

std::optional<std::string> FileSettings::loadFile() {
  int error = 0;
  return ReadWholeFile(currentPath(), error);
}

bool FileSettings::storeFile(const std::string& bytes) {
  if (!ReplaceFileAtomically(location_.savePath, bytes)) return false;
  // The temporary files lie beside the file the links lead to.
  RemoveAbandonedSaves(fs::path(ResolveLinkChain(location_.savePath).value_or(location_.savePath)));
  saved_ = true;
  return true;
}

std::optional<std::string> FileSettings::fileVersion() {
  struct stat info {};
  if (stat(currentPath().c_str(), &info) != 0) return "missing " + currentPath();
  return currentPath() + " " + std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino) +
         " " + std::to_string(info.st_size) + " " + std::to_string(info.st_mtim.tv_sec) + "." +
         std::to_string(info.st_mtim.tv_nsec);
}

}  // namespace backends
