// SPDX-License-Identifier: MIT
#include "backends/qt/display_path.h"

#include <cstdlib>
#include <string_view>

namespace qtbackend {

namespace {

bool IsSet(const EnvironmentLookup& environment, const char* name) {
  const char* value = environment(name);
  return value && *value;
}

}  // namespace

std::optional<std::string> ChooseDisplayPlatform(const EnvironmentLookup& environment,
                                                 const std::vector<std::string>& arguments) {
  if (IsSet(environment, "QT_QPA_PLATFORM")) return std::nullopt;
  for (const std::string& argument : arguments) {
    const std::string_view a = argument;
    if (a == "-platform" || a == "--platform" || a.starts_with("-platform=") ||
        a.starts_with("--platform=")) {
      return std::nullopt;
    }
  }
  const char* session = environment("XDG_SESSION_TYPE");
  const bool wayland =
      IsSet(environment, "WAYLAND_DISPLAY") || (session && std::string_view(session) == "wayland");
  if (wayland && IsSet(environment, "DISPLAY")) return "xcb";
  return std::nullopt;
}

bool ChooseDisplayPath(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const auto platform =
      ChooseDisplayPlatform([](const char* name) { return std::getenv(name); }, arguments);
  return platform && setenv("QT_QPA_PLATFORM", platform->c_str(), 1) == 0;
}

void ForgetDisplayPath() {
  unsetenv("QT_QPA_PLATFORM");
}

}  // namespace qtbackend
