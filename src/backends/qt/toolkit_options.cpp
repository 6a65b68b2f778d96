// SPDX-License-Identifier: MIT
#include "backends/qt/toolkit_options.h"

#include <string_view>

namespace qtbackend {

namespace {

// Qt's options that take the next argument as their value (or "=VALUE").
constexpr std::string_view kWithValue[] = {
    "-platform",
    "-platformpluginpath",
    "-platformtheme",
    "-plugin",
    "-qmljsdebugger",
    "-qwindowgeometry",
    "-qwindowicon",
    "-qwindowtitle",
    "-session",
    "-style",
    "-stylesheet",
    "-display",
    "-geometry",
    "-title",
    "-name",
    "-visual",
    "-ncols",
    "-font",
    "-fn",
    "-background",
    "-bg",
    "-foreground",
    "-fg",
    "-button",
    "-btn",
    "-inputstyle",
    "-im",
};
// Qt's options that stand alone.
constexpr std::string_view kFlags[] = {"-reverse", "-widgetcount", "-nograb",     "-dograb",
                                       "-sync",    "-cmap",        "-testability"};

}  // namespace

// Starts at 1 to skip the program's name; each kept word is copied into the result.
std::vector<std::string> WithoutToolkitOptions(int argc, char** argv) {
  std::vector<std::string> kept;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    bool taken = false;
    // Flags match only as whole words: "-reverse=1" is kept.
    for (std::string_view flag : kFlags) taken = taken || word == flag;
    for (std::string_view option : kWithValue) {
      if (word == option) {
        taken = true;
        // A value option given alone also swallows the next argument: "-style fusion x" keeps only
        // "x". When the option is the last word, ++i passes argc and the loop ends.
        ++i;
      } else if (word.size() > option.size() && word.substr(0, option.size()) == option &&
                 word[option.size()] == '=') {
        taken = true;
      }
    }
    if (!taken) kept.emplace_back(word);
  }
  return kept;
}

}  // namespace qtbackend
