// SPDX-License-Identifier: MIT
// Message boxes as QMessageBox, with the classic flags and results, and open-file dialogs.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <thread>

#include "backends/qt/qt_window_manager.h"
#include "backends/qt/ui_thread_calls.h"
#include "platform/dialogs.h"

namespace qtbackend {

class MessageBoxDialogs : public platform::Dialogs {
 public:
  // Made on the user-interface thread.
  MessageBoxDialogs(QtWindowManager& windows, std::shared_ptr<CallQueue> calls)
      : windows_(windows), calls_(std::move(calls)), uiThread_(std::this_thread::get_id()) {}
  // On the user-interface thread the box is modal. A worker thread gets a box of its own
  // that leaves the windows usable, and waits until it is answered, as the system's box does.
  // A dismissal closes the box as its escape button would.
  using platform::Dialogs::messageBox;
  int messageBox(platform::WindowHandle owner, const std::string& text, const std::string& caption,
                 unsigned flags, std::stop_token dismiss) override;
  // On the user-interface thread only.
  std::optional<std::string> openFile(platform::WindowHandle owner, const std::string& title,
                                      const std::string& filter,
                                      const std::string& initialFile) override;

 private:
  QtWindowManager& windows_;
  std::shared_ptr<CallQueue> calls_;
  std::thread::id uiThread_;
  // The boxes open now, by number; on the user-interface thread only.
  std::map<std::uint64_t, QPointer<QMessageBox>> open_;
  std::atomic<std::uint64_t> nextBox_{1};
};

}  // namespace qtbackend
