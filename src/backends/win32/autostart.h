// SPDX-License-Identifier: MIT
// Starting the program at logon through the Run value of the registry.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/autostart.h"

namespace win32backend {

constexpr const char* kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kRunValueName = "Horalix";

// A place that can hold the Run value: a root key and the path below it.
struct RunKey {
  HKEY root;
  std::string path;
};

// The string value "Horalix" under the Run key of the machine, or of the user where the
// machine's key cannot be written (a user without administrator rights): the executable's
// path to register, the empty string to unregister. The value is never deleted. Writing one
// place empties a value the other place holds, so that no earlier registration starts a
// second copy.
class Win32Autostart final : public platform::Autostart {
 public:
  Win32Autostart()
      : Win32Autostart({{HKEY_LOCAL_MACHINE, kRunKey}, {HKEY_CURRENT_USER, kRunKey}}) {}
  // The places in the order they are tried.
  explicit Win32Autostart(std::vector<RunKey> places) : places_(std::move(places)) {}

  std::optional<std::string> enable(const std::string& executablePath) override;
  std::optional<std::string> disable() override;

 private:
  std::optional<std::string> setRunValue(const std::string& data);

  std::vector<RunKey> places_;
};

}  // namespace win32backend
