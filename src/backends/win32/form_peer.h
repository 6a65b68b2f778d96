// SPDX-License-Identifier: MIT
// The peer of a form: a top-level window of its own class whose client area holds the form's
// controls, and whose window procedure hands the system's events to the model.
#pragma once

#include <windows.h>

#include <vector>

#include "backends/win32/native_peer.h"
#include "ui/form.h"

namespace win32backend {

class Win32FormPeer final : public ui::FormPeer, public NativePeer {
 public:
  explicit Win32FormPeer(ui::TForm& form);
  ~Win32FormPeer() override;
  Win32FormPeer(const Win32FormPeer&) = delete;
  Win32FormPeer& operator=(const Win32FormPeer&) = delete;

  void changed(ui::Prop what) override;
  platform::WindowHandle handle() const override;
  HWND hwnd() const override { return window_; }
  ui::TForm& form() const { return form_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // The system is about to move the window: a move that the program did not ask for (the
  // user's drag, another program's) first passes the model's position-changing handler,
  // which may change the place.
  void positionChanging(WINDOWPOS& pos);
  // The window has moved; a move that the program did not ask for reaches the model.
  void positionChanged();
  void applyGeometry();
  void applyStyle();
  void applyVisible();
  void applyTitle();
  void applyModal();
  template <class Event>
  void handleEvent(Event&& event);

  ui::TForm& form_;
  HWND window_ = nullptr;
  // The program's own SetWindowPos is on the stack: the model has placed the window already.
  bool placing_ = false;
  bool shownBefore_ = false;
  bool paintPosted_ = false;
  // The control that had the focus when the window was last deactivated.
  HWND focus_ = nullptr;
  // While the form is modal: the form windows it disabled, and the window active before.
  std::vector<HWND> disabledByModal_;
  HWND activeBeforeModal_ = nullptr;
};

// The keys that move the focus in the form whose window is `window`, as the class library
// moves it: Tab and Shift+Tab along the model's Tab path through the tab stops, the arrow keys
// among the focused control's siblings in their Tab order. A control that takes the key for
// itself (its WM_GETDLGCODE says so) keeps it. True when the key was used.
bool MoveFocusByKey(HWND window, const MSG& message);

// A key pressed in the form whose window is `window`, offered to the form before the focused
// control gets it. True when the form took it: then its repeats and its release are the
// form's too, and the control never hears of the key.
bool OfferShortCut(HWND window, const MSG& message);

// Whether the window is the window of a form.
bool IsFormWindow(HWND window);
// The form windows of the calling thread.
std::vector<HWND> FormWindows();

// Closes the application's main form through the model, as its close box would: the close
// sequence runs and may refuse. Without any form window, the message loop quits.
void CloseMainForm();

}  // namespace win32backend
