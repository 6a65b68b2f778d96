// SPDX-License-Identifier: MIT
#include "backends/win32/autostart.h"

#include "backends/win32/registry.h"

namespace win32backend {

std::optional<std::string> Win32Autostart::enable(const std::string& executablePath) {
  return setRunValue(executablePath);
}

std::optional<std::string> Win32Autostart::disable() {
  return setRunValue("");
}

std::optional<std::string> Win32Autostart::setRunValue(const std::string& data) {
  // The value size() means that no place has taken the value yet. The loop stops at the first
  // place that succeeds. Example: the machine key fails and the user key succeeds, so written is
  // 1.
  std::size_t written = places_.size();
  for (std::size_t i = 0; i < places_.size() && written == places_.size(); ++i) {
    if (WriteRegistryString(places_[i].root, places_[i].path, kRunValueName, data)) written = i;
  }
  // Every place failed.
  if (written == places_.size()) {
    return std::string("Failed to set data for '") + kRunValueName + "'";
  }
  // Only a value that is there is emptied; no key is made for it.
  for (std::size_t i = 0; i < places_.size(); ++i) {
    // The place just written keeps its new data.
    if (i == written) continue;
    const auto other = ReadRegistryString(places_[i].root, places_[i].path, kRunValueName);
    if (other && !other->empty()) {
      WriteRegistryString(places_[i].root, places_[i].path, kRunValueName, "", false);
    }
  }
  return std::nullopt;
}

}  // namespace win32backend
