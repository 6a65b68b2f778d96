// SPDX-License-Identifier: MIT
// The popup menu's choice and the notification-area icon's messages reach the model.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "backends/win32/menu_peer.h"
#include "backends/win32/tray.h"
#include "ui/menus.h"
#include "win32_form_fixture.h"

namespace {

// A form holding a popup menu of three items, whose clicks append the clicked item's name to
// clicked in the order they run.
class MenuForm final : public ui::TForm {
 public:
  explicit MenuForm(ui::TApplication& app) : ui::TForm(app, "menuform") {
    menu = Make<ui::TPopupMenu>("menu");
    show = Make<ui::TMenuItem>("show", "&Show window");
    hide = Make<ui::TMenuItem>("hide", "&Hide window");
    exit = Make<ui::TMenuItem>("exit", "Exit");
    for (ui::TMenuItem* item : {show, hide, exit}) {
      menu->Add(item);
      // The item is captured by value, so each handler records its own name and not the last item
      // of the loop.
      item->OnClick = [this, item](ui::TObject*) { clicked.push_back(item->Name()); };
    }
  }
  ui::TPopupMenu* menu;
  ui::TMenuItem* show;
  ui::TMenuItem* hide;
  ui::TMenuItem* exit;
  std::vector<std::string> clicked;
};

class Win32MenuTest : public win32test::Win32FormTest<MenuForm> {
 protected:
  HMENU Menu() const { return reinterpret_cast<HMENU>(form->menu->Handle()); }
  // Reads the native menu's item texts by position into a 64-wide buffer, so items hidden in the
  // model are absent here.
  std::vector<std::wstring> Captions() const {
    std::vector<std::wstring> captions;
    for (int i = 0; i < GetMenuItemCount(Menu()); ++i) {
      wchar_t text[64] = {};
      GetMenuStringW(Menu(), static_cast<UINT>(i), text, 64, MF_BYPOSITION);
      captions.push_back(text);
    }
    return captions;
  }
};

TEST_F(Win32MenuTest, TheMenuHoldsTheShownItemsAndTheirChoiceClicksThem) {
  form->show->SetVisible(false);
  form->exit->SetEnabled(false);
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"&Hide window", L"Exit"}));
  // With show hidden, Exit sits at position 1 of the native menu, and its disabled state shows as
  // grayed.
  EXPECT_TRUE(GetMenuState(Menu(), 1, MF_BYPOSITION) & MF_GRAYED);
  auto* peer = dynamic_cast<win32backend::Win32MenuPeer*>(form->menu->Peer());
  ASSERT_NE(peer, nullptr);
  // The command of an item is its own, whichever items are hidden.
  const UINT hideCommand = GetMenuItemID(Menu(), 0);
  // The command taken from position 0 must click hide even though show, created before it, is
  // missing from the native menu.
  peer->choose(hideCommand);
  // Command 0 belongs to no item, so it must click nothing: clicked still holds only hide.
  peer->choose(0);
  EXPECT_EQ(form->clicked, (std::vector<std::string>{"hide"}));
}

TEST_F(Win32MenuTest, TheKeysChoosingAnItemInTheOpenMenuRunItsClickOnce) {
  bool popupRan = false;
  form->menu->OnPopup = [&](ui::TObject*) { popupRan = true; };
  HWND owner = reinterpret_cast<HWND>(form->Handle());
  ShowWindow(owner, SW_SHOW);
  // The menu's own loop takes these: down to the second item, then Enter.
  PostMessageW(owner, WM_KEYDOWN, VK_DOWN, 0);
  PostMessageW(owner, WM_KEYDOWN, VK_DOWN, 0);
  PostMessageW(owner, WM_KEYDOWN, VK_RETURN, 0);
  // The posted keys wait in the queue until the menu's own loop reads them; the checks right after
  // rely on Popup returning only once Enter has been handled.
  app->HandleEvent([&] { form->menu->Popup(20, 20); });
  EXPECT_TRUE(popupRan);
  EXPECT_EQ(form->clicked, (std::vector<std::string>{"hide"}));
}

