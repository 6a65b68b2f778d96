// SPDX-License-Identifier: MIT
// The program's progress on its launcher entry: the com.canonical.Unity.LauncherEntry signal on
// the session bus, which KDE Plasma's task manager, Dash to Dock and Plank show on the
// program's button.
#pragma once

#include <QString>
#include <optional>

#include "platform/taskbar.h"

namespace qtbackend {

class LauncherEntry final : public platform::TaskbarProgress {
 public:
  // The program's desktop entry, as the launchers know it.
  static constexpr const char* kDesktopEntry = "org.example.Horalix.desktop";

  // An Update signal with the progress (0 to 1 in hundredths), whether it shows, and whether
  // the button asks for attention (the end). A paused run keeps its progress shown. The
  // session bus is reached at the first signal; without one nothing is sent. A signal equal to
  // the last one is not sent again.
  void setProgress(platform::WindowHandle window, platform::ProgressState state, std::int64_t done,
                   std::int64_t total) override;

 private:
  struct Shown {
    double progress = 0;
    bool visible = false;
    bool urgent = false;
    bool operator==(const Shown&) const = default;
  };
  std::optional<Shown> shown_;
};

}  // namespace qtbackend
