// SPDX-License-Identifier: MIT
// How the program reaches the display of a Linux desktop session: through XWayland in a
// Wayland session that has it, so windows keep their places, their stacking and their opacity;
// and on X11 with the windows' pixels sent to the server rather than shared with it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qtbackend {

// Reads an environment variable; nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The Qt platform plugin to ask for before the application starts, or nothing to leave Qt's
// own choice. In a Wayland session where XWayland runs (DISPLAY is set beside
// WAYLAND_DISPLAY), the answer is "xcb": a Wayland window cannot choose its place or stay
// above others, and the bar window needs both. The user's own choice always wins: a set
// QT_QPA_PLATFORM or a -platform argument.
std::optional<std::string> ChooseDisplayPlatform(const EnvironmentLookup& environment,
                                                 const std::vector<std::string>& arguments);

// The environment variables to set before the application starts, each with its value; none
// that the user has set. Besides the platform: QT_XCB_NO_MITSHM. The windows are small, and
// copying their pixels into the request costs less than memory shared with the X server, with
// which Qt must wait for the server's answer before it paints over a region it showed before:
// a round trip, and a wake-up, at every tick of a countdown.
std::vector<std::pair<std::string, std::string>> DisplayVariables(
    const EnvironmentLookup& environment, const std::vector<std::string>& arguments);

// Sets those variables in this process's environment, where Qt reads them as the application
// starts; forget() takes them away again once it runs, so the programs that Horalix starts
// make their own choice.
class DisplayEnvironment {
 public:
  DisplayEnvironment(int argc, char** argv);
  void forget();

 private:
  std::vector<std::string> set_;
};

}  // namespace qtbackend
