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
// STD_ERROR_HANDLE), with CRLF: to a file or a pipe in the ANSI code page (UTF-8 where that
// cannot hold the text), to a console in UTF-16. A program linked for the windows subsystem has
// no handles unless its starter handed it some (a redirection). Without them, the answers to the
// command line go to the console of the process that started this one (cmd.exe, where the
// command was typed), attached at the first such line; once the command line is answered no
// console is attached any more, since closing that console would end the program with it, and
// then lines without a handle are not written.
class Win32StandardOutput final : public platform::StandardOutput {
 public:
  Win32StandardOutput() = default;
  ~Win32StandardOutput() override;
  Win32StandardOutput(const Win32StandardOutput&) = delete;
  Win32StandardOutput& operator=(const Win32StandardOutput&) = delete;
  bool writeLine(const std::string& text) override { return WriteLine(STD_OUTPUT_HANDLE, text); }
  bool writeErrorLine(const std::string& text) override {
    return WriteLine(STD_ERROR_HANDLE, text);
  }
  void commandLineAnswered() override;

 private:
  bool WriteLine(DWORD which, const std::string& text);
  // The starter's console, attached at the first call; null when there is none.
  HANDLE StarterConsole();

  std::mutex writing_;
  bool answering_ = true;
  bool consoleTried_ = false;
  HANDLE console_ = nullptr;
};

}  // namespace win32backend
