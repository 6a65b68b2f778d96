// SPDX-License-Identifier: MIT
// Sets a top-level window's title without a property notice coming back to the program.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace qtbackend {

// On X11 each title change sends the program two property notices of its own window, which
// wake its X event thread and then its main thread: a title that shows a running time would
// wake the program three times more each second than its timer does. The change is made
// while the window does not report property changes to the program, inside a server grab so
// that no other client's change of the window goes unreported. Elsewhere (another platform,
// a window not yet made) it is Qt's plain setWindowTitle.
class QuietTitle {
 public:
  void set(QWidget& window, const QString& title);
  // Qt may select other events on the window when its flags change: the mask is asked for
  // again at the next change.
  void forgetMask() { window_ = 0; }

 private:
  // The window whose events the program selected, and those events.
  std::uintptr_t window_ = 0;
  std::uint32_t mask_ = 0;
};

}  // namespace qtbackend
