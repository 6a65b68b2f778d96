// SPDX-License-Identifier: MIT
#include "backends/qt/display_path.h"

#include <cstdlib>
#include <string_view>

namespace qtbackend {

namespace {

// An empty value counts as not set.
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
    // Both spellings are recognised, each alone or with "=value" attached.
    if (a == "-platform" || a == "--platform" || a.starts_with("-platform=") ||
        a.starts_with("--platform=")) {
      return std::nullopt;
    }
  }
  const char* session = environment("XDG_SESSION_TYPE");
  const bool wayland =
      IsSet(environment, "WAYLAND_DISPLAY") || (session && std::string_view(session) == "wayland");
  // For example, WAYLAND_DISPLAY=wayland-0 with DISPLAY=:0 gives "xcb". With DISPLAY empty or
  // unset, Qt keeps its own choice.
  if (wayland && IsSet(environment, "DISPLAY")) return "xcb";
  return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> DisplayVariables(
    const EnvironmentLookup& environment, const std::vector<std::string>& arguments) {
  std::vector<std::pair<std::string, std::string>> variables;
  if (auto platform = ChooseDisplayPlatform(environment, arguments)) {
    variables.emplace_back("QT_QPA_PLATFORM", *platform);
  }
  // Here a variable that is present at all, even when empty, counts as the user's choice, unlike
  // with IsSet.
  if (!environment("QT_XCB_NO_MITSHM")) variables.emplace_back("QT_XCB_NO_MITSHM", "1");
  return variables;
}

DisplayEnvironment::DisplayEnvironment(int argc, char** argv) {
  // argv[0], the program's own path, is skipped; argc of 0 gives no arguments.
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  for (const auto& [name, value] :
       DisplayVariables([](const char* name) { return std::getenv(name); }, arguments)) {
    // Only names that were set successfully are recorded, so forget() unsets no variable the user
    // had.
    if (setenv(name.c_str(), value.c_str(), 1) == 0) set_.push_back(name);
  }
}

void DisplayEnvironment::forget() {
  for (const std::string& name : set_) unsetenv(name.c_str());
  set_.clear();
}

}  // namespace qtbackend
