// SPDX-License-Identifier: MIT
// What the Windows platform says about the running program and the clocks.
#include "backends/win32/win32_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "backends/win32/text.h"

namespace win32backend {
namespace {

TEST(Win32PlatformTest, TheExecutablePathNamesTheRunningFileInFull) {
  Win32Platform platform(
      (std::filesystem::temp_directory_path() / "horalix-platform-test.ini").string());
  std::string path = platform.executablePath();
  ASSERT_GE(path.size(), 3u);
  // A drive letter and colon show that the path is full rather than relative.
  EXPECT_EQ(path[1], ':');
  EXPECT_NE(GetFileAttributesW(ToWide(path).c_str()), INVALID_FILE_ATTRIBUTES);
  // The path is lowercased before the name is compared, since the file name's case on disk can
  // differ.
  std::transform(path.begin(), path.end(), path.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const std::string name = "horalix_win32_tests" + platform.executableSuffix();
  ASSERT_GT(path.size(), name.size());
  EXPECT_EQ(path.substr(path.size() - name.size()), name);
  // The character before the name must be a path separator, so a longer file name that merely ends
  // in the same text does not pass.
  EXPECT_NE(platform.pathSeparators().find(path[path.size() - name.size() - 1]), std::string::npos);
}

// The words a start from a shortcut, a console or another program hands over, by the rules
// every Windows program's runtime splits them with.
TEST(Win32PlatformTest, TheArgumentsAreTheCommandLineAfterTheProgramsName) {
  // Traced cases: runs of spaces separate words and a trailing space adds none; a quoted pair ""
  // gives an empty word; a backslash before a quote gives a literal quote; a trailing backslash
  // not before a quote stays; wide letters come out as their UTF-8 bytes.
  const struct {
    const wchar_t* commandLine;
    std::vector<std::string> arguments;
  } cases[] = {
      {L"horalix.exe", {}},
      {L"\"C:\\Program Files\\Horalix\\horalix.exe\" 25m", {"25m"}},
      {L"horalix.exe  5   minutes ", {"5", "minutes"}},
      {L"horalix.exe \"5 minutes\" --alarm=7:30pm", {"5 minutes", "--alarm=7:30pm"}},
      {L"horalix.exe \"\" a\\\"b C:\\dir\\", {"", "a\"b", "C:\\dir\\"}},
      {L"horalix.exe \u0447\u0430\u0441 \u00e9t\u00e9",
       {"\xd1\x87\xd0\xb0\xd1\x81", "\xc3\xa9t\xc3\xa9"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CommandLineArguments(c.commandLine), c.arguments) << FromWide(c.commandLine);
  }
  Win32Platform platform(
      (std::filesystem::temp_directory_path() / "horalix-platform-test.ini").string());
  // The platform's arguments are this process's own command line split by the same function.
  EXPECT_EQ(platform.arguments(), CommandLineArguments(GetCommandLineW()));
}

// The user's display languages as locale names, which the language list reads.
TEST(Win32PlatformTest, TheUsersLanguagesAreLocaleNamesTheListReads) {
  Win32Platform platform;
  const std::vector<std::string> languages = platform.uiLanguages();
  ASSERT_FALSE(languages.empty());
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  // The user's default display language is turned into a locale name, which must be among the
  // platform's list.
  ASSERT_GT(LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name,
                             LOCALE_NAME_MAX_LENGTH, 0),
            0);
  EXPECT_NE(std::find(languages.begin(), languages.end(), FromWide(name)), languages.end())
      << "the user's display language is among them";
  for (const std::string& language : languages) {
    // Each entry must be at least two characters and start with a lowercase letter.
    EXPECT_TRUE(language.size() >= 2 && std::islower(static_cast<unsigned char>(language[0])))
        << language;
  }
}

TEST(Win32PlatformTest, TheTickCountIsTheLowPartOfTheUptime) {
  Win32Platform platform(
      (std::filesystem::temp_directory_path() / "horalix-platform-test.ini").string());
  const std::int64_t uptime = platform.uptimeMs();
  const std::uint32_t ticks = platform.tickCount();
  // The subtraction is unsigned, so it still works when the tick count has wrapped. For example,
  // uptime 4294967300 has low part 4, ticks 10 gives 6. Up to 100 ms may pass between the two
  // reads.
  EXPECT_LE(static_cast<std::uint32_t>(ticks - static_cast<std::uint32_t>(uptime)), 100u);
  const std::int64_t steady = platform.steadyMs();
  // The steady clock never goes back between two reads.
  EXPECT_GE(platform.steadyMs(), steady);
}

// The awake clock leaves the sleeps out: it is the unbiased interrupt time.
TEST(Win32PlatformTest, TheAwakeClockIsTheUnbiasedInterruptTime) {
  Win32Platform platform(
      (std::filesystem::temp_directory_path() / "horalix-platform-test.ini").string());
  ULONGLONG before = 0, after = 0;
  ASSERT_TRUE(QueryUnbiasedInterruptTime(&before));
  const std::int64_t awake = platform.awakeMs();
  ASSERT_TRUE(QueryUnbiasedInterruptTime(&after));
  // The interrupt time counts 100 ns units, so dividing by 10000 gives milliseconds. The awake
  // reading must fall between the two bracketing reads.
  EXPECT_GE(awake, static_cast<std::int64_t>(before / 10000));
  EXPECT_LE(awake, static_cast<std::int64_t>(after / 10000));
}

}  // namespace
}  // namespace win32backend
