// SPDX-License-Identifier: MIT
// The main window's keys and the about box's Escape, pressed in the focused control and
// carried by the message loop to the window, on native windows over the simulated ports.
#include <windows.h>
// The printer spooler's header names a function of its own AddForm through a macro.
#undef AddForm

#include <gtest/gtest.h>

#include <memory>

#include "about/about.h"
#include "app/main.h"
#include "app/main_components.h"
#include "backends/sim/sim_platform.h"
#include "backends/win32/control_peers.h"
#include "backends/win32/event_loop.h"
#include "backends/win32/native_peer.h"
#include "backends/win32/peer_factory.h"
#include "ui/application.h"

namespace {

class Win32MainWindowKeysTest : public testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<ui::TApplication>(sim.ports(), peers);
    form = app->CreateForm<Tmainform>();
    about = app->CreateForm<Taboutform>();
    app->Run();  // shows the main window; the simulated loop returns at once
    activate(*form);
  }
  void TearDown() override {
    BYTE keys[256] = {};
    SetKeyboardState(keys);
    app.reset();
  }

  static HWND WindowOf(const ui::TComponent& component) { return win32backend::HwndOf(component); }
  static void activate(const ui::TForm& window) {
    SetActiveWindow(WindowOf(window));
    ASSERT_EQ(GetActiveWindow(), WindowOf(window));
  }
  // A key pressed and released in the control with the focus, Ctrl held down or not.
  void press(WPARAM key, bool ctrl = false) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(keys);
    HWND target = GetFocus() ? GetFocus() : GetActiveWindow();
    PostMessageW(target, WM_KEYDOWN, key, 1);
    PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
    loop.processMessages();
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
  }
  static ui::TControl* focused() { return win32backend::ControlOfWindow(GetFocus()); }

  sim::SimPlatform sim;
  win32backend::Win32PeerFactory peers;
  win32backend::Win32EventLoop loop;
  std::unique_ptr<ui::TApplication> app;
  Tmainform* form = nullptr;
  Taboutform* about = nullptr;
};

TEST_F(Win32MainWindowKeysTest, TheWindowsKeysReachItFromTheFocusedControl) {
  SetFocus(WindowOf(*form->timerstartbtn));
  // Ctrl+1/2/3 choose a mode.
  for (const int mode : {1, 2, 0}) {
    press('1' + mode, true);
    EXPECT_EQ(form->timerlist->ItemIndex(), mode);
  }
  // Ctrl+M puts the focus on the mode list.
  press('M', true);
  EXPECT_EQ(focused(), form->timerlist);
  // Ctrl+O and F2 open and close the options; Escape closes them.
  press('O', true);
  EXPECT_TRUE(form->settingspgs->Visible());
  press(VK_F2);
  EXPECT_FALSE(form->settingspgs->Visible());
  press(VK_F2);
  EXPECT_TRUE(form->settingspgs->Visible());
  press(VK_ESCAPE);
  EXPECT_FALSE(form->settingspgs->Visible());
}

TEST_F(Win32MainWindowKeysTest, EscapeClosesTheAboutBox) {
  app->HandleEvent([this] { form->about3btn->Click(); });
  ASSERT_TRUE(about->Visible());
  activate(*about);
  press(VK_ESCAPE);
  EXPECT_FALSE(about->Visible());
  EXPECT_FALSE(about->Modal());
  EXPECT_TRUE(IsWindowEnabled(WindowOf(*form)));
}

}  // namespace
