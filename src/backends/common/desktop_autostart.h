// SPDX-License-Identifier: MIT
// Autostart on a freedesktop session: a desktop entry in the user's autostart folder.
#pragma once

#include <optional>
#include <string>

#include "platform/autostart.h"

namespace backends {

// The user's autostart folder: $XDG_CONFIG_HOME/autostart, where that is an absolute path,
// else ~/.config/autostart.
std::string AutostartFolder(const std::string& xdgConfigHome, const std::string& home);
// The same with the environment of this process.
std::string AutostartFolder();

// The Exec value that starts the program at this path: the whole path one quoted argument,
// with the escapes that desktop launchers undo, so blanks, quotes, backslashes, dollars,
// percent signs and line breaks reach the program unchanged. A path with a percent sign is
// started through /bin/sh, which GLib's launchers need; arguments may follow the value.
std::string DesktopExecValue(const std::string& executablePath);

// The entry "horalix.desktop" in an autostart folder: written (atomically) to register,
// removed to unregister.
class DesktopAutostart final : public platform::Autostart {
 public:
  explicit DesktopAutostart(std::string folder) : folder_(std::move(folder)) {}
  std::string entryPath() const;

  std::optional<std::string> enable(const std::string& executablePath) override;
  std::optional<std::string> disable() override;

 private:
  std::string folder_;
};

}  // namespace backends
