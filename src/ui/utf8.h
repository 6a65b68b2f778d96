// Character counting in UTF-8 text.
#pragma once

#include <cstddef>
#include <string>

namespace ui {

// Number of characters (code points) in UTF-8 text.
std::size_t Utf8Length(const std::string& text);
// The first `count` characters of UTF-8 text.
std::string Utf8Left(const std::string& text, std::size_t count);
// Text without its last character.
std::string Utf8DropLast(const std::string& text);
// One code point encoded as UTF-8.
std::string Utf8Encode(char32_t c);

}  // namespace ui
