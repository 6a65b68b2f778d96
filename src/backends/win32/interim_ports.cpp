// SPDX-License-Identifier: MIT
#include "backends/win32/interim_ports.h"

#include <windows.h>

#include "backends/win32/text.h"
#include "backends/win32/window_manager.h"

namespace win32backend {

namespace {

// The error text of every operation that is not available yet; enable and writeInstallRecord hand
// it back as a present value, unlike the empty optional that disable returns when there is nothing
// to undo.
constexpr const char* kNotAvailable = "This is not available in this version of the program";

}  // namespace

// Reads the whole file at path_, 4096 bytes at a time. A file that is missing or cannot be opened
// gives no value, while an existing empty file gives an empty string. Others may read the file
// meanwhile but not write it.
std::optional<std::string> InterimSettingsFile::loadFile() {
  HANDLE file = CreateFileW(ToWide(path_).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  DWORD got = 0;
  // The loop ends at the end of the file, when ReadFile succeeds with 0 bytes, or at the first
  // failed read; in that case the bytes read so far are returned.
  while (ReadFile(file, buffer, sizeof(buffer), &got, nullptr) && got > 0)
    bytes.append(buffer, got);
  CloseHandle(file);
  return bytes;
}

// CREATE_ALWAYS makes the file or empties an existing one, so the new bytes replace the old ones
// whole. True only when every byte was written and the handle closed without error.
bool InterimSettingsFile::storeFile(const std::string& bytes) {
  HANDLE file = CreateFileW(ToWide(path_).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok =
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
      written == bytes.size();
  return CloseHandle(file) && ok;
}

// The flags go to MessageBoxW unchanged, and its result, the button chosen (0 on failure), is
// returned as it is.
int InterimDialogs::messageBox(platform::WindowHandle owner, const std::string& text,
                               const std::string& caption, unsigned flags) {
  return MessageBoxW(ToHwnd(owner), ToWide(text).c_str(), ToWide(caption).c_str(), flags);
}

std::optional<std::string> InterimDialogs::openFile(platform::WindowHandle, const std::string&,
                                                    const std::string&, const std::string&) {
  return std::nullopt;
}

std::optional<std::string> InterimAutostart::enable(const std::string&) {
  return std::string(kNotAvailable);
}

// Only asks whether this process has the module loaded already; it never loads it.
bool InterimPrograms::moduleLoaded(const std::string& name) {
  return GetModuleHandleW(ToWide(name).c_str()) != nullptr;
}

std::uint32_t InterimDialUp::rasEnumEntries(std::size_t, std::vector<std::string>& names) {
  // The list is emptied, so a caller that reads it despite the error finds no entries.
  names.clear();
  return platform::kErrorServiceUnavailable;
}

std::uint32_t InterimDialUp::rasGetEntryDialParams(platform::RasDialParams&, bool&) {
  return platform::kErrorServiceUnavailable;
}

std::uint32_t InterimDialUp::rasDial(const platform::RasDialParams&, platform::RasDialFunc,
                                     platform::RasConnHandle& connection) {
  // No connection is made, so the caller is given a zero handle.
  connection = 0;
  return platform::kErrorServiceUnavailable;
}

std::uint32_t InterimDialUp::rasHangUp(platform::RasConnHandle) {
  // No connection is ever made here, so any handle passed in is an invalid one.
  return platform::kErrorInvalidHandle;
}

// The file part of the target, with its last extension swapped for ".lnk": "C:\Tools\app.exe"
// gives "app.lnk", "a.b.c" gives "a.b.lnk", "run" gives "run.lnk". A dot in a directory name is
// never reached, since only the text after the last slash is searched.
std::string InterimShell::shortcutFileName(const std::string& target) {
  const std::size_t slash = target.find_last_of("\\/");
  std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
  return name + ".lnk";
}

std::optional<std::string> InterimShell::readInstallRecord(platform::InstallRecord& record) {
  // No installation is ever recorded here, so there is none to read.
  record = {};
  return std::nullopt;
}

std::optional<std::string> InterimShell::writeInstallRecord(const platform::InstallRecord&) {
  return std::string(kNotAvailable);
}

}  // namespace win32backend