class Win32TrayTest : public win32test::Win32FormTest<MenuForm> {
 protected:
  // Every tray test uses this record: id 1 on the form's window, with a tip short enough for the
  // ANSI field.
  platform::TrayIcon Record() const {
    platform::TrayIcon icon;
    icon.window = form->Handle();
    icon.id = 1;
    icon.tip = "Alarm time:7:30:00PM";
    return icon;
  }
  // Succeeds only while the shell knows an icon with this window and id, so it serves as a probe
  // for whether the icon is present.
  bool Modify(const platform::TrayIcon& icon) {
    NOTIFYICONDATAA data = *win32backend::TrayRecordA(icon);
    return Shell_NotifyIconA(NIM_MODIFY, &data) != FALSE;
  }
};

TEST_F(Win32TrayTest, TheRecordIsTheAnsiOneWithTheIconsFields) {
  const auto record = win32backend::TrayRecordA(Record());
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->cbSize, NOTIFYICONDATAA_V1_SIZE);
  EXPECT_EQ(record->hWnd, reinterpret_cast<HWND>(form->Handle()));
  EXPECT_EQ(record->uID, 1u);
  EXPECT_EQ(record->uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
  EXPECT_EQ(record->uCallbackMessage, 1124u);
  EXPECT_NE(record->hIcon, nullptr);
  EXPECT_STREQ(record->szTip, "Alarm time:7:30:00PM");
  // The record's tip field holds 63 characters and the zero.
  platform::TrayIcon longTip = Record();
  longTip.tip = std::string(100, 'x');
  EXPECT_EQ(std::string(win32backend::TrayRecordA(longTip)->szTip), std::string(63, 'x'));
  // A tip the ANSI code page cannot hold goes through the wide record.
  platform::TrayIcon other = Record();
  other.tip = "\xE2\x8C\x9A";  // a watch
  EXPECT_FALSE(win32backend::TrayRecordA(other).has_value());
}

TEST_F(Win32TrayTest, TheIconIsThereFromItsAddToItsDelete) {
  win32backend::Win32Tray tray;
  // A session without a notification area cannot add icons, so the test is skipped there.
  if (!tray.available()) GTEST_SKIP() << "no notification area in this session";
  tray.addIcon(Record());
  EXPECT_TRUE(Modify(Record()));
  tray.deleteIcon(Record());
  // Once deleted, the shell no longer knows the icon and refuses to modify it.
  EXPECT_FALSE(Modify(Record()));
}

TEST_F(Win32TrayTest, TheIconsCallbackMessageReachesTheHandlerAsAClickOrAMenuRequest) {
  win32backend::Win32Tray tray;
  std::vector<platform::TrayAction> heard;
  tray.setActionHandler([&](platform::TrayAction action) { heard.push_back(action); });
  tray.addIcon(Record());
  HWND window = reinterpret_cast<HWND>(form->Handle());
  // SendMessage reaches the form's window procedure at once, which passes the icon's message to
  // the tray; a left button release is heard as Activate.
  SendMessageW(window, WM_USER + 100, 1, WM_LBUTTONUP);
  // A move over the icon, a pressed button or a double click is the icon's message but tells
  // nothing.
  for (LPARAM mouse : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_LBUTTONDBLCLK}) {
    // True means the message was claimed as the icon's, yet none of these adds an action: the
    // expected list holds only the two releases.
    EXPECT_TRUE(win32backend::DeliverTrayMessage(window, WM_USER + 100, 1, mouse)) << mouse;
  }
  SendMessageW(window, WM_USER + 100, 1, WM_RBUTTONUP);
  // Another message, or the same message to another window, is no icon's.
  EXPECT_FALSE(win32backend::DeliverTrayMessage(window, WM_USER + 101, 1, WM_LBUTTONUP));
  EXPECT_FALSE(win32backend::DeliverTrayMessage(GetDesktopWindow(), WM_USER + 100, 1, 514));
  const std::vector<platform::TrayAction> expected = {platform::TrayAction::Activate,
                                                      platform::TrayAction::ContextMenu};
  EXPECT_EQ(heard, expected);
  tray.deleteIcon(Record());
  // After deleteIcon, the same message to the same window is no longer claimed.
  EXPECT_FALSE(win32backend::DeliverTrayMessage(window, WM_USER + 100, 1, WM_LBUTTONUP));
}

}  // namespace
