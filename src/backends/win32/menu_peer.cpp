// SPDX-License-Identifier: MIT
#include "backends/win32/menu_peer.h"

#include "backends/win32/control_peers.h"
#include "backends/win32/text.h"
#include "ui/application.h"
#include "ui/form.h"

namespace win32backend {

Win32MenuPeer::Win32MenuPeer(ui::TPopupMenu& menu) : model_(menu), menu_(CreatePopupMenu()) {
  applyItems();
}

Win32MenuPeer::~Win32MenuPeer() {
  DestroyMenu(menu_);
}

void Win32MenuPeer::changed(ui::Prop what) {
  if (what == ui::Prop::Items) applyItems();
}

void Win32MenuPeer::applyItems() {
  while (GetMenuItemCount(menu_) > 0) DeleteMenu(menu_, 0, MF_BYPOSITION);
  commands_.clear();
  for (ui::TMenuItem* item : model_.Items()) {
    commands_.push_back(item);
    // A hidden item is not in the menu; its command number stays its own.
    if (!item->Visible()) continue;
    const UINT state = item->Enabled() ? MF_ENABLED : MF_GRAYED;
    // Captions mark their accelerator with "&" as the menu does.
    AppendMenuW(menu_, MF_STRING | state, commands_.size(), ToWide(item->Caption()).c_str());
  }
}

void Win32MenuPeer::popup(int x, int y) {
  HWND owner = HwndOf(model_.Owner());
  if (!owner) return;
  // A menu of a notification-area icon closes when the user clicks elsewhere only if its
  // window is in the foreground; the null message after it lets the menu end cleanly.
  SetForegroundWindow(owner);
  const UINT command = static_cast<UINT>(TrackPopupMenu(
      menu_, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, x, y, 0,
      owner, nullptr));
  PostMessageW(owner, WM_NULL, 0, 0);
  choose(command);
}

void Win32MenuPeer::choose(UINT command) {
  if (command == 0 || command > commands_.size()) return;
  ui::TMenuItem* item = commands_[command - 1];
  // The click may free the menu; nothing of the peer is used after it.
  model_.Owner().Application().HandleEvent([item] { item->Click(); });
}

std::unique_ptr<ui::Peer> CreateMenuPeer(ui::TPopupMenu& menu) {
  return std::make_unique<Win32MenuPeer>(menu);
}

}  // namespace win32backend
