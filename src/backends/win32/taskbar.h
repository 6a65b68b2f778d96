// SPDX-License-Identifier: MIT
// The progress on the main window's taskbar button through ITaskbarList3 (Windows 7 on):
// normal, paused, and the error look at the end; nothing where the interface is missing.
#pragma once

#include <windows.h>
// The shell's object interfaces need the base definitions above.
#include <shobjidl.h>

#include <functional>
#include <optional>

#include "platform/taskbar.h"

namespace win32backend {

class Win32Taskbar final : public platform::TaskbarProgress {
 public:
  // Makes the taskbar's list object, initialised; nullptr where the system has none.
  using Maker = std::function<ITaskbarList3*()>;
  static ITaskbarList3* MakeTaskbarList();

  explicit Win32Taskbar(Maker make = MakeTaskbarList) : make_(std::move(make)) {}
  ~Win32Taskbar() override;
  Win32Taskbar(const Win32Taskbar&) = delete;
  Win32Taskbar& operator=(const Win32Taskbar&) = delete;

  // SetProgressState (TBPF_NOPROGRESS, TBPF_NORMAL, TBPF_PAUSED, TBPF_ERROR at the end), then
  // SetProgressValue while a progress shows. The list object is made at the first request
  // that shows something; a request equal to the last one makes no call.
  void setProgress(platform::WindowHandle window, platform::ProgressState state, std::int64_t done,
                   std::int64_t total) override;

 private:
  struct Shown {
    HWND window = nullptr;
    platform::ProgressState state = platform::ProgressState::none;
    std::int64_t done = 0, total = 0;
    bool operator==(const Shown&) const = default;
  };
  Maker make_;
  bool made_ = false;
  ITaskbarList3* list_ = nullptr;
  std::optional<Shown> shown_;
};

}  // namespace win32backend
