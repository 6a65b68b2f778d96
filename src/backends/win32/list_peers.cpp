// SPDX-License-Identifier: MIT
// The peers of the controls that offer a list of items: combo boxes and list boxes.
#include <algorithm>
#include <string>

#include "backends/win32/control_peer.h"
#include "backends/win32/control_style.h"
#include "backends/win32/dpi.h"
#include "backends/win32/text.h"
#include "ui/stdctrls.h"

namespace win32backend {

namespace {

using ui::Prop;

// Room below a combo box's edit field for its drop-down list.
constexpr int kDropDownHeight = 160;

class ComboBoxPeer final : public ControlPeer {
 public:
  explicit ComboBoxPeer(ui::TComboBox& combo) : ControlPeer(combo), combo_(combo) { make(); }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    switch (what) {
      case Prop::Style:
        if (combo_.Style() != style_) recreate([this] { make(); });
        break;
      case Prop::Items:
        SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0);
        for (const std::string& item : combo_.Items()) {
          SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(item).c_str()));
        }
        showSelection();
        break;
      case Prop::ItemIndex:
      case Prop::Caption:
      case Prop::Text:
        showSelection();
        break;
      default:
        break;
    }
  }
  void place() override {
    // The window's height takes in the drop-down list; the field itself is the model's height.
    SetWindowPos(hwnd_, nullptr, ToDevice(combo_.Left()), ToDevice(combo_.Top()),
                 ToDevice(std::max(0, combo_.Width())),
                 ToDevice(std::max(0, combo_.Height()) + kDropDownHeight),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The selection field is its item's height and a frame of three pixels above and below.
    const int item = ToDevice(combo_.Height()) - 6;
    if (item > 0) SendMessageW(hwnd_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), item);
  }
  bool command(WORD code, LPARAM) override {
    if (code == CBN_SELCHANGE) {
      const int index = static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0));
      userInput([&] { combo_.UserSelect(index); }, Prop::ItemIndex);
      return true;
    }
    if (code == CBN_EDITCHANGE) {
      userInput([this] { combo_.UserEditText(GetText(hwnd_)); }, Prop::ItemIndex);
      return true;
    }
    return false;
  }

 private:
  // A drop-down combo box has an edit field that the user types into; the style is the
  // window's creation style, so a new style makes the window anew.
  void make() {
    style_ = combo_.Style();
    const DWORD kind = style_ == ui::TComboBoxStyle::csDropDown ? CBS_DROPDOWN | CBS_AUTOHSCROLL
                                                                : CBS_DROPDOWNLIST;
    create(L"COMBOBOX", kind | WS_VSCROLL);
    if (!hwnd_) return;
    // The edit field inside reports to the combo box, which the peer already hears. It takes
    // the focus for the combo box, so a screen reader asks it for the control's name.
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (GetComboBoxInfo(hwnd_, &info) && info.hwndItem && info.hwndItem != hwnd_) {
      SendMessageW(info.hwndItem, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(combo_.Font())), 0);
      speakThrough(info.hwndItem);
    }
  }
  // The edit field shows the model's text even with no item selected ("TIMER").
  void showSelection() {
    const int shown = static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0));
    if (shown != combo_.ItemIndex()) SendMessageW(hwnd_, CB_SETCURSEL, combo_.ItemIndex(), 0);
    if (combo_.Style() == ui::TComboBoxStyle::csDropDown && GetText(hwnd_) != combo_.Text()) {
      SetText(hwnd_, combo_.Text());
    }
  }

  ui::TComboBox& combo_;
  ui::TComboBoxStyle style_ = ui::TComboBoxStyle::csDropDown;
};

class ListBoxPeer final : public ControlPeer {
 public:
  explicit ListBoxPeer(ui::TListBox& list) : ControlPeer(list), list_(list) {
    create(L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER);
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::Items) {
      SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0);
      for (const std::string& item : list_.Items()) {
        SendMessageW(hwnd_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(item).c_str()));
      }
    }
    if (what == Prop::Items || what == Prop::ItemIndex) {
      SendMessageW(hwnd_, LB_SETCURSEL, static_cast<WPARAM>(list_.ItemIndex()), 0);
    }
  }
  bool command(WORD code, LPARAM) override {
    if (code != LBN_SELCHANGE) return false;
    const int index = static_cast<int>(SendMessageW(hwnd_, LB_GETCURSEL, 0, 0));
    userInput([&] { list_.SetItemIndex(index); }, Prop::ItemIndex);
    return true;
  }

 private:
  ui::TListBox& list_;
};

}  // namespace

std::unique_ptr<ControlPeer> MakeComboBoxPeer(ui::TComboBox& combo) {
  return std::make_unique<ComboBoxPeer>(combo);
}

std::unique_ptr<ControlPeer> MakeListBoxPeer(ui::TListBox& list) {
  return std::make_unique<ListBoxPeer>(list);
}

}  // namespace win32backend
