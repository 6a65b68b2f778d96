// SPDX-License-Identifier: MIT
#include "ui/menus.h"

#include <algorithm>

namespace ui {

TMenuItem::TMenuItem(TForm& owner, std::string name, std::string caption)
    : TComponent(owner, std::move(name)), caption_(std::move(caption)) {}

TMenuItem::~TMenuItem() {
  // An item destroyed while in a menu takes itself out, so the menu keeps no pointer to it.
  if (menu_) menu_->Remove(this);
}

void TMenuItem::SetCaption(std::string v) {
  if (v == caption_) return;
  caption_ = std::move(v);
  // Each setter reports only a real change, through the menu the item is in; an item in no menu
  // tells nobody.
  Changed();
}

void TMenuItem::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Changed();
}

void TMenuItem::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Changed();
}

void TMenuItem::Click() {
  if (OnClick) OnClick(this);
}

void TMenuItem::Changed() {
  if (menu_) menu_->ItemsChanged();
}

TPopupMenu::~TPopupMenu() {
  // The menu does not own its items; it clears their back pointers so their destructors do not
  // call into it.
  for (TMenuItem* item : items_) item->menu_ = nullptr;
}

void TPopupMenu::Add(TMenuItem* item) {
  // An item already in a menu, this one too, is taken out first, so it is never listed twice and
  // ends up last.
  if (item->menu_) item->menu_->Remove(item);
  item->menu_ = this;
  items_.push_back(item);
  ItemsChanged();
}

void TPopupMenu::Remove(TMenuItem* item) {
  items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
  item->menu_ = nullptr;
  ItemsChanged();
}

void TPopupMenu::Popup(int x, int y) {
  if (OnPopup) OnPopup(this);
  // Without a MenuPeer, OnPopup still runs but nothing is shown.
  if (auto* peer = dynamic_cast<MenuPeer*>(Peer())) peer->popup(x, y);
}

platform::MenuHandle TPopupMenu::Handle() const {
  auto* peer = dynamic_cast<MenuPeer*>(Peer());
  return peer ? peer->handle() : 0;
}

}  // namespace ui
