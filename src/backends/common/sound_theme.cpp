// SPDX-License-Identifier: MIT
#include "backends/common/sound_theme.h"

#include <sys/stat.h>

#include <cstdlib>
#include <vector>

namespace backends {

namespace {

// An unset variable and one set to an empty value both come back empty, so callers treat them
// alike.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The data folders in the order they are searched; relative entries are invalid and skipped.
std::vector<std::string> DataFolders() {
  std::vector<std::string> folders;
  std::string home = Env("XDG_DATA_HOME");
  // A relative or unset $XDG_DATA_HOME falls back to $HOME/.local/share; with no $HOME either, no
  // user folder is searched.
  if (home.empty() || home[0] != '/') {
    const std::string user = Env("HOME");
    home = user.empty() ? "" : user + "/.local/share";
  }
  if (!home.empty()) folders.push_back(home);
  std::string dirs = Env("XDG_DATA_DIRS");
  if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
  std::size_t start = 0;
  // With a trailing colon, the last piece is empty and skipped: "/a::/b:" gives /a and /b. The
  // last piece's npos end makes substr take the rest.
  while (start <= dirs.size()) {
    const std::size_t end = dirs.find(':', start);
    const std::string folder = dirs.substr(start, end - start);
    if (!folder.empty() && folder[0] == '/') folders.push_back(folder);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return folders;
}

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  // stat follows symbolic links, so a link to a regular file counts; directories and missing paths
  // do not.
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::string ThemeSoundFile(const std::string& name) {
  for (const std::string& folder : DataFolders()) {
    // A folder earlier in the search wins over a better suffix in a later one.
    for (const char* suffix : {".oga", ".ogg", ".wav"}) {
      const std::string path = folder + "/sounds/freedesktop/stereo/" + name + suffix;
      if (IsRegularFile(path)) return path;
    }
  }
  return {};
}

}  // namespace backends
