// SPDX-License-Identifier: MIT
#include "ui/stdctrls.h"

#include <algorithm>

#include "ui/exception.h"
#include "ui/utf8.h"

namespace ui {

namespace {
constexpr char32_t kBackspace = 8;
constexpr char32_t kDelete = 127;

// A Unicode character that is no control character. A surrogate on its own or a number past
// the last code point is no character and would make the text malformed UTF-8.
bool Printable(char32_t c) {
  // U+0041 passes; a tab (9), Delete (127), 0xD800 and 0x110000 fail.
  return c >= U' ' && c != kDelete && (c < 0xD800 || c > 0xDFFF) && c <= 0x10FFFF;
}
}  // namespace

void TLabel::SetAlignment(TAlignment v) {
  if (v == alignment_) return;
  alignment_ = v;
  Notify(Prop::Alignment);
}

void TLabel::SetWordWrap(bool v) {
  if (v == wordWrap_) return;
  wordWrap_ = v;
  Notify(Prop::WordWrap);
}

void TLabel::SetTransparent(bool v) {
  if (v == transparent_) return;
  transparent_ = v;
  Notify(Prop::Transparent);
}

void TEdit::SetText(const std::string& v) {
  // SetTextValue tells whether the text changed; the same text leaves caret and selection alone
  // and runs no OnChange.
  if (!SetTextValue(v)) return;
  // Text set by the program puts the caret at its end, counted in characters, with nothing
  // selected.
  selStart_ = Utf8Length(text_);
  selLength_ = 0;
  if (OnChange) OnChange(this);
}

int TEdit::SelStart() const {
  // The stored values are clamped when read, since the text can shrink under them; a start past
  // the end reads as the end.
  return static_cast<int>(std::min(selStart_, Utf8Length(text_)));
}

int TEdit::SelLength() const {
  const std::size_t length = Utf8Length(text_);
  // Text of 5 characters, a start of 3 and a stored length of 4 give min(4, 5 - 3) = 2.
  return static_cast<int>(std::min(selLength_, length - std::min(selStart_, length)));
}

void TEdit::SetSelStart(int v) {
  selStart_ = std::min(static_cast<std::size_t>(std::max(v, 0)), Utf8Length(text_));
  selLength_ = 0;
  Notify(Prop::Selection);
}

void TEdit::SetSelLength(int v) {
  selStart_ = static_cast<std::size_t>(SelStart());
  // The start is clamped first, so the length cannot reach past the end: 10 characters, a start of
  // 7 and an asked length of 5 give 3.
  selLength_ = std::min(static_cast<std::size_t>(std::max(v, 0)), Utf8Length(text_) - selStart_);
  Notify(Prop::Selection);
}

void TEdit::SetReadOnly(bool v) {
  readOnly_ = v;
  Notify(Prop::ReadOnly);
}

bool TEdit::KeyPress(char32_t& key) {
  if (OnKeyPress) {
    try {
      OnKeyPress(this, key);
    } catch (const EAbort&) {
      key = 0;
    }
  }
  // The handler may also replace the key, and the replaced key is the one TypeKey inserts.
  return key != 0;
}

void TEdit::TypeKey(char32_t key) {
  if (readOnly_ || !KeyPress(key)) return;
  // Positions are in characters; Utf8Offset turns them into byte offsets so a multi-byte character
  // is never split.
  const std::size_t start = static_cast<std::size_t>(SelStart());
  const std::size_t end = start + static_cast<std::size_t>(SelLength());
  const std::string before = text_.substr(0, Utf8Offset(text_, start));
  const std::string after = text_.substr(Utf8Offset(text_, end));
  if (key == kBackspace) {
    // Backspace removes the selection when there is one, else the character before the caret; at
    // the start with nothing selected it does nothing.
    if (start != end) {
      UserEdit(before + after, start);
    } else if (start > 0) {
      UserEdit(text_.substr(0, Utf8Offset(text_, start - 1)) + after, start - 1);
    }
  } else if (Printable(key)) {
    // The length after typing: the selection goes and one character comes, so 10 characters with 3
    // selected give 8, refused only when MaxLength is positive and below it.
    const std::size_t length = Utf8Length(text_) - (end - start) + 1;
    if (maxLength_ > 0 && length > static_cast<std::size_t>(maxLength_)) return;
    // The caret lands after the new character; any other control key changes nothing.
    UserEdit(before + Utf8Encode(key) + after, start + 1);
  }
}

void TEdit::PasteText(const std::string& text) {
  for (char32_t c : Utf8Decode(text)) {
    // Each character goes through TypeKey, so OnKeyPress, ReadOnly and MaxLength hold for pasted
    // text too, characters past the limit are dropped one by one, and control characters such as
    // newlines are left out.
    if (Printable(c)) TypeKey(c);
  }
}

void TEdit::UserEdit(const std::string& text, std::size_t caret) {
  // The selection is reset and reported even when the text stays the same, as the caret moved;
  // OnChange runs only on a real change.
  const bool changed = SetTextValue(text);
  selStart_ = caret;
  selLength_ = 0;
  Notify(Prop::Selection);
  if (changed && OnChange) OnChange(this);
}

void TButton::SetDefault(bool v) {
  if (v == default_) return;
  default_ = v;
  Notify(Prop::Default);
}

void TCheckBox::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  Notify(Prop::Checked);
  // OnClick runs for the program's change as well as the user's.
  if (OnClick) OnClick(this);
}

