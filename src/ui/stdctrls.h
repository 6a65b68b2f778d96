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
  TAlignment Alignment = TAlignment::taLeftJustify;
  bool WordWrap = false;
  bool Transparent = true;
};

class TEdit : public TControl {
 public:
  using TControl::TControl;
  ControlKind Kind() const override { return ControlKind::Edit; }
  std::string ClassName() const override { return "TEdit"; }

  const std::string& Text() const { return text_; }
  // Runs the change handler when the text changes, from code or from the user.
  void SetText(const std::string& v);

  // Maximum number of characters the user may type; 0 means no limit. Text set from code
  // is not cut.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int v) { maxLength_ = v; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);

  // A key the user typed: runs the key-press handler and reports whether the key passes.
  // The handler may change the key or swallow it with Abort().
  bool KeyPress(char32_t& key);
  // The whole typing of one key at the end of the text: the key-press handler, then the
  // edit itself (backspace deletes, printable characters are appended within MaxLength).
  void TypeKey(char32_t key);
  // True when one more character typed by the user fits within MaxLength.
  bool AcceptsMoreText(const std::string& candidate) const;

  TNotifyEvent OnChange;
  TKeyPressEvent OnKeyPress;

 private:
  int maxLength_ = 0;
  bool readOnly_ = false;
};

class TButton : public TControl {
 public:
  using TControl::TControl;
  ControlKind Kind() const override { return ControlKind::Button; }
  std::string ClassName() const override { return "TButton"; }
  // A default button is clicked by the Enter key while it is showing.
  bool Default = false;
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
  // and empties the edit field.
  void SetItemIndex(int index);
  const std::string& Text() const { return text_; }
  // Text of the edit field from code; runs no handler and leaves the item index.
  void SetText(const std::string& v) { SetTextValue(v); }

  // The user picks an item: the selection, then the click and change handlers.
  void UserSelect(int index);
  // The user types into the edit field: no item is selected any more; the change handler.
  void UserEditText(const std::string& v);

  TComboBoxStyle Style = TComboBoxStyle::csDropDown;
  TNotifyEvent OnChange;

 private:
  std::vector<std::string> items_;
  int itemIndex_ = -1;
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

class TMemo : public TControl {
 public:
  using TControl::TControl;
  ControlKind Kind() const override { return ControlKind::Memo; }
  std::string ClassName() const override { return "TMemo"; }
  const std::string& Text() const { return text_; }
  void SetText(const std::string& v) { SetTextValue(v); }
  bool ReadOnly = false;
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

class TImage : public TControl {
 public:
  using TControl::TControl;
  ControlKind Kind() const override { return ControlKind::Image; }
  std::string ClassName() const override { return "TImage"; }
  // Name of the picture among the program's resources.
  std::string Picture;
  bool Transparent = false;
};

class TBevel : public TControl {
 public:
  using TControl::TControl;
  ControlKind Kind() const override { return ControlKind::Bevel; }
  std::string ClassName() const override { return "TBevel"; }
};

}  // namespace ui
