// SPDX-License-Identifier: MIT
// The base of the peers of controls on native Windows controls: the window at the model's
// place, shown and enabled as the model says, in the model's font and colours; the user's
// input goes back through the application's event boundary. Each family of control kinds
// makes its peers in a file of its own.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "backends/win32/accessible.h"
#include "backends/win32/native_peer.h"
#include "ui/comctrls.h"
#include "ui/control.h"
#include "ui/peer.h"
#include "ui/stdctrls.h"

namespace win32backend {

// A change of a window's place among its siblings only.
constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

HINSTANCE Instance();
// Changes the style bits of the mask to those of `bits`, and has the window drawn anew.
void SetStyleBits(HWND window, LONG_PTR mask, LONG_PTR bits);

// A change from the model never comes back as the user's input: notifications are ignored
// while a change is applied.
class ControlPeer : public ui::Peer, public NativePeer {
 public:
  explicit ControlPeer(ui::TControl& control) : control_(control) {}
  // A derived peer with more windows lets them go in its own destructor.
  ~ControlPeer() override;
  ControlPeer(const ControlPeer&) = delete;
  ControlPeer& operator=(const ControlPeer&) = delete;

  HWND hwnd() const override { return hwnd_; }
  ui::TControl& control() const { return control_; }

  // Puts the control's windows over their siblings.
  virtual void stackOnTop();

  void changed(ui::Prop what) final;
  // Applies every property of the model at once. The window takes its size before its text:
  // an edit given a text while it has no width scrolls to the text's end and stays so.
  void syncAll();

  bool notify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  // A message of the control's own window; true when handled, with the answer in result.
  virtual bool windowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // A message of a window of the holder class: the drawn controls paint themselves here.
  virtual bool holderMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  // The window is gone with its parent; the peer stays until the model lets it go.
  virtual void windowGone(HWND window) {
    if (window != hwnd_) return;
    hwnd_ = nullptr;
    accessible_.reset();
  }

  // Answers WM_GETOBJECT for `window`, the control's window or one that speaks for it, where
  // the control tells assistive technology more than the native window does. False leaves
  // the answer to the window's own handling.
  bool accessibleObject(HWND window, WPARAM wParam, LPARAM lParam, LRESULT& result);

 protected:
  // Makes the control's window, hidden until the model's state is applied.
  void create(const wchar_t* windowClass, DWORD style, DWORD exStyle = 0);
  // Makes a window of the holder class.
  void createHolder(DWORD style, DWORD exStyle = 0);
  // Links a window of the peer's with it: its notifications and its own messages come here.
  void adopt(HWND window);
  void release(HWND window);
  virtual void destroyWindow();
  // Makes the window anew with other creation styles, and shows the model on it.
  void recreate(const std::function<void()>& createWindow);

  virtual void apply(ui::Prop what);
  virtual bool command(WORD, LPARAM) { return false; }
  virtual bool notification(const NMHDR&, LRESULT&) { return false; }
  virtual bool scrolled() { return false; }
  // The place of the window inside its parent, in device pixels.
  virtual void place();
  virtual bool shown() const { return control_.Visible(); }
  // Whether the mouse's coming, going and clicks on the window are the model's (labels and
  // pictures; the other controls report what they do with it).
  virtual bool reportsMouse() const { return false; }
  // Whether the Tab key may stop at the control.
  virtual bool takesFocus() const { return control_.Windowed(); }
  // The colours of a system control's text and background.
  virtual HBRUSH colors(HDC dc, UINT message);
  // The colour behind the control: its parent's.
  ui::TColor parentColor() const {
    return control_.Parent() ? control_.Parent()->Color() : ui::clBtnFace;
  }

  // The role the control has for assistive technology where the native window does not say
  // it (a window drawn here); 0 leaves it to the window.
  virtual LONG accessibleRole() const { return 0; }
  // Another window of the control that assistive technology sees as the control (a combo
  // box's edit field, which takes the focus for it): it answers with the control's facts.
  void speakThrough(HWND window);

  // Runs the user's input in the model, then shows whatever state the model ended in.
  void userInput(const std::function<void()>& input, ui::Prop resync);
  ui::TApplication& app() const;
  bool applying() const { return applying_ > 0; }

  ui::TControl& control_;
  HWND hwnd_ = nullptr;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);

 private:
  AccessibleFacts accessibleFacts() const;
  // The facts given to assistive technology for the current window, once one asked for them;
  // reset with the window, so that an object a client keeps is then disconnected.
  std::shared_ptr<AccessibleFacts> accessible_;
  int applying_ = 0;
  bool tracking_ = false;
};

// A peer whose window is of the holder class and draws itself.
class DrawnPeer : public ControlPeer {
 public:
  using ControlPeer::ControlPeer;
  bool holderMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 protected:
  virtual void paint(HDC, const RECT&) {}
  void paintWithFont(HDC dc);
  void apply(ui::Prop what) override;
};

// The peer of each control kind, with its window made as a child of its parent's.
// label_peers.cpp: the controls drawn on their parent.
std::unique_ptr<ControlPeer> MakeLabelPeer(ui::TLabel& label);
std::unique_ptr<ControlPeer> MakeImagePeer(ui::TImage& image);
std::unique_ptr<ControlPeer> MakeBevelPeer(ui::TBevel& bevel);
// edit_peers.cpp
std::unique_ptr<ControlPeer> MakeEditPeer(ui::TEdit& edit);
std::unique_ptr<ControlPeer> MakeMemoPeer(ui::TMemo& memo);
// button_peers.cpp
std::unique_ptr<ControlPeer> MakeButtonPeer(ui::TButton& button);
std::unique_ptr<ControlPeer> MakeCheckBoxPeer(ui::TCheckBox& box);
std::unique_ptr<ControlPeer> MakeRadioButtonPeer(ui::TRadioButton& radio);
// list_peers.cpp
std::unique_ptr<ControlPeer> MakeComboBoxPeer(ui::TComboBox& combo);
std::unique_ptr<ControlPeer> MakeListBoxPeer(ui::TListBox& list);
// container_peers.cpp
std::unique_ptr<ControlPeer> MakeGroupBoxPeer(ui::TGroupBox& group);
std::unique_ptr<ControlPeer> MakePanelPeer(ui::TPanel& panel);
std::unique_ptr<ControlPeer> MakePageControlPeer(ui::TPageControl& pages);
std::unique_ptr<ControlPeer> MakeTabSheetPeer(ui::TTabSheet& sheet);
// range_peers.cpp
std::unique_ptr<ControlPeer> MakeTrackBarPeer(ui::TTrackBar& track);
std::unique_ptr<ControlPeer> MakeSpinEditPeer(ui::TSpinEdit& spin);
std::unique_ptr<ControlPeer> MakeGaugePeer(ui::TGauge& gauge);

}  // namespace win32backend
