// SPDX-License-Identifier: MIT
// Popup menus and their items.
#pragma once

#include <string>
#include <vector>

#include "platform/tray.h"
#include "ui/control.h"

namespace ui {

class TPopupMenu;

class TMenuItem : public TComponent {
 public:
  TMenuItem(TForm& owner, std::string name, std::string caption);
  ~TMenuItem() override;
  std::string ClassName() const override { return "TMenuItem"; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  // A hidden item is not in the menu when it opens.
  bool Visible() const { return visible_; }
  void SetVisible(bool v);

  TNotifyEvent OnClick;
  // Runs the click handler, exactly as the user's choice of the item would.
  void Click();

 private:
  friend class TPopupMenu;
  // The menu's peer shows the items; a change of one is a change of the menu.
  void Changed();
  std::string caption_;
  bool enabled_ = true;
  bool visible_ = true;
  TPopupMenu* menu_ = nullptr;
};

// The peer of a popup menu shows it on request. The user's choice comes back as the item's
// click, through the application's event boundary.
class MenuPeer : public Peer {
 public:
  // Shows the menu with its top left corner at a point of the screen, in pixels.
  virtual void popup(int x, int y) = 0;
  // The native menu, for the desktop to show by itself; 0 where there is none.
  virtual platform::MenuHandle handle() const { return 0; }
};

class TPopupMenu : public TComponent {
 public:
  using TComponent::TComponent;
  ~TPopupMenu() override;
  std::string ClassName() const override { return "TPopupMenu"; }

  const std::vector<TMenuItem*>& Items() const { return items_; }
  // Appends an item the same form owns.
  void Add(TMenuItem* item);
  // Runs the popup handler, then shows the menu at a point of the screen, in pixels.
  void Popup(int x, int y);
  // The native menu of the peer; 0 when it has none.
  platform::MenuHandle Handle() const;

  TNotifyEvent OnPopup;

 private:
  friend class TMenuItem;
  void Remove(TMenuItem* item);
  void ItemsChanged() { Notify(Prop::Items); }
  std::vector<TMenuItem*> items_;
};

}  // namespace ui
