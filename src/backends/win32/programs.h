// SPDX-License-Identifier: MIT
// Starting other programs with WinExec, and the modules of this process.
#pragma once

#include "platform/programs.h"

namespace win32backend {

// The command line goes to WinExec, which splits it as the system does (a quoted program
// name may hold blanks); a line the ANSI code page cannot hold goes to CreateProcessW.
class Win32Programs final : public platform::Programs {
 public:
  Win32Programs() = default;
  void startProgram(const std::string& commandLine) override;
  // GetModuleHandleA, or the wide form for a name the ANSI code page cannot hold.
  bool moduleLoaded(const std::string& name) override;
  // ShellExecuteA with the "open" verb; COM is initialised on the calling thread first.
  void openUrl(const std::string& url) override;
};

}  // namespace win32backend
