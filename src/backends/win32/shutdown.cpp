// SPDX-License-Identifier: MIT
#include "backends/win32/shutdown.h"

#include <windows.h>

#include "backends/win32/text.h"

namespace win32backend {

bool Win32Shutdown::exitWindowsEx(unsigned flags, std::uint32_t reason) {
  return ExitWindowsEx(flags, reason);
}

// The caller's four fields are overwritten only on success; the service-pack text and other fields
// of the system record are not passed on.
bool Win32Shutdown::getVersionEx(platform::OsVersionInfo& info) {
  OSVERSIONINFOA version = {};
  // The caller's size says which record it means; the one record here is the classic one.
  if (info.dwOSVersionInfoSize != sizeof(OSVERSIONINFOA)) {
    // The caller learns the reason through GetLastError, as it would from a failing system call.
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return false;
  }
  // GetVersionExA reads this size before filling the record, so it must be set first.
  version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  if (!GetVersionExA(&version)) return false;
#pragma GCC diagnostic pop
  info.dwMajorVersion = version.dwMajorVersion;
  info.dwMinorVersion = version.dwMinorVersion;
  info.dwBuildNumber = version.dwBuildNumber;
  info.dwPlatformId = version.dwPlatformId;
  return true;
}

platform::ProcessHandle Win32Shutdown::getCurrentProcess() {
  // The handle returned is a pseudo-handle for the calling process, so it needs no closing.
  return reinterpret_cast<platform::ProcessHandle>(GetCurrentProcess());
}

bool Win32Shutdown::openProcessToken(platform::ProcessHandle process, std::uint32_t desiredAccess,
                                     platform::TokenHandle& token) {
  HANDLE handle = nullptr;
  // The token handle is handed to the caller even when the call fails, in which case it stays
  // null; a handle that was opened belongs to the caller.
  const bool opened = OpenProcessToken(reinterpret_cast<HANDLE>(process), desiredAccess, &handle);
  token = reinterpret_cast<platform::TokenHandle>(handle);
  return opened;
}

bool Win32Shutdown::lookupPrivilegeValue(const std::string& name, platform::Luid& luid) {
  LUID value = {};
  const auto ansi = ToAnsi(name);
  // A name with a character outside the ANSI code page fails here without a system call, so
  // GetLastError keeps whatever an earlier call left.
  if (!ansi || !LookupPrivilegeValueA(nullptr, ansi->c_str(), &value)) return false;
  luid.LowPart = value.LowPart;
  luid.HighPart = value.HighPart;
  return true;
}

bool Win32Shutdown::adjustTokenPrivileges(platform::TokenHandle token, bool disableAllPrivileges,
                                          const platform::TokenPrivileges& newState,
                                          std::uint32_t& returnLength) {
  // TOKEN_PRIVILEGES has room for one entry, so only the first privilege of newState is copied.
  TOKEN_PRIVILEGES privileges = {};
  privileges.PrivilegeCount = newState.PrivilegeCount;
  privileges.Privileges[0].Luid.LowPart = newState.PrivilegeLuid.LowPart;
  privileges.Privileges[0].Luid.HighPart = newState.PrivilegeLuid.HighPart;
  privileges.Privileges[0].Attributes = newState.Attributes;
  DWORD length = 0;
  // The earlier state is not asked for, so the length usually stays 0; success does not mean every
  // privilege was granted, since that is reported through GetLastError as ERROR_NOT_ALL_ASSIGNED.
  const bool adjusted = AdjustTokenPrivileges(reinterpret_cast<HANDLE>(token), disableAllPrivileges,
                                              &privileges, 0, nullptr, &length);
  returnLength = length;
  return adjusted;
}

Win32StandardOutput::~Win32StandardOutput() {
  // Only the handle is closed here; detaching from the console happens in commandLineAnswered.
  if (console_) CloseHandle(console_);
}

void Win32StandardOutput::commandLineAnswered() {
  const std::lock_guard lock(writing_);
  answering_ = false;
  if (!console_) return;
  CloseHandle(console_);
  console_ = nullptr;
  FreeConsole();
}

HANDLE Win32StandardOutput::StarterConsole() {
  // The console is tried only once, so a failed attach is not retried for later lines.
  if (consoleTried_) return console_;
  consoleTried_ = true;
  // This fails when the starter has no console or this process already has one.
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return nullptr;
  console_ = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  // CreateFileW reports failure as INVALID_HANDLE_VALUE rather than null, so it is turned into
  // null for the checks on console_.
  if (console_ == INVALID_HANDLE_VALUE) {
    console_ = nullptr;
    FreeConsole();
  }
  return console_;
}

bool Win32StandardOutput::WriteLine(DWORD which, const std::string& text) {
  const std::lock_guard lock(writing_);
  HANDLE output = GetStdHandle(which);
  if (output == nullptr || output == INVALID_HANDLE_VALUE) {
    output = answering_ ? StarterConsole() : nullptr;
    if (!output) return false;
  }
  DWORD written = 0;
  DWORD mode = 0;
  // GetConsoleMode succeeds only on a console handle, which separates a console from a file or
  // pipe.
  if (GetConsoleMode(output, &mode)) {
    // A console shows UTF-16 whatever its code page.
    const std::wstring line = ToWide(text) + L"\r\n";
    return WriteConsoleW(output, line.data(), static_cast<DWORD>(line.size()), &written, nullptr) &&
           written == line.size();
  }
  // When the ANSI code page cannot hold the text, its UTF-8 bytes are written unchanged.
  const std::string line = ToAnsi(text).value_or(text) + "\r\n";
  return WriteFile(output, line.data(), static_cast<DWORD>(line.size()), &written, nullptr) &&
         written == line.size();
}

}  // namespace win32backend
