// SPDX-License-Identifier: MIT
// Characters of UTF-8 text: counting, positions, encoding and decoding.
#pragma once

#include <cstddef>
#include <string>

namespace ui {

// Number of characters (code points) in UTF-8 text.
std::size_t Utf8Length(const std::string& text);
// The byte offset of a character; the size of the text for a position at or past its end.
std::size_t Utf8Offset(const std::string& text, std::size_t chars);
// One code point encoded as UTF-8.
std::string Utf8Encode(char32_t c);
// The code points of UTF-8 text; a malformed byte gives U+FFFD.
std::u32string Utf8Decode(const std::string& text);

}  // namespace ui
