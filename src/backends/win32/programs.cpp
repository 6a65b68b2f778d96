// SPDX-License-Identifier: MIT
#include "backends/win32/programs.h"

#include <windows.h>
// After windows.h, on which they build.
#include <shellapi.h>

#include "backends/win32/com_thread.h"
#include "backends/win32/text.h"

namespace win32backend {

// A line that ToAnsi can convert goes to WinExec. Otherwise it falls through to CreateProcessW
// with the wide line.
void Win32Programs::startProgram(const std::string& commandLine) {
  if (const auto ansi = ToAnsi(commandLine)) {
    WinExec(ansi->c_str(), SW_SHOWNORMAL);
    return;
  }
  std::wstring line = ToWide(commandLine);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process = {};
  // CreateProcessW may write into its command-line buffer, so it gets the writable copy. Both
  // handles are closed at once because the program is not waited on. A failure is ignored.
  if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                     &process)) {
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
}

bool Win32Programs::moduleLoaded(const std::string& name) {
  // GetModuleHandle only looks up modules already in this process and loads nothing, so true means
  // the module is loaded now.
  if (const auto ansi = ToAnsi(name)) return GetModuleHandleA(ansi->c_str()) != nullptr;
  return GetModuleHandleW(ToWide(name).c_str()) != nullptr;
}

void Win32Programs::openUrl(const std::string& url) {
  // The shell may hand the address to a handler that needs COM.
  EnsureComOnThisThread();
  // The result of ShellExecute is not checked; the wide form is used only when ToAnsi cannot
  // convert the address.
  if (const auto ansi = ToAnsi(url)) {
    ShellExecuteA(nullptr, "open", ansi->c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  } else {
    ShellExecuteW(nullptr, L"open", ToWide(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  }
}

}  // namespace win32backend
