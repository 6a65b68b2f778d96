// SPDX-License-Identifier: MIT
// The settings file on a POSIX file system: where it lives, and saves that a crash cannot tear.
#pragma once

#include <optional>
#include <string>

#include "backends/common/ini_settings.h"

namespace backends {

constexpr const char* kSettingsFileName = "divivar.ini";

// Where the settings file is read from and saved to.
struct SettingsLocation {
  std::string readPath;
  std::string savePath;
};

// The file beside the executable while that folder may be written, else the one in the
// user's configuration folder ($XDG_CONFIG_HOME, or ~/.config, then "Horalix"). A file that
// exists is read wherever it is; the saves go where they can succeed.
SettingsLocation LocateSettingsFile(const std::string& executableDir, bool executableDirWritable,
                                    const std::string& xdgConfigHome, const std::string& home);
// The same with the environment of this process.
SettingsLocation LocateSettingsFile(const std::string& executableDir);

class FileSettings : public IniSettings {
 public:
  explicit FileSettings(SettingsLocation location) : location_(std::move(location)) {}
  std::string fileName() override { return location_.savePath; }

 protected:
  std::optional<std::string> loadFile() override;
  // Writes the bytes to a temporary file in the target's folder (an unnamed one where the file
  // system has them), flushes it to the disk and renames it over the target, so that a crash
  // at any moment leaves either the old or the new file whole. A symbolic link stays a link to
  // the file that is replaced; a file we may not write is not replaced.
  bool storeFile(const std::string& bytes) override;
  // The file's device, inode, size and modification time to the nanosecond: a save by rename
  // makes a new inode, an editor's write in place a new time or size.
  std::optional<std::string> fileVersion() override;

 private:
  const std::string& currentPath() const {
    return saved_ ? location_.savePath : location_.readPath;
  }

  SettingsLocation location_;
  bool saved_ = false;
};

}  // namespace backends
