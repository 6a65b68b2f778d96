// SPDX-License-Identifier: MIT
#include "backends/common/locale_languages.h"

namespace backends {

std::vector<std::string> LocaleLanguages(const std::function<const char*(const char*)>& variable) {
  std::string messages;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    if (value && *value) {
      messages = value;
      break;
    }
  }
  // A locale such as "C.UTF-8" counts as the plain C one through its "C." prefix, and then
  // LANGUAGE is not read at all.
  if (messages.empty() || messages == "C" || messages == "POSIX" || messages.rfind("C.", 0) == 0) {
    return {};
  }
  std::vector<std::string> languages;
  if (const char* list = variable("LANGUAGE")) {
    std::string rest = list;
    for (std::size_t colon; !rest.empty();
         rest.erase(0, colon == std::string::npos ? colon : colon + 1)) {
      colon = rest.find(':');
      std::string one = rest.substr(0, colon);
      // Empty entries are skipped, so "de::fr" gives "de" and "fr". The erase in the loop header
      // removes the colon too, or all that is left when there is no colon.
      if (!one.empty()) languages.push_back(one);
    }
  }
  // The messages locale always comes last, and is added even when LANGUAGE already names it.
  languages.push_back(messages);
  return languages;
}

}  // namespace backends
