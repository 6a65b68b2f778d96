// SPDX-License-Identifier: MIT
// Shutting Windows down with the shutdown privilege, and the process's standard output.
#pragma once

#include <windows.h>

#include <mutex>

#include "platform/shutdown.h"

namespace win32backend {

// Each call is the system call of its name: GetVersionExA, GetCurrentProcess,
// OpenProcessToken, LookupPrivilegeValueA, AdjustTokenPrivileges and ExitWindowsEx.
class Win32Shutdown final : public platform::Shutdown {
 public:
  Win32Shutdown() = default;

  bool exitWindowsEx(unsigned flags, std::uint32_t reason) override;
  bool getVersionEx(platform::OsVersionInfo& info) override;
  platform::ProcessHandle getCurrentProcess() override;
  bool openProcessToken(platform::ProcessHandle process, std::uint32_t desiredAccess,
                        platform::TokenHandle& token) override;
  bool lookupPrivilegeValue(const std::string& name, platform::Luid& luid) override;
  bool adjustTokenPrivileges(platform::TokenHandle token, bool disableAllPrivileges,
                             const platform::TokenPrivileges& newState,
                             std::uint32_t& returnLength) override;
};

// Lines go to the handle that GetStdHandle gives at the time of the call (STD_OUTPUT_HANDLE or
// STD_ERROR_HANDLE), in the ANSI code page (UTF-8 where that cannot hold the text) with CRLF;
// a program linked for the windows subsystem has none unless its starter handed it some (a
// redirection), and then nothing is written.
class Win32StandardOutput final : public platform::StandardOutput {
 public:
  Win32StandardOutput() = default;
  bool writeLine(const std::string& text) override { return WriteLine(STD_OUTPUT_HANDLE, text); }
  bool writeErrorLine(const std::string& text) override {
    return WriteLine(STD_ERROR_HANDLE, text);
  }

 private:
  bool WriteLine(DWORD which, const std::string& text);

  std::mutex writing_;
};

}  // namespace win32backend
