// SPDX-License-Identifier: MIT
#include "app/role.h"

namespace app {

namespace {
// Only a to z change; every other byte, UTF-8 included, stays as it is.
std::string AsciiUpper(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}
}  // namespace

std::string FileNameOf(const std::string& path, const std::string& separators) {
  const std::size_t cut = path.find_last_of(separators);
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool IsMainRole(const std::string& exePath, const std::string& separators,
                const std::string& exeSuffix) {
  return AsciiUpper(FileNameOf(exePath, separators)) == AsciiUpper("horalix" + exeSuffix);
}

}  // namespace app
