// SPDX-License-Identifier: MIT
#include "ui/edit_rules.h"

#include <cwchar>

#include "ui/stdctrls.h"

namespace ui {

namespace {

// A UTF-16 unit that opens a pair for a character outside the first plane.
bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The units of the character at `i`: two for a pair, else one.
template <class Unit>
std::size_t CharUnits(std::basic_string_view<Unit> text, std::size_t i) {
  // A high surrogate counts as a pair only when a low surrogate follows; a lone surrogate counts
  // as one character.
  const bool pair = IsHighSurrogate(static_cast<char32_t>(text[i])) && i + 1 < text.size() &&
                    IsLowSurrogate(static_cast<char32_t>(text[i + 1]));
  return pair ? 2 : 1;
}

}  // namespace

template <class Unit>
int CharIndex(std::basic_string_view<Unit> text, int units) {
  int chars = 0;
  // Counts the characters that start before the unit offset; an offset inside a pair counts that
  // pair whole. For "a" and one pair, offset 2 gives 2.
  for (std::size_t i = 0; i < text.size() && static_cast<int>(i) < units; ++chars) {
    i += CharUnits(text, i);
  }
  return chars;
}

template <class Unit>
int Utf16Index(std::basic_string_view<Unit> text, int chars) {
  std::size_t i = 0;
  // A count past the end stops at the text's length.
  for (int n = 0; n < chars && i < text.size(); ++n) i += CharUnits(text, i);
  return static_cast<int>(i);
}

template <class Unit>
Utf16Range SelectionInUtf16(const TEdit& edit, std::basic_string_view<Unit> text) {
  // The selection's start and end, counted in characters, become UTF-16 offsets.
  return {Utf16Index(text, edit.SelStart()), Utf16Index(text, edit.SelStart() + edit.SelLength())};
}

template <class Unit>
void SelectFromUtf16(TEdit& edit, std::basic_string_view<Unit> text, Utf16Range selection) {
  const int from = CharIndex(text, selection.from);
  edit.SetSelStart(from);
  // The length is the end in characters minus the start in characters, so a pair inside the
  // selection counts once.
  edit.SetSelLength(CharIndex(text, selection.to) - from);
}

template <class Unit>
TextChange FindTextChange(std::basic_string_view<Unit> before, std::basic_string_view<Unit> now) {
  std::size_t head = 0;
  while (head < before.size() && head < now.size() && before[head] == now[head]) ++head;
  std::size_t tail = 0;
  while (tail < before.size() - head && tail < now.size() - head &&
         before[before.size() - 1 - tail] == now[now.size() - 1 - tail]) {
    ++tail;
  }
  // A character outside the first plane stays whole.
  if (head > 0 && IsHighSurrogate(static_cast<char32_t>(before[head - 1]))) --head;
  if (tail > 0 && IsLowSurrogate(static_cast<char32_t>(before[before.size() - tail]))) --tail;
  // The prefix length, the units replaced in before and the units that replace them in now: "abc"
  // to "axc" gives 1, 1, 1.
  return {head, before.size() - head - tail, now.size() - head - tail};
}

// Explicit instantiations for UTF-16 strings, as the templates are defined only in this file.
template int CharIndex(std::u16string_view, int);
template int Utf16Index(std::u16string_view, int);
template Utf16Range SelectionInUtf16(const TEdit&, std::u16string_view);
template void SelectFromUtf16(TEdit&, std::u16string_view, Utf16Range);
template TextChange FindTextChange(std::u16string_view, std::u16string_view);
// Where wchar_t is a UTF-16 unit (Windows), its texts too.
#if WCHAR_MAX <= 0xFFFF
template int CharIndex(std::wstring_view, int);
template int Utf16Index(std::wstring_view, int);
template Utf16Range SelectionInUtf16(const TEdit&, std::wstring_view);
template void SelectFromUtf16(TEdit&, std::wstring_view, Utf16Range);
template TextChange FindTextChange(std::wstring_view, std::wstring_view);
#endif

}  // namespace ui
