// SPDX-License-Identifier: MIT
#include "backends/common/ini_document.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace backends {

namespace {

// Only space and tab count as blanks, so a form feed or other whitespace stays part of a name or
// value.
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsQuote(char c) {
  return c == '"' || c == '\'';
}

// The helpers below look at a line through views: a lookup scans many lines and copies none.
std::string_view Trim(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// Only ASCII letters are folded; the bytes of UTF-8 sequences pass unchanged, so names compare
// without case in ASCII alone.
char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

// Each byte is lower-cased, xored in, and then the hash is multiplied by a fixed factor, so two
// names that SameName counts as equal always hash alike.
std::uint32_t NameHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(AsciiLower(c))) * 16777619u;
  return hash;
}

// A line is a header when its first non-blank character is "[", whatever follows, so "[a]=b" is a
// header and not a key.
bool IsSectionHeader(std::string_view line) {
  const std::string_view t = Trim(line);
  return !t.empty() && t.front() == '[';
}

// The name runs to the first "]", or to the end of the line when there is none: "[ Main ]x" gives
// "Main", and "[Main" gives "Main" too.
std::string_view SectionName(std::string_view line) {
  std::string_view t = Trim(line).substr(1);
  if (auto close = t.find(']'); close != std::string_view::npos) t = t.substr(0, close);
  return Trim(t);
}

// The key of a key line; nothing for comments, blank lines and lines without "=".
std::optional<std::string_view> KeyOf(std::string_view line) {
  // The key ends at the first "=", so in "a=b=c" the key is "a" and the value is "b=c". Any line
  // with "=" is a key line, so ";a=1" has the key ";a".
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(0, eq));
}

// What the reader does to a value: blanks trimmed, one pair of enclosing quotes removed.
std::string_view DecodeValue(std::string_view raw) {
  std::string_view t = Trim(raw);
  // Only a matching pair is removed: 'x" keeps both marks, and a value that is one quote mark
  // stays as it is.
  if (t.size() >= 2 && IsQuote(t.front()) && t.back() == t.front()) t = t.substr(1, t.size() - 2);
  return t;
}

}  // namespace

std::string IniValueText(std::string value) {
  for (char& c : value) {
    // Line breaks become blanks before the checks below, so "\nx" becomes " x" and is then quoted
    // because of its leading blank.
    if (c == '\r' || c == '\n') c = ' ';
  }
  if (value.empty()) return value;
  const bool edgeBlank = IsBlank(value.front()) || IsBlank(value.back());
  const bool enclosed =
      value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front();
  // For example, " a" is written inside double quotes, and so is 'b' with its single quotes.
  // DecodeValue strips only the outer pair, which gives each value back exactly.
  return edgeBlank || enclosed ? '"' + value + '"' : value;
}

std::optional<int> ParseIniInteger(const std::string& text) {
  std::size_t i = 0;
  bool negative = false;
  // A sign on its own, or a sign before a bare "$", reaches the empty check below and gives no
  // number.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (text.size() - i > 2 && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i == text.size()) return std::nullopt;
  // Each step leaves value at or below 0xFFFFFFFF before the next multiply, so value * 16 + 15
  // cannot overflow 64 bits.
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = AsciiLower(text[i]);
    unsigned digit;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = static_cast<unsigned>(c - 'a' + 10);
    } else {
      return std::nullopt;
    }
    value = value * static_cast<unsigned>(base) + digit;
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  // Decimal allows one more on the negative side. "-2147483648" passes with value 0x80000000 and
  // becomes the smallest int through the negation below, while "2147483648" fails.
  if (base == 10) {
    const std::uint64_t limit = negative ? 0x80000000ull : 0x7FFFFFFFull;
    if (value > limit) return std::nullopt;
  }
  // Hexadecimal covers all 32 bits, so "$FFFFFFFF" is -1.
  auto bits = static_cast<std::uint32_t>(value);
  // The negation is done on unsigned 32 bits, so it wraps instead of overflowing: "-$1" gives bits
  // 0xFFFFFFFF, which is read as -1.
  if (negative) bits = ~bits + 1u;
  return static_cast<int>(static_cast<std::int32_t>(bits));
}

