// SPDX-License-Identifier: MIT
// The peers of buttons, check boxes and radio buttons.
#include "backends/win32/control_peer.h"
#include "backends/win32/control_style.h"
#include "backends/win32/text.h"
#include "ui/stdctrls.h"

namespace win32backend {

namespace {

using ui::Prop;

class ButtonPeer final : public ControlPeer {
 public:
  explicit ButtonPeer(ui::TButton& button) : ControlPeer(button), button_(button) {
    create(L"BUTTON", BS_PUSHBUTTON);
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::Caption) SetText(hwnd_, button_.Caption());
    if (what == Prop::Default) {
      SendMessageW(hwnd_, BM_SETSTYLE, button_.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
  }
  bool command(WORD code, LPARAM) override {
    if (code != BN_CLICKED) return false;
    userInput([this] { button_.Click(); }, Prop::Enabled);
    return true;
  }

 private:
  ui::TButton& button_;
};

// Check boxes and radio buttons: the model decides the state, so the system's buttons do not
// change it by themselves; a radio button's model unchecks its siblings.
template <class Model>
class CheckPeer final : public ControlPeer {
 public:
  CheckPeer(Model& model, DWORD kind) : ControlPeer(model), model_(model) {
    create(L"BUTTON", kind | (kind == BS_RADIOBUTTON && firstRadio() ? WS_GROUP : 0));
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::Caption) SetText(hwnd_, model_.Caption());
    if (what == Prop::Checked) {
      SendMessageW(hwnd_, BM_SETCHECK, model_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
    }
  }
  bool command(WORD code, LPARAM) override {
    if (code != BN_CLICKED) return false;
    userInput([this] { model_.Click(); }, Prop::Checked);
    return true;
  }
  HBRUSH colors(HDC dc, UINT) override {
    SetTextColor(dc, ColorRefOf(model_.Font().Color));
    SetBkColor(dc, ColorRefOf(parentColor()));
    return BrushOf(parentColor());
  }

 private:
  // The first radio button of its parent starts the group the arrow keys move in.
  bool firstRadio() const {
    if (!model_.Parent()) return true;
    for (ui::TControl* sibling : model_.Parent()->Children()) {
      if (sibling->Kind() == ui::ControlKind::RadioButton) return sibling == &model_;
    }
    return true;
  }
  Model& model_;
};

}  // namespace

std::unique_ptr<ControlPeer> MakeButtonPeer(ui::TButton& button) {
  return std::make_unique<ButtonPeer>(button);
}

std::unique_ptr<ControlPeer> MakeCheckBoxPeer(ui::TCheckBox& box) {
  return std::make_unique<CheckPeer<ui::TCheckBox>>(box, BS_CHECKBOX);
}

std::unique_ptr<ControlPeer> MakeRadioButtonPeer(ui::TRadioButton& radio) {
  return std::make_unique<CheckPeer<ui::TRadioButton>>(radio, BS_RADIOBUTTON);
}

}  // namespace win32backend
