// SPDX-License-Identifier: MIT
// String and multi-string values of the registry, in UTF-8.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace win32backend {

// Writes a REG_SZ value, through RegSetValueExA when the ANSI code page holds the text, else
// RegSetValueExW. With createKey the key and its missing parents are made first; without, a
// missing key fails the write. False when the value was not written.
bool WriteRegistryString(HKEY root, const std::string& path, const std::string& name,
                         const std::string& data, bool createKey = true);
// The string value; nothing when the key or the value is missing or is no string.
std::optional<std::string> ReadRegistryString(HKEY root, const std::string& path,
                                              const std::string& name);

// Writes a REG_MULTI_SZ value (through RegSetValueExW) into an existing or a new key. Empty
// strings cannot be in such a value and are left out. False when the value was not written.
bool WriteRegistryStrings(HKEY root, const std::string& path, const std::string& name,
                          const std::vector<std::string>& data);
// The strings of a REG_MULTI_SZ value; nothing when the key or the value is missing or is of
// another type.
std::optional<std::vector<std::string>> ReadRegistryStrings(HKEY root, const std::string& path,
                                                            const std::string& name);

}  // namespace win32backend
