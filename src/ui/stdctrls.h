// SPDX-License-Identifier: MIT
// Standard controls: labels, edits, buttons, check and radio buttons, lists, group boxes.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class TLabel : public TControl {
 public:
  using TControl::TControl;
  ControlKind Kind() const override { return ControlKind::Label; }
  std::string ClassName() const override { return "TLabel"; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  // A transparent label shows its parent's background instead of its own colour.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);

 private:
  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool wordWrap_ = false;
  bool transparent_ = true;
};

class TEdit : public TControl {
 public:
  using TControl::TControl;
  ControlKind Kind() const override { return ControlKind::Edit; }
  std::string ClassName() const override { return "TEdit"; }

  const std::string& Text() const { return text_; }
  // Runs the change handler when the text changes, from code or from the user. A new text
  // puts the caret after its end.
  void SetText(const std::string& v);

  // The selection, in characters; with nothing selected its start is the caret.
  int SelStart() const;
  int SelLength() const;
  // Places the caret there, selecting nothing.
  void SetSelStart(int v);
  // Selects that many characters from SelStart.
  void SetSelLength(int v);

  // Maximum number of characters the user may type; 0 means no limit. Text set from code
  // is not cut.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int v) { maxLength_ = v; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);

  // One key the user typed. The key-press handler runs first; it may change the key or
  // swallow it with Abort(). Then backspace deletes the selection or the character before
  // the caret, and a printable character replaces the selection or goes in at the caret,
  // unless the text would grow past MaxLength. A read-only edit takes no typing.
  void TypeKey(char32_t key);
  // Text the user pasted, typed character by character, so that the key-press handler and
  // MaxLength apply to it as to typing. Control characters (line breaks) type nothing.
  void PasteText(const std::string& text);

  TNotifyEvent OnChange;
  TKeyPressEvent OnKeyPress;

 private:
  bool KeyPress(char32_t& key);
  // The user's edit: the new text with the caret at a character position.
  void UserEdit(const std::string& text, std::size_t caret);

  int maxLength_ = 0;
  bool readOnly_ = false;
  // Kept within the text when read: text set as the caption does not move them.
  std::size_t selStart_ = 0;
  std::size_t selLength_ = 0;
};

class TButton : public TControl {
 public:
  using TControl::TControl;
  ControlKind Kind() const override { return ControlKind::Button; }
  std::string ClassName() const override { return "TButton"; }
  // A default button is clicked by the Enter key while it is showing.
  bool Default() const { return default_; }
  void SetDefault(bool v);
  // A cancel button is clicked by the Escape key while it is showing.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool v) { cancel_ = v; }

 private:
  bool default_ = false;
  bool cancel_ = false;
};

class TBitBtn : public TButton {
 public:
  using TButton::TButton;
  ControlKind Kind() const override { return ControlKind::BitBtn; }
  std::string ClassName() const override { return "TBitBtn"; }
};

class TCheckBox : public TControl {
 public:
  using TControl::TControl;
  ControlKind Kind() const override { return ControlKind::CheckBox; }
  std::string ClassName() const override { return "TCheckBox"; }
  bool Checked() const { return checked_; }
  // Runs the click handler when the state changes.
  void SetChecked(bool v);
  // A user's click toggles the state.
  void Click() override { SetChecked(!checked_); }

 private:
  bool checked_ = false;
};

class TRadioButton : public TControl {
 public:
  using TControl::TControl;
  ControlKind Kind() const override { return ControlKind::RadioButton; }
  std::string ClassName() const override { return "TRadioButton"; }
  bool Checked() const { return checked_; }
  // Becoming checked unchecks the radio buttons of the same parent and runs the click
  // handler; becoming unchecked runs nothing.
  void SetChecked(bool v);
  void Click() override { SetChecked(true); }

 private:
  bool checked_ = false;
};

enum class TComboBoxStyle { csDropDown, csDropDownList };

class TComboBox : public TControl {
 public:
  using TControl::TControl;
  ControlKind Kind() const override { return ControlKind::ComboBox; }
  std::string ClassName() const override { return "TComboBox"; }

  const std::vector<std::string>& Items() const { return items_; }
  void SetItems(std::vector<std::string> items);
  int ItemIndex() const { return itemIndex_; }
  // Selects an item from code and runs no handler. An index outside the items selects none
  // and empties the edit field, unless -1 is asked while none is selected already.
  void SetItemIndex(int index);
  const std::string& Text() const { return text_; }
  // Text of the edit field from code; runs no handler and leaves the item index.
  void SetText(const std::string& v) { SetTextValue(v); }

  // The user picks an item: the selection, then the click and change handlers.
  void UserSelect(int index);
  // The user types into the edit field: no item is selected any more; the change handler.
  void UserEditText(const std::string& v);

  // A drop-down list has no edit field to type into.
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle v);
  TNotifyEvent OnChange;

 private:
  std::vector<std::string> items_;
  int itemIndex_ = -1;
  TComboBoxStyle style_ = TComboBoxStyle::csDropDown;
};

class TListBox : public TControl {
 public:
  using TControl::TControl;
  ControlKind Kind() const override { return ControlKind::ListBox; }
  std::string ClassName() const override { return "TListBox"; }
  const std::vector<std::string>& Items() const { return items_; }
  void SetItems(std::vector<std::string> items);
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);

 private:
  std::vector<std::string> items_;
  int itemIndex_ = -1;
};

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// Lines of text in a window's colour, drawn flat with a thin line around them.
class TMemo : public TControl {
 public:
  TMemo(TForm& owner, std::string name, TControl* parent);
  ControlKind Kind() const override { return ControlKind::Memo; }
  std::string ClassName() const override { return "TMemo"; }
  // The lines joined by line feeds.
  const std::string& Text() const { return text_; }
  void SetText(const std::string& v) { SetTextValue(v); }
  std::vector<std::string> Lines() const;
  void SetLines(const std::vector<std::string>& lines);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  // The scroll bars shown whether or not the text needs them.
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle v);

 private:
  bool readOnly_ = false;
  TScrollStyle scrollBars_ = TScrollStyle::ssNone;
};

class TGroupBox : public TControl {
 public:
  TGroupBox(TForm& owner, std::string name, TControl* parent)
      : TControl(owner, std::move(name), parent) {
    SetTabStop(false);
  }
  ControlKind Kind() const override { return ControlKind::GroupBox; }
  std::string ClassName() const override { return "TGroupBox"; }
};

// A raised box with a centred caption; it may hold other controls.
class TPanel : public TControl {
 public:
  TPanel(TForm& owner, std::string name, TControl* parent)
      : TControl(owner, std::move(name), parent) {
    SetTabStop(false);
  }
  ControlKind Kind() const override { return ControlKind::Panel; }
  std::string ClassName() const override { return "TPanel"; }
};

class TImage : public TControl {
 public:
  using TControl::TControl;
  ControlKind Kind() const override { return ControlKind::Image; }
  std::string ClassName() const override { return "TImage"; }
  // Name of the picture among the program's resources.
  const std::string& Picture() const { return picture_; }
  void SetPicture(std::string v);
  // A transparent image shows its parent's background around the picture.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);

 private:
  std::string picture_;
  bool transparent_ = false;
};

class TBevel : public TControl {
 public:
  using TControl::TControl;
  ControlKind Kind() const override { return ControlKind::Bevel; }
  std::string ClassName() const override { return "TBevel"; }
};

}  // namespace ui
