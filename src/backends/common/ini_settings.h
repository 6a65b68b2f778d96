// SPDX-License-Identifier: MIT
// The settings-file port on an INI file, whatever holds the file's bytes.
#pragma once

#include <optional>
#include <string>

#include "backends/common/ini_document.h"
#include "platform/settings_file.h"

namespace backends {

// Reads see the file as it is now; writes gather in an edit of the file as it was at the
// first write, and save() stores that edit whole. The file is parsed once and again only when
// its version changes, so that the start's many reads of a large file read it once.
class IniSettings : public platform::SettingsFile {
 public:
  std::string readString(const std::string& section, const std::string& key,
                         const std::string& fallback) override;
  int readInteger(const std::string& section, const std::string& key, int fallback) override;
  void writeString(const std::string& section, const std::string& key,
                   const std::string& value) override;
  bool save() override;

 protected:
  // The file's bytes; nothing when there is no file.
  virtual std::optional<std::string> loadFile() = 0;
  // Replaces the file by these bytes; false when it cannot.
  virtual bool storeFile(const std::string& bytes) = 0;
  // A text that differs whenever the file's bytes may have changed (a missing file has one
  // too); nothing where it cannot be told, and then every read loads the file again.
  virtual std::optional<std::string> fileVersion() { return std::nullopt; }

 private:
  const IniDocument& current();

  std::optional<IniDocument> pending_;
  // The file as last loaded, and its version then.
  std::optional<IniDocument> loaded_;
  std::optional<std::string> loadedVersion_;
};

}  // namespace backends
