// SPDX-License-Identifier: MIT
#include "backends/common/ini_settings.h"

namespace backends {

IniDocument IniSettings::current() {
  if (pending_) return *pending_;
  const auto bytes = loadFile();
  return bytes ? IniDocument(*bytes) : IniDocument();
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
  const std::string bytes = current().bytes();
  if (!storeFile(bytes)) return false;
  pending_.reset();
  return true;
}

}  // namespace backends