namespace {

// Writes at most three bytes; every code point passed in from this file is below 0x10000. For
// example, U+0410 gives 0xD0 0x90.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The upper half of Windows-1251; its unassigned byte 0x98 keeps its own code point.
constexpr std::array<char16_t, 64> kWindows1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

}  // namespace

// Lead bytes 0xC0, 0xC1 and 0xF5 to 0xFF are rejected at once; the other limits are checked on the
// decoded value.
bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    std::size_t extra;
    char32_t c;
    if (b < 0x80) {
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      extra = 1, c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2, c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      extra = 3, c = b & 0x07;
    } else {
      return false;
    }
    // The sequence's last byte is at i + extra, so that index must lie inside the text; a sequence
    // cut off at the end fails.
    if (i + extra >= bytes.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto n = static_cast<unsigned char>(bytes[i + k]);
      if ((n & 0xC0) != 0x80) return false;
      c = (c << 6) | (n & 0x3F);
    }
    // The minimum for each length rejects overlong forms: E0 80 80 decodes to 0 and fails. The
    // tests after it reject values above U+10FFFF and the UTF-16 surrogate range.
    const char32_t minimum = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

std::string Windows1251ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) {
      out += ch;
    } else if (b >= 0xC0) {
      // The 64 bytes from 0xC0 map in order onto U+0410 to U+044F: 0xC0 gives U+0410 and 0xFF
      // gives U+044F.
      AppendUtf8(out, static_cast<char32_t>(0x0410 + (b - 0xC0)));
    } else {
      // Bytes 0x80 to 0xBF are looked up at index b - 0x80.
      AppendUtf8(out, kWindows1251High[b - 0x80]);
    }
  }
  return out;
}

IniDocument::IniDocument(const std::string& raw) {
  std::string_view text(raw);
  // Every byte-order mark at the start: an editor may add one before the one a file has.
  while (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::size_t start = 0;
  bool firstEnd = true;
  while (start < text.size()) {
    // A line ends at the first CR or LF; the last line may end at neither.
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    std::string_view lineEnd;
    if (end < text.size()) {
      // Carriage returns before a line feed are one line end, however many an editor left:
      // a value keeps none, so that a saved file reads as the file it was saved from. A
      // carriage return followed by anything else ends a line of its own.
      std::size_t after = end;
      while (after < text.size() && text[after] == '\r') ++after;
      if (after < text.size() && text[after] == '\n') {
        // The line end is recorded as CR LF when the run began with a CR. So "a\r\r\n" is written
        // back as "a" with one CR LF, and the extra CR is dropped on save.
        lineEnd = text[end] == '\r' ? "\r\n" : "\n";
        start = after + 1;
      } else {
        // In "a\r\rb" each CR ends a line, which gives "a", an empty line and "b".
        lineEnd = "\r";
        start = end + 1;
      }
    } else {
      // A final line end leaves start at the end of the text, so no empty last line is added.
      // bytes() then writes a line end after every line, including the last.
      start = end;
    }
    // Only the first line end found sets the document's own. A file with none keeps LF, and every
    // line is written back with this one line end.
    if (!lineEnd.empty() && firstEnd) {
      lineEnd_ = lineEnd;
      firstEnd = false;
    }
    if (IsValidUtf8(line)) {
      lines_.push_back({std::string(line), std::string()});
    } else {
      // Lookups see the converted text; bytes() writes back the original bytes unless set()
      // replaces the line.
      lines_.push_back({Windows1251ToUtf8(line), std::string(line)});
    }
  }
  indexLines();
}

IniDocument::LineName IniDocument::nameOf(std::string_view line) {
  std::string_view name;
  LineName::Kind kind = LineName::kNone;
  if (IsSectionHeader(line)) {
    name = SectionName(line), kind = LineName::kSection;
  } else if (const auto key = KeyOf(line)) {
    name = *key, kind = LineName::kKey;
  }
  // The name is a view into the line, so its offset comes from the difference of the two pointers.
  // A line with no name gets offset 0, size 0 and the hash of the empty name.
  const auto begin =
      kind == LineName::kNone ? 0 : static_cast<std::size_t>(name.data() - line.data());
  return {kind, begin, name.size(), NameHash(name)};
}

void IniDocument::indexLines() {
  names_.clear();
  headers_.clear();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    names_.push_back(nameOf(lines_[i].text));
    // headers_ stays in ascending order because the lines are visited in order; findSection and
    // set() rely on this to take the next header as the end of a section.
    if (names_.back().kind == LineName::kSection) headers_.push_back(i);
  }
}

