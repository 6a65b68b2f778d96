// SPDX-License-Identifier: MIT
// The user's interface languages as a POSIX locale's environment gives them.
#include "backends/common/locale_languages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Each case gives an environment and the list LocaleLanguages must return: LC_ALL beats
// LC_MESSAGES, which beats LANG, and an empty LC_ALL counts as unset. LANGUAGE's colon list, with
// empty items dropped, goes before that locale, and none of it is used when the locale is C, POSIX
// or absent.
TEST(LocaleLanguagesTest, TheMessagesLocaleAndGnuListInGettextsOrder) {
  using Environment = std::map<std::string, std::string>;
  struct Case {
    Environment environment;
    std::vector<std::string> languages;
  } cases[] = {
      {{{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr_FR.UTF-8"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "pl_PL"}}, {"pl_PL"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}}, {"de_DE.UTF-8"}},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "uk:ru::de"}}, {"uk", "ru", "de", "en_US.UTF-8"}},
      // The C locale shows no translation, whatever LANGUAGE says.
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {}},
      {{{"LC_ALL", "POSIX"}}, {}},
      {{{"LANGUAGE", "de"}}, {}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    // Stands in for getenv: a name the case's map lacks yields nullptr, as an unset variable
    // would, so LocaleLanguages sees only this table.
    const auto variable = [&](const char* name) -> const char* {
      const auto it = c.environment.find(name);
      return it == c.environment.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(backends::LocaleLanguages(variable), c.languages)
        << (c.environment.empty() ? "empty" : c.environment.begin()->second);
  }
}

}  // namespace
