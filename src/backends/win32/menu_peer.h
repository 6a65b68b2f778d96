// SPDX-License-Identifier: MIT
// The peer of a popup menu: a native popup menu with one command per shown item.
#pragma once

#include <windows.h>

#include <vector>

#include "backends/win32/native_peer.h"
#include "ui/menus.h"

namespace win32backend {

class Win32MenuPeer final : public ui::MenuPeer {
 public:
  explicit Win32MenuPeer(ui::TPopupMenu& menu);
  ~Win32MenuPeer() override;
  Win32MenuPeer(const Win32MenuPeer&) = delete;
  Win32MenuPeer& operator=(const Win32MenuPeer&) = delete;

  void changed(ui::Prop what) override;
  // Opens the menu at the point, in screen pixels, and waits for the user's choice, whose
  // click then runs in the model.
  void popup(int x, int y) override;
  platform::MenuHandle handle() const override {
    return reinterpret_cast<platform::MenuHandle>(menu_);
  }
  // The command the menu returned: the click of its item runs in the model; 0 (no choice)
  // runs nothing.
  void choose(UINT command);

 private:
  // Builds the menu anew from the items.
  void applyItems();

  ui::TPopupMenu& model_;
  HMENU menu_;
  // The item of each command, from command 1.
  std::vector<ui::TMenuItem*> commands_;
};

}  // namespace win32backend
