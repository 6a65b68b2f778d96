// SPDX-License-Identifier: MIT
// The display path in a Wayland session: XWayland where it runs, the user's choice first.
#include "backends/qt/display_path.h"

#include <gtest/gtest.h>

#include <map>

namespace qtbackend {
namespace {

// One row of the table: an environment, the command-line arguments, and the platform
// ChooseDisplayPlatform is expected to force, where nullopt means it forces none.
struct DisplayCase {
  const char* name;
  std::map<std::string, std::string> environment;
  std::vector<std::string> arguments;
  std::optional<std::string> platform;
};

// A Wayland session, named by WAYLAND_DISPLAY or by XDG_SESSION_TYPE=wayland, with a non-empty
// DISPLAY expects "xcb". A missing or empty DISPLAY, an X11 session, or a platform the user
// already named in QT_QPA_PLATFORM, "-platform" or "--platform=" expects nullopt.
TEST(DisplayPathTest, AWaylandSessionWithXWaylandRunsThroughItUnlessTheUserChose) {
  const DisplayCase cases[] = {
      {"Wayland with XWayland", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, {}, "xcb"},
      {"session type only", {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":1"}}, {}, "xcb"},
      {"Wayland without XWayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, std::nullopt},
      {"empty DISPLAY", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ""}}, {}, std::nullopt},
      {"X11 session", {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}}, {}, std::nullopt},
      {"the user's variable",
       {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}},
       {},
       std::nullopt},
      {"the user's argument",
       {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
       {"-platform", "wayland"},
       std::nullopt},
      {"the argument's other spelling",
       {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
       {"--platform=wayland"},
       std::nullopt},
  };
  for (const DisplayCase& c : cases) {
    // Acts like getenv over the case's map: nullptr for an unset name, so DISPLAY set to "" stays
    // distinct from no DISPLAY.
    const auto lookup = [&](const char* name) -> const char* {
      const auto it = c.environment.find(name);
      return it == c.environment.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(ChooseDisplayPlatform(lookup, c.arguments), c.platform) << c.name;
  }
}

TEST(DisplayPathTest, PixelsAreSentToTheServerUnlessTheUserSaysOtherwise) {
  const std::map<std::string, std::string> wayland = {{"WAYLAND_DISPLAY", "wayland-0"},
                                                      {"DISPLAY", ":0"}};
  // The returned lookup holds the map by reference, so each map must outlive the DisplayVariables
  // call it is passed to; both maps here do.
  const auto lookupIn = [](const std::map<std::string, std::string>& environment) {
    return [&environment](const char* name) -> const char* {
      const auto it = environment.find(name);
      return it == environment.end() ? nullptr : it->second.c_str();
    };
  };
  using Variables = std::vector<std::pair<std::string, std::string>>;
  // Two pairs are expected in this order: the forced platform first, then QT_XCB_NO_MITSHM=1.
  EXPECT_EQ(DisplayVariables(lookupIn(wayland), {}),
            (Variables{{"QT_QPA_PLATFORM", "xcb"}, {"QT_XCB_NO_MITSHM", "1"}}));
  // QT_XCB_NO_MITSHM is present here, though empty, and there is no Wayland variable, so the
  // expected list is empty.
  const std::map<std::string, std::string> chosen = {{"DISPLAY", ":0"}, {"QT_XCB_NO_MITSHM", ""}};
  EXPECT_EQ(DisplayVariables(lookupIn(chosen), {}), Variables{});
}

}  // namespace
}  // namespace qtbackend
