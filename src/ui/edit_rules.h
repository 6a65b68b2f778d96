// SPDX-License-Identifier: MIT
// How a native edit field and the model's TEdit agree: the field counts UTF-16 units where the
// model counts characters, and an edit the field made by itself is found in its text.
#pragma once

#include <cstddef>
#include <string_view>

namespace ui {

class TEdit;

// `Unit` is the platform's UTF-16 unit: char16_t, or wchar_t where it has 16 bits (Windows). A
// surrogate pair is one character; a surrogate that is not half of a pair is one character of its
// own, as the conversion to UTF-8 makes it one replacement character.

// The character that the UTF-16 position `units` falls on or before; a position inside a pair
// counts the pair.
template <class Unit>
int CharIndex(std::basic_string_view<Unit> text, int units);
// The UTF-16 position of the character position `chars`; the text's end for one past it.
template <class Unit>
int Utf16Index(std::basic_string_view<Unit> text, int chars);

// A selection as UTF-16 positions of a field's text; from == to is the caret alone.
struct Utf16Range {
  int from = 0;
  int to = 0;
};
// The model's selection where the field shows it.
template <class Unit>
Utf16Range SelectionInUtf16(const TEdit& edit, std::basic_string_view<Unit> text);
// Gives the model the field's selection.
template <class Unit>
void SelectFromUtf16(TEdit& edit, std::basic_string_view<Unit> text, Utf16Range selection);

// What the field's own edit (Delete, cut, undo, a paste that came another way than the
// keyboard) changed, in UTF-16 units: `removed` units at `at` of the text before gave way to
// `inserted` units at `at` of the text now. The unchanged start and end are as long as they
// can be without splitting a surrogate pair.
struct TextChange {
  std::size_t at = 0;
  std::size_t removed = 0;
  std::size_t inserted = 0;
};
template <class Unit>
TextChange FindTextChange(std::basic_string_view<Unit> before, std::basic_string_view<Unit> now);

}  // namespace ui
