// SPDX-License-Identifier: MIT
// Facts about the running program and the user's locale.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Time formats in the classic picture notation (h, hh, n, nn, s, ss, z, zzz, AM/PM, ampm).
struct TimeFormats {
  std::string longTimeFormat = "hh:nn:ss";
  std::string timeAMString = "AM";
  std::string timePMString = "PM";
  char timeSeparator = ':';
};

class Environment {
 public:
  virtual ~Environment() = default;
  // Full path of the running executable.
  virtual std::string executablePath() = 0;
  // The command line's arguments after the program's name, without those the toolkit took.
  virtual std::vector<std::string> arguments() = 0;
  // Characters that separate directories in a path ("\\:" on Windows, "/" on Linux).
  virtual std::string pathSeparators() = 0;
  // Suffix of executable files (".exe" on Windows, "" on Linux).
  virtual std::string executableSuffix() = 0;
  virtual TimeFormats timeFormats() = 0;
  // The running system's name as its users know it: "Windows", or on Linux the kernel's name
  // as `uname -s` gives it.
  virtual std::string systemName() = 0;
  // The desktop sound theme's sound for a finished task, as a file to play; empty where the
  // theme has none.
  virtual std::string completionSound() = 0;
  // The languages the user wants the interface in, most wanted first, as locale names
  // ("de_DE.UTF-8", "pt-BR", "zh-Hans-CN"); empty where the system says none.
  virtual std::vector<std::string> uiLanguages() = 0;
};

// The system the classic texts and defaults were written for: they name its versions, its
// program files and its drive letters.
inline constexpr const char* kWindowsSystemName = "Windows";

}  // namespace platform
