// SPDX-License-Identifier: MIT
#include "ui/utf8.h"

namespace ui {
namespace {
bool IsContinuation(unsigned char c) {
  // Continuation bytes have the form 10xxxxxx.
  return (c & 0xC0) == 0x80;
}
}  // namespace

std::size_t Utf8Length(const std::string& text) {
  std::size_t n = 0;
  // Each byte that is not a continuation starts a character, so "aé", with é in two bytes, counts
  // 2.
  for (unsigned char c : text) n += !IsContinuation(c);
  return n;
}

std::size_t Utf8Offset(const std::string& text, std::size_t chars) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Returns the byte index where character number chars starts; a count at or past the end gives
    // text.size(). Example: in "aéb", character 2 starts at byte 3.
    if (!IsContinuation(static_cast<unsigned char>(text[i])) && seen++ == chars) return i;
  }
  return text.size();
}

std::string Utf8Encode(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::u32string Utf8Decode(const std::string& text) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The length comes from the lead byte alone. A stray continuation byte as lead is given length
    // 2 but is marked invalid below.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char32_t c = length == 1   ? lead
                 : length == 2 ? lead & 0x1F
                 : length == 3 ? lead & 0x0F
                               : lead & 0x07;
    bool valid = !IsContinuation(lead) && lead < 0xF8 && i + length <= text.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = IsContinuation(next);
      c = (c << 6) | (next & 0x3F);
    }
    out += valid ? c : kReplacement;
    // An invalid or truncated sequence yields U+FFFD and moves on by one byte, so each following
    // byte is tried as a lead of its own.
    i += valid ? length : 1;
  }
  return out;
}

}  // namespace ui
