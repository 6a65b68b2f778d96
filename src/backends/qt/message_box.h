// Message boxes as QMessageBox, with the classic flags and results.
#pragma once

#include "backends/qt/qt_window_manager.h"
#include "platform/dialogs.h"

namespace qtbackend {

class MessageBoxDialogs : public platform::Dialogs {
 public:
  explicit MessageBoxDialogs(QtWindowManager& windows) : windows_(windows) {}
  // On the user-interface thread the box is modal. A worker thread gets a box of its own
  // that leaves the windows usable, and waits until it is answered, as the system's box does.
  int messageBox(platform::WindowHandle owner, const std::string& text, const std::string& caption,
                 unsigned flags) override;

 private:
  QtWindowManager& windows_;
};

}  // namespace qtbackend
