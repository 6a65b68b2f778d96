// SPDX-License-Identifier: MIT
// Message boxes.
#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "platform/window_manager.h"

namespace platform {

// Message box flags and results, with the classic numeric values.
constexpr unsigned kMbOk = 0x00;
constexpr unsigned kMbOkCancel = 0x01;
constexpr unsigned kMbYesNoCancel = 0x03;
constexpr unsigned kMbYesNo = 0x04;
constexpr unsigned kMbButtonMask = 0x0F;
constexpr unsigned kMbIconError = 0x10;
constexpr unsigned kMbIconQuestion = 0x20;
constexpr unsigned kMbIconWarning = 0x30;
constexpr unsigned kMbIconInformation = 0x40;
constexpr unsigned kMbIconMask = 0xF0;
// Kept above every other window.
constexpr unsigned kMbSystemModal = 0x1000;

constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

// A pattern of an open-file filter that matches every file the user may run as a program,
// whatever its name.
inline constexpr const char* kExecutableFiles = "<executable>";

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A modal message box; owner 0 means no owner window. Returns the button pressed. May be
  // called from a worker thread too, with no owner: the box then leaves the windows usable
  // and the worker waits until it is answered.
  int messageBox(WindowHandle owner, const std::string& text, const std::string& caption,
                 unsigned flags) {
    return messageBox(owner, text, caption, flags, {});
  }
  // The same box, which also closes once `dismiss` is asked to stop (from any thread), as if
  // its escape button had been pressed, and returns that button's answer.
  virtual int messageBox(WindowHandle owner, const std::string& text, const std::string& caption,
                         unsigned flags, std::stop_token dismiss) = 0;
  // A modal open-file dialog. `filter` pairs names with patterns, all separated by vertical
  // bars ("WAV Files (*.wav)|*.wav;*.wave|All files|*"); the dialog starts at `initialFile`
  // when it names one. Returns the full path of the file the user chose, or nothing when the
  // user cancels.
  virtual std::optional<std::string> openFile(WindowHandle owner, const std::string& title,
                                              const std::string& filter,
                                              const std::string& initialFile) = 0;
};

}  // namespace platform