void TRadioButton::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  Notify(Prop::Checked);
  if (!v) return;
  if (Parent()) {
    for (TControl* sibling : Parent()->Children()) {
      auto* radio = dynamic_cast<TRadioButton*>(sibling);
      // Only radio buttons with the same parent are cleared; their SetChecked(false) returns after
      // its notice and clears no others in turn.
      if (radio && radio != this) radio->SetChecked(false);
    }
  }
  // OnClick runs only when the button became checked.
  if (OnClick) OnClick(this);
}

void TComboBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // New items drop the index but leave the edit field's text as it was.
  itemIndex_ = -1;
  Notify(Prop::Items);
}

void TComboBox::SetItemIndex(int index) {
  // No item asked while none is selected: the edit field keeps its text ("TIMER").
  if (index == -1 && itemIndex_ == -1) return;
  // Any other index out of range clears both index and text, so 5 with three items acts as -1.
  if (index < 0 || index >= static_cast<int>(items_.size())) {
    itemIndex_ = -1;
    SetTextValue("");
  } else {
    itemIndex_ = index;
    SetTextValue(items_[index]);
  }
  // Reported even when the index stays the same, so the peer rereads it.
  Notify(Prop::ItemIndex);
}

void TComboBox::SetStyle(TComboBoxStyle v) {
  if (v == style_) return;
  style_ = v;
  Notify(Prop::Style);
}

void TComboBox::UserSelect(int index) {
  SetItemIndex(index);
  if (OnClick) OnClick(this);
  if (OnChange) OnChange(this);
}

void TComboBox::UserEditText(const std::string& v) {
  SetTextValue(v);
  // Typed text no longer matches an item: the index drops to -1, reported only when one was
  // chosen.
  if (itemIndex_ != -1) {
    itemIndex_ = -1;
    Notify(Prop::ItemIndex);
  }
  if (OnChange) OnChange(this);
}

void TListBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  itemIndex_ = -1;
  Notify(Prop::Items);
}

void TListBox::SetItemIndex(int index) {
  // Any index out of range, -1 too, means no item is chosen.
  itemIndex_ = (index >= 0 && index < static_cast<int>(items_.size())) ? index : -1;
  Notify(Prop::ItemIndex);
}

TMemo::TMemo(TForm& owner, std::string name, TControl* parent)
    : TControl(owner, std::move(name), parent) {
  SetColor(clWindow);
}

std::vector<std::string> TMemo::Lines() const {
  std::vector<std::string> lines;
  // Empty text has no lines; a text ending in a newline ends in an empty line, so "a\n" gives "a"
  // and "".
  if (text_.empty()) return lines;
  std::size_t from = 0;
  for (std::size_t end; (end = text_.find('\n', from)) != std::string::npos; from = end + 1) {
    lines.push_back(text_.substr(from, end - from));
  }
  lines.push_back(text_.substr(from));
  return lines;
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Lines are joined with newlines and none at the end, so Lines gives the list back, except
    // that an empty list and a list of one empty line both give empty text.
    if (i > 0) text += '\n';
    text += lines[i];
  }
  SetText(text);
}

void TMemo::SetReadOnly(bool v) {
  if (v == readOnly_) return;
  readOnly_ = v;
  Notify(Prop::ReadOnly);
}

void TMemo::SetScrollBars(TScrollStyle v) {
  if (v == scrollBars_) return;
  scrollBars_ = v;
  Notify(Prop::ScrollBars);
}

void TImage::SetPicture(std::string v) {
  if (v == picture_) return;
  picture_ = std::move(v);
  Notify(Prop::Picture);
}

void TImage::SetTransparent(bool v) {
  if (v == transparent_) return;
  transparent_ = v;
  Notify(Prop::Transparent);
}

}  // namespace ui
