// SPDX-License-Identifier: MIT
// The program's progress where the desktop shows it beside the program: on its taskbar button
// or launcher entry.
#pragma once

#include <cstdint>

#include "platform/window_manager.h"

namespace platform {

enum class ProgressState {
  // No progress shown.
  none,
  // Running: the part done shows.
  normal,
  // Stopped for now: the part done shows in the paused look.
  paused,
  // Over, and the user should look: the whole shows in the look that asks for attention.
  ended,
};

class TaskbarProgress {
 public:
  virtual ~TaskbarProgress() = default;
  // The progress of the program whose main window is `window`: `done` of `total` (a total of
  // 0 shows nothing done). Showing what shows already sends nothing to the desktop.
  virtual void setProgress(WindowHandle window, ProgressState state, std::int64_t done,
                           std::int64_t total) = 0;
};

}  // namespace platform
