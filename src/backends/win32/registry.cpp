// SPDX-License-Identifier: MIT
#include "backends/win32/registry.h"

#include "backends/win32/text.h"

namespace win32backend {

namespace {

// Open or create a key, for the access asked; nullptr when that is refused.
HKEY OpenKey(HKEY root, const std::string& path, REGSAM access, bool create) {
  // With create, RegCreateKeyExW also makes missing parent keys; without it, a missing key fails.
  // Every status other than success becomes nullptr, so callers learn nothing of the reason.
  HKEY key = nullptr;
  const std::wstring widePath = ToWide(path);
  const LSTATUS status =
      create ? RegCreateKeyExW(root, widePath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                               nullptr, &key, nullptr)
             : RegOpenKeyExW(root, widePath.c_str(), 0, access, &key);
  return status == ERROR_SUCCESS ? key : nullptr;
}

}  // namespace

bool WriteRegistryString(HKEY root, const std::string& path, const std::string& name,
                         const std::string& data, bool createKey) {
  HKEY key = OpenKey(root, path, KEY_SET_VALUE, createKey);
  if (!key) return false;
  LSTATUS status;
  // The A form needs both name and data to fit the ANSI code page; if either does not, both go
  // through the wide form.
  const auto ansiName = ToAnsi(name);
  const auto ansiData = ToAnsi(data);
  if (ansiName && ansiData) {
    // The + 1 counts the terminator that REG_SZ data includes: "ab" is written as 3 bytes here and
    // as (2 + 1) * 2 = 6 bytes in the wide branch.
    status = RegSetValueExA(key, ansiName->c_str(), 0, REG_SZ,
                            reinterpret_cast<const BYTE*>(ansiData->c_str()),
                            static_cast<DWORD>(ansiData->size() + 1));
  } else {
    const std::wstring wideData = ToWide(data);
    status = RegSetValueExW(key, ToWide(name).c_str(), 0, REG_SZ,
                            reinterpret_cast<const BYTE*>(wideData.c_str()),
                            static_cast<DWORD>((wideData.size() + 1) * sizeof(wchar_t)));
  }
  // The key is closed on both paths before the status is judged.
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

std::optional<std::string> ReadRegistryString(HKEY root, const std::string& path,
                                              const std::string& name) {
  HKEY key = OpenKey(root, path, KEY_QUERY_VALUE, false);
  if (!key) return std::nullopt;
  // Read wide, so that a value holds every character whatever the ANSI code page.
  const std::wstring wideName = ToWide(name);
  DWORD type = 0, size = 0;
  std::optional<std::string> result;
  // The first query passes no buffer and learns only the type and the size in bytes; a value of
  // any other type leaves result empty.
  if (RegQueryValueExW(key, wideName.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ)) {
    // One zeroed wide character beyond the reported size, so a value stored without its terminator
    // still ends in one: 10 bytes give 5 + 1 = 6 characters.
    std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    if (RegQueryValueExW(key, wideName.c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(data.data()), &size) == ERROR_SUCCESS) {
      // size now holds the bytes actually returned; trailing terminators are then dropped, so "ab"
      // with its terminator reads as "ab".
      data.resize(size / sizeof(wchar_t));
      while (!data.empty() && data.back() == L'\0') data.pop_back();
      result = FromWide(data);
    }
  }
  RegCloseKey(key);
  return result;
}

bool WriteRegistryStrings(HKEY root, const std::string& path, const std::string& name,
                          const std::vector<std::string>& data) {
  HKEY key = OpenKey(root, path, KEY_SET_VALUE, true);
  if (!key) return false;
  // Each string ends with a terminator, and the list with one more.
  std::wstring list;
  for (const std::string& text : data) {
    // Skipping empty strings keeps an empty entry from ending the list early when it is read back.
    if (text.empty()) continue;
    list += ToWide(text);
    list += L'\0';
  }
  // With no strings at all, the value is this one terminator, 2 bytes long.
  list += L'\0';
  const LSTATUS status = RegSetValueExW(key, ToWide(name).c_str(), 0, REG_MULTI_SZ,
                                        reinterpret_cast<const BYTE*>(list.data()),
                                        static_cast<DWORD>(list.size() * sizeof(wchar_t)));
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

std::optional<std::vector<std::string>> ReadRegistryStrings(HKEY root, const std::string& path,
                                                            const std::string& name) {
  HKEY key = OpenKey(root, path, KEY_QUERY_VALUE, false);
  if (!key) return std::nullopt;
  const std::wstring wideName = ToWide(name);
  DWORD type = 0, size = 0;
  std::optional<std::vector<std::string>> result;
  if (RegQueryValueExW(key, wideName.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
      type == REG_MULTI_SZ) {
    // Room for the terminators that a value written without them lacks.
    std::wstring data(size / sizeof(wchar_t) + 2, L'\0');
    size = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    if (RegQueryValueExW(key, wideName.c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(data.data()), &size) == ERROR_SUCCESS) {
      // The second query sets size to the bytes it returned, which may be fewer than the buffer
      // holds.
      data.resize(size / sizeof(wchar_t));
      result.emplace();
      // The list ends at its first empty string.
      std::size_t start = 0;
      while (start < data.size()) {
        std::size_t end = data.find(L'\0', start);
        // A last string with no terminator runs to the end of the returned data.
        if (end == std::wstring::npos) end = data.size();
        // Two terminators in a row stop the walk, so "a\0b\0\0" gives {"a", "b"}, and a value that
        // is a single terminator gives an empty list.
        if (end == start) break;
        result->push_back(FromWide(std::wstring_view(data).substr(start, end - start)));
        start = end + 1;
      }
    }
  }
  RegCloseKey(key);
  return result;
}

}  // namespace win32backend
