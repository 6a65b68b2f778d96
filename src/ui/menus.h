// Popup menus and their items.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class TMenuItem : public TComponent {
 public:
  TMenuItem(TForm& owner, std::string name, std::string caption)
      : TComponent(owner, std::move(name)), Caption(std::move(caption)) {}
  std::string ClassName() const override { return "TMenuItem"; }
  std::string Caption;
  bool Enabled = true;
  TNotifyEvent OnClick;
  void Click() {
    if (OnClick) OnClick(this);
  }
};

class TPopupMenu : public TComponent {
 public:
  using TComponent::TComponent;
  std::string ClassName() const override { return "TPopupMenu"; }
  std::vector<TMenuItem*> Items;
  TNotifyEvent OnPopup;
};

}  // namespace ui
