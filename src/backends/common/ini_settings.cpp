// SPDX-License-Identifier: MIT
#include "backends/common/ini_settings.h"

namespace backends {

const IniDocument& IniSettings::current() {
  if (pending_) return *pending_;
  // The version is taken before the bytes: a change while they are read then shows at the
  // next read as a version that differs.
  std::optional<std::string> version = fileVersion();
  if (loaded_ && version && version == loadedVersion_) return *loaded_;
  const auto bytes = loadFile();
  loaded_ = bytes ? IniDocument(*bytes) : IniDocument();
  loadedVersion_ = std::move(version);
  return *loaded_;
}

std::string IniSettings::readString(const std::string& section, const std::string& key,
                                    const std::string& fallback) {
  return current().get(section, key).value_or(fallback);
}

int IniSettings::readInteger(const std::string& section, const std::string& key, int fallback) {
  return current().getInteger(section, key).value_or(fallback);
}

void IniSettings::writeString(const std::string& section, const std::string& key,
                              const std::string& value) {
  if (!pending_) pending_ = current();
  pending_->set(section, key, value);
}

bool IniSettings::save() {
  if (!storeFile(current().bytes())) return false;
  pending_.reset();
  // The saved file may be another one than the file read, and its version is known only now.
  loaded_.reset();
  return true;
}

}  // namespace backends
