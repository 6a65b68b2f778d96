// SPDX-License-Identifier: MIT
// The settings file through the system's profile-string functions, saved in one step.
#pragma once

#include <string>
#include <vector>

#include "platform/settings_file.h"

namespace win32backend {

constexpr const char* kSettingsFileName = "divivar.ini";

// Where the settings file is read from and saved to.
struct SettingsLocation {
  std::string readPath;
  std::string savePath;
};

// The file beside the executable while that folder may be written, else the one in the
// user's roaming application data ("%APPDATA%\Horalix"). A file that exists is read wherever
// it is; the saves go where they can succeed.
SettingsLocation LocateSettingsFile(const std::string& executableDir, bool executableDirWritable,
                                    const std::string& appDataDir);
// The same with this process's user and the folder's real permissions.
SettingsLocation LocateSettingsFile(const std::string& executableDir);

// Each key is read from the file with GetPrivateProfileStringA, in full whatever its length.
// Writes gather in memory; save() replays them with WritePrivateProfileStringA on a copy of
// the file beside it and then moves the copy over the file, so a failed or interrupted save
// leaves the old file whole. The file stays in the ANSI code page until a text that the code
// page cannot hold is written; the copy is then turned into UTF-16 (with its byte-order mark),
// which the profile functions keep, and the wide forms write it.
class Win32SettingsFile final : public platform::SettingsFile {
 public:
  explicit Win32SettingsFile(const std::string& executableDir)
      : Win32SettingsFile(LocateSettingsFile(executableDir)) {}
  explicit Win32SettingsFile(SettingsLocation location) : location_(std::move(location)) {}

  std::string fileName() override { return location_.savePath; }
  std::string readString(const std::string& section, const std::string& key,
                         const std::string& fallback) override;
  int readInteger(const std::string& section, const std::string& key, int fallback) override;
  void writeString(const std::string& section, const std::string& key,
                   const std::string& value) override;
  bool save() override;

 private:
  struct Write {
    std::string section, key, value;
  };
  const std::string& currentPath() const {
    return saved_ ? location_.savePath : location_.readPath;
  }
  bool replay(const std::string& path) const;

  SettingsLocation location_;
  std::vector<Write> pending_;
  bool saved_ = false;
};

}  // namespace win32backend
