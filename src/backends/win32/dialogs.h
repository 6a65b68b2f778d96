// SPDX-License-Identifier: MIT
// Message boxes and the open-file dialog of the system.
#pragma once

#include <string>

#include "platform/dialogs.h"

namespace win32backend {

// The "|" form of a filter ("WAV Files (*.wav)|*.wav|All files|*") as the open-file dialog
// takes it: each part ended by a null character, and one more null at the end.
std::wstring OpenFileFilter(const std::string& filter);

// MessageBoxA with the flags as given (MessageBoxW for a text the ANSI code page cannot
// hold). The box belongs to the calling thread: a worker's box without an owner leaves the
// program's windows usable and blocks only the worker. An owner window of another thread is
// not given to the box, which would otherwise disable that thread's window from here.
//
// A box with a dismissal closes as a click on its escape button would (OK on a lone OK
// button, Cancel otherwise): a hook of the calling thread learns the box's window as it is
// made, and the stop callback posts the click to it; a stop asked for before the window exists
// is posted by the hook at once.
class Win32Dialogs final : public platform::Dialogs {
 public:
  Win32Dialogs() = default;
  using platform::Dialogs::messageBox;
  int messageBox(platform::WindowHandle owner, const std::string& text, const std::string& caption,
                 unsigned flags, std::stop_token dismiss) override;
  // GetOpenFileNameW: the chosen file's name may hold characters the ANSI code page lacks.
  std::optional<std::string> openFile(platform::WindowHandle owner, const std::string& title,
                                      const std::string& filter,
                                      const std::string& initialFile) override;
};

}  // namespace win32backend