bool IniDocument::lineNamed(std::size_t line, const std::string& name, std::uint32_t hash) const {
  const LineName& n = names_[line];
  // Size and hash are compared first, so most other names are passed over without comparing their
  // characters.
  return n.size == name.size() && n.hash == hash &&
         SameName(std::string_view(lines_[line].text).substr(n.begin, n.size), name);
}

std::optional<IniDocument::SectionSpan> IniDocument::findSection(const std::string& section) const {
  const std::uint32_t hash = NameHash(section);
  for (std::size_t k = 0; k < headers_.size(); ++k) {
    if (!lineNamed(headers_[k], section, hash)) continue;
    // A section ends at the next header of any name, so a second header with the same name is not
    // joined to the first.
    const std::size_t end = k + 1 < headers_.size() ? headers_[k + 1] : lines_.size();
    return SectionSpan{headers_[k], end};
  }
  return std::nullopt;
}

std::optional<std::size_t> IniDocument::findKey(const SectionSpan& span,
                                                const std::string& key) const {
  const std::uint32_t hash = NameHash(key);
  // Lines before the first header belong to no section and are never found.
  for (std::size_t i = span.header + 1; i < span.end; ++i) {
    if (names_[i].kind == LineName::kKey && lineNamed(i, key, hash)) return i;
  }
  return std::nullopt;
}

std::optional<std::string> IniDocument::get(const std::string& section,
                                            const std::string& key) const {
  const auto span = findSection(section);
  if (!span) return std::nullopt;
  const auto line = findKey(*span, key);
  if (!line) return std::nullopt;
  const std::string_view text = lines_[*line].text;
  // findKey returns only key lines, so the line holds an "=" and the value is everything after the
  // first one.
  return std::string(DecodeValue(text.substr(text.find('=') + 1)));
}

std::optional<int> IniDocument::getInteger(const std::string& section,
                                           const std::string& key) const {
  const auto text = get(section, key);
  if (!text) return std::nullopt;
  return ParseIniInteger(*text);
}

void IniDocument::set(const std::string& section, const std::string& key,
                      const std::string& value) {
  // The key goes into the line as given; only the value passes through IniValueText.
  std::string line = key + "=" + IniValueText(value);
  // A key that starts with "[" makes its line a section header when the file is read, and
  // then the sections are found again; any other line keeps the index and is added to it.
  const LineName name = nameOf(line);
  const auto span = findSection(section);
  if (!span) {
    // A missing section is appended at the end of the file together with its key, with no blank
    // line before it; indexLines then rebuilds every name.
    lines_.push_back({"[" + section + "]", std::string()});
    lines_.push_back({std::move(line), std::string()});
    indexLines();
  } else if (const auto existing = findKey(*span, key)) {
    lines_[*existing] = {std::move(line), std::string()};
    // The name entry is replaced in place. headers_ keeps its indexes because the number of lines
    // has not changed.
    names_[*existing] = name;
    if (name.kind == LineName::kSection) indexLines();
  } else {
    // After the section's last line that is not blank, so that a blank line that parts it
    // from the next section keeps doing so.
    std::size_t at = span->end;
    while (at > span->header + 1 && Trim(lines_[at - 1].text).empty()) --at;
    // Example: a header at 3, "a=1" at 4, a blank line at 5 and the next header at 6. The walk
    // moves at from 6 to 5, the key goes in at 5, and the next header shifts to 7.
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  {std::move(line), std::string()});
    names_.insert(names_.begin() + static_cast<std::ptrdiff_t>(at), name);
    if (name.kind == LineName::kSection) {
      indexLines();
    } else {
      // Each header at or after the insertion point moves down by one; headers before it keep
      // their index.
      for (std::size_t& header : headers_) header += header >= at ? 1 : 0;
    }
  }
}

std::string IniDocument::bytes() const {
  std::size_t size = 0;
  // The sizes are summed first so the output is allocated once.
  for (const Line& line : lines_) size += line.bytes().size() + lineEnd_.size();
  std::string out;
  out.reserve(size);
  for (const Line& line : lines_) out.append(line.bytes()).append(lineEnd_);
  return out;
}

}  // namespace backends
