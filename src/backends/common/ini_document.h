// SPDX-License-Identifier: MIT
// An INI file in memory, read and edited as the classic profile-string functions do, and
// written back with every line it did not change kept in its place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backends {

class IniDocument {
 public:
  IniDocument() = default;
  // The bytes of a file. A line ends at CR LF, at LF or at a CR on its own. A line that is
  // valid UTF-8 is read as UTF-8; any other line was written by a Windows system in its
  // Cyrillic code page and is read as Windows-1251, so that one such line leaves the others
  // as they are.
  explicit IniDocument(const std::string& bytes);

  // The key's value with blanks trimmed and one pair of enclosing quotes removed; nothing
  // when the section or the key is missing. The first section and key of a name count.
  std::optional<std::string> get(const std::string& section, const std::string& key) const;
  // The value as a signed 32-bit number: decimal, or hexadecimal after "$" or "0x" (a value
  // of more than 32 bits of hexadecimal is no number); nothing when it is missing or no number.
  std::optional<int> getInteger(const std::string& section, const std::string& key) const;
  // Replaces the key's line, or adds the key at the end of its section, or the section with
  // the key at the end of the file. The value is written so that get() gives it back exactly.
  void set(const std::string& section, const std::string& key, const std::string& value);

  // The file with the line ends it was read with (LF for a new file). Lines that set() wrote
  // are UTF-8; every other line keeps the bytes it was read with, a Windows-1251 line too, so
  // that a save changes only what the program changed.
  std::string bytes() const;

 private:
  // Indexes of the section's header line and of the line after its last line.
  struct SectionSpan {
    std::size_t header, end;
  };
  std::optional<SectionSpan> findSection(const std::string& section) const;
  std::optional<std::size_t> findKey(const SectionSpan& span, const std::string& key) const;
  // Finds the name of every line again.
  void indexLines();

  // The name a line holds, as its offset and length in the line: a section header's name or
  // a key line's key; none for comments and blank lines. Its hash, taken without case, lets a
  // lookup pass over most other names at one compare.
  struct LineName {
    enum Kind { kNone, kSection, kKey } kind;
    std::size_t begin, size;
    std::uint32_t hash;
  };
  static LineName nameOf(std::string_view line);
  bool lineNamed(std::size_t line, const std::string& name, std::uint32_t hash) const;

  struct Line {
    std::string text;      // UTF-8
    std::string original;  // the bytes read, for a line that was not UTF-8; else empty
    const std::string& bytes() const { return original.empty() ? text : original; }
  };
  std::vector<Line> lines_;
  // Kept beside the lines so that a lookup compares names without trimming a line again, and
  // finds a section among the header lines alone.
  std::vector<LineName> names_;
  std::vector<std::size_t> headers_;
  std::string lineEnd_ = "\n";
};

// The text of a value as it goes into its line: quoted where the reader would otherwise change
// it (blanks at an edge, a pair of enclosing quotes), so that it reads back as written; any
// other value as it is, as the classic writer did. Line breaks cannot live in a line and
// become blanks.
std::string IniValueText(std::string value);
// A value's text as a signed 32-bit number: decimal, or hexadecimal after "$" or "0x" (more
// than 32 bits of hexadecimal is no number); nothing when it is no number.
std::optional<int> ParseIniInteger(const std::string& text);

// The text converted from Windows-1251 to UTF-8.
std::string Windows1251ToUtf8(std::string_view text);
// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view bytes);

}  // namespace backends
