// SPDX-License-Identifier: MIT
// The program entry on Windows.
#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <objbase.h>
#include <ole2.h>

#include "app/program.h"
#include "backends/win32/win32_platform.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof(controls);
  controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES | ICC_PROGRESS_CLASS | ICC_BAR_CLASSES |
                   ICC_TAB_CLASSES | ICC_UPDOWN_CLASS;
  InitCommonControlsEx(&controls);
  // The shell's folder dialog and shortcut objects want a single-threaded apartment with
  // OLE, on the user-interface thread.
  const HRESULT ole = OleInitialize(nullptr);
  int code = 0;
  {
    win32backend::Win32Platform platform;
    code = app::RunProgram(platform.ports(), platform.peers());
  }
  if (SUCCEEDED(ole)) OleUninitialize();
  return code;
}
