// SPDX-License-Identifier: MIT
// A form of the widget model on a plain top-level window, with the Win32 peers of its controls
// and popup menus, on the simulated platform's ports.
#pragma once

#include <windows.h>
// The printer spooler's header names a function of its own AddForm through a macro.
#undef AddForm

#include <gtest/gtest.h>

#include <memory>

#include "backends/sim/sim_platform.h"
#include "backends/win32/control_peers.h"
#include "backends/win32/native_peer.h"
#include "backends/win32/tray.h"
#include "ui/application.h"
#include "ui/form.h"

namespace win32test {

// The form's window routes its controls' notifications and its icons' messages, as every
// form's window does.
inline LRESULT CALLBACK TestFormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (win32backend::RouteNotification(message, wParam, lParam, result)) return result;
  if (win32backend::DeliverTrayMessage(window, message, wParam, lParam)) return 0;
  return DefWindowProcW(window, message, wParam, lParam);
}

class TestFormPeer final : public ui::FormPeer, public win32backend::NativePeer {
 public:
  TestFormPeer() {
    static const ATOM windowClass = [] {
      WNDCLASSEXW wc{};
      wc.cbSize = sizeof(wc);
      wc.lpfnWndProc = TestFormProc;
      wc.hInstance = GetModuleHandleW(nullptr);
      wc.lpszClassName = L"HoralixTestForm";
      return RegisterClassExW(&wc);
    }();
    window_ = CreateWindowExW(0, reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(windowClass)),
                              L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 400, 300, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    win32backend::AttachPeer(window_, this);
  }
  ~TestFormPeer() override { DestroyWindow(window_); }
  TestFormPeer(const TestFormPeer&) = delete;
  TestFormPeer& operator=(const TestFormPeer&) = delete;

  void changed(ui::Prop) override {}
  platform::WindowHandle handle() const override {
    return reinterpret_cast<platform::WindowHandle>(window_);
  }
  HWND hwnd() const override { return window_; }

 private:
  HWND window_;
};

class TestPeers final : public ui::PeerFactory {
 public:
  std::unique_ptr<ui::Peer> createFormPeer(ui::TForm&) override {
    return std::make_unique<TestFormPeer>();
  }
  std::unique_ptr<ui::Peer> createControlPeer(ui::TControl& control) override {
    return win32backend::CreateControlPeer(control);
  }
  std::unique_ptr<ui::Peer> createMenuPeer(ui::TPopupMenu& menu) override {
    return win32backend::CreateMenuPeer(menu);
  }
};

template <class Form>
class Win32FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<ui::TApplication>(sim.ports(), peers);
    form = app->template CreateForm<Form>();
    // A control gets its window when the form first shows; the test form's window stays
    // hidden.
    form->Show();
  }
  void TearDown() override { app.reset(); }

  static HWND Hwnd(const ui::TComponent* c) { return win32backend::HwndOf(*c); }
  static LONG_PTR Style(const ui::TComponent* c) { return GetWindowLongPtrW(Hwnd(c), GWL_STYLE); }
  // A notification the control's window sends to its parent, as the system sends it.
  static LRESULT Notify(const ui::TControl* c, WORD code) {
    HWND w = Hwnd(c);
    return SendMessageW(GetParent(w), WM_COMMAND,
                        MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(w)), code),
                        reinterpret_cast<LPARAM>(w));
  }

  sim::SimPlatform sim;
  TestPeers peers;
  std::unique_ptr<ui::TApplication> app;
  Form* form = nullptr;
};

}  // namespace win32test
