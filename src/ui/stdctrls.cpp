#include "ui/stdctrls.h"

#include "ui/exception.h"
#include "ui/utf8.h"

namespace ui {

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
  if (SetTextValue(v) && OnChange) OnChange(this);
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
  return key != 0;
}

bool TEdit::AcceptsMoreText(const std::string& candidate) const {
  return maxLength_ <= 0 || Utf8Length(candidate) <= static_cast<std::size_t>(maxLength_);
}

void TEdit::TypeKey(char32_t key) {
  constexpr char32_t kBackspace = 8;
  if (readOnly_ || !KeyPress(key)) return;
  if (key == kBackspace) {
    SetText(Utf8DropLast(text_));
  } else if (key >= 32) {
    std::string candidate = text_ + Utf8Encode(key);
    if (AcceptsMoreText(candidate)) SetText(candidate);
  }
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
      if (radio && radio != this) radio->SetChecked(false);
    }
  }
  if (OnClick) OnClick(this);
}

void TComboBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  itemIndex_ = -1;
  Notify(Prop::Items);
}

void TComboBox::SetItemIndex(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) {
    itemIndex_ = -1;
    SetTextValue("");
  } else {
    itemIndex_ = index;
    SetTextValue(items_[index]);
  }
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
  itemIndex_ = (index >= 0 && index < static_cast<int>(items_.size())) ? index : -1;
  Notify(Prop::ItemIndex);
}

void TMemo::SetReadOnly(bool v) {
  if (v == readOnly_) return;
  readOnly_ = v;
  Notify(Prop::ReadOnly);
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
