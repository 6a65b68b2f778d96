// SPDX-License-Identifier: MIT
#include "backends/common/command_line.h"

namespace backends {

std::optional<std::vector<std::string>> SplitCommandLine(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // A run of blanks ends at most one word, and inWord lets a pair of empty quotes make an empty
    // word: a '' gives "a" and "".
    if (c == ' ' || c == '\t' || c == '\n') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    if (c == '\'') {
      // Everything up to the next single quote is taken as it is, backslashes included, and i
      // jumps to that closing quote.
      const std::size_t end = line.find('\'', i + 1);
      if (end == std::string::npos) return std::nullopt;
      word += line.substr(i + 1, end - i - 1);
      i = end;
    } else if (c == '"') {
      for (++i;; ++i) {
        if (i >= line.size()) return std::nullopt;
        if (line[i] == '"') break;
        // A backslash before any other character inside double quotes stays in the word.
        if (line[i] == '\\' && i + 1 < line.size() &&
            std::string("$`\"\\\n").find(line[i + 1]) != std::string::npos) {
          ++i;
        }
        word += line[i];
      }
    } else if (c == '\\') {
      // A backslash as the line's last character is dropped.
      if (i + 1 < line.size()) word += line[++i];
    } else {
      word += c;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

}  // namespace backends
