// SPDX-License-Identifier: MIT
// Top-level windows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/window_manager.h"
#include "ui/control.h"

namespace ui {

class TApplication;

enum class TFormBorderStyle { bsNone, bsSingle };
enum class TWindowState { wsNormal, wsMinimized };
enum class TCloseAction { caNone, caHide, caFree };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

// The place and outer size a window is about to take.
struct TWindowPos {
  int x = 0, y = 0, cx = 0, cy = 0;
};
using TWindowPosChangingEvent = std::function<void(TObject* Sender, TWindowPos& Pos)>;

// Virtual-key codes of the keys a window may take before its controls: letters and digits are
// their upper-case characters.
enum : std::uint16_t { vkSpace = 0x20, vkEscape = 0x1B, vkF2 = 0x71 };
// A key pressed with the modifiers held down with it.
struct TShortCut {
  std::uint16_t key = 0;
  bool ctrl = false, alt = false, shift = false;
  bool operator==(const TShortCut&) const = default;
};
// A key pressed while the window is active, before the control with the focus sees it; the
// handler sets Handled to take it, and the control never gets it.
using TShortCutEvent = std::function<void(const TShortCut& Key, bool& Handled)>;

// A peer of a form also owns the native window that the handle names.
class FormPeer : public Peer {
 public:
  virtual platform::WindowHandle handle() const = 0;
};

// A form: its bounds are outer window sizes in screen pixels; it owns every component made
// with Make().
class TForm : public TControl {
 public:
  TForm(TApplication& app, std::string name);
  ~TForm() override;
  ControlKind Kind() const override { return ControlKind::Form; }
  std::string ClassName() const override { return "TForm"; }
  TApplication& Application() const { return app_; }

  template <class T, class... Args>
  T* Make(Args&&... args) {
    auto owned = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T* raw = owned.get();
    components_.push_back(std::move(owned));
    return raw;
  }
  const std::vector<std::unique_ptr<TComponent>>& Components() const { return components_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* FindComponent(const std::string& name) const;

  // Every change of place or size that the program makes, even one to the same bounds, first
  // passes OnWindowPosChanging, which may change the place; the size stays as asked.
  void SetBounds(int left, int top, int width, int height) override;
  // The window manager moved the window (the user drags it): the model follows as it is.
  void WindowMoved(int left, int top);
  // The user's move has come to rest: the place passes OnWindowPosChanging as a move of the
  // program's would.
  void UserMoveEnded() { SetBounds(Left(), Top(), Width(), Height()); }

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState state);
  // Client size follows from the outer size and the frame that the window manager gives the
  // border style.
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientSize(int width, int height);

  platform::WindowHandle Handle() const;

  // Runs the close handler; unless it refuses, the main form's close ends the application
  // and any other form is hidden. An error in the handler leaves the window open. A modal
  // form's close ends its modal loop.
  void Close();
  // Raises the window above the others and gives it the keyboard.
  void BringToFront();
  // Places the window, at its present size, in the middle of the part of the desktop that the
  // panels leave free.
  void CenterOnDesktop();
  // Shows the form above the others, which take no input until it closes, and runs a loop of
  // its own until then. A form that is showing already cannot become modal.
  void ShowModal();
  // Between ShowModal and the close.
  bool Modal() const { return modal_; }
  // The window was painted.
  void Paint();
  // The Enter key: clicks the default button that is showing.
  void PressEnter();
  // The control the program gave the keyboard focus to last (TControl::SetFocus); nullptr
  // before any.
  TControl* ActiveControl() const { return activeControl_; }
  void FocusGiven(TControl& control) { activeControl_ = &control; }
  // A key pressed while the window is active, offered before the focused control gets it: true
  // when the window took it. Escape that the window's handler leaves clicks the cancel button
  // that is showing and enabled, as Enter does the default one. A key held down is offered once;
  // its repeats go where the first press went.
  bool ShortCut(const TShortCut& key);
  // The application title changed; a peer that shows it redraws.
  void TitleChanged() { Notify(Prop::Title); }
  // The text of the window's title bar and taskbar button, which a desktop shows as one: on
  // the main form the application's title when it has one, else the caption.
  const std::string& WindowTitle() const;

  // The control that the Tab key moves the focus to from `current` (from the start when it
  // is null), forward or backward and wrapping around; with `checkTabStop` only tab stops.
  // nullptr when no control can take the focus.
  TControl* FindNextControl(const TControl* current, bool goForward, bool checkTabStop) const;

  // Gives the form and every popup menu a peer from the backend. A control gets its peer when
  // it can first be seen: when the form is first shown, for the controls that show then, and
  // later when a control is shown or its page is chosen. A hidden part of the window (a
  // panel, a page, a form never opened) costs no native widgets until it is needed.
  void CreatePeers(PeerFactory& factory);
  // A control became visible, or a page control chose its page: it and the controls inside it
  // that show get their peers, once the form was shown.
  void ControlShown(TControl& control);

  // Runs once the form and its components exist and the form has its peer (see
  // TApplication::CreateForm); the controls get theirs when the form is first shown.
  TNotifyEvent OnCreate;
  // Run when the window is shown or hidden (not when it is minimized or restored).
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnPaint;
  TCloseEvent OnClose;
  TWindowPosChangingEvent OnWindowPosChanging;
  TShortCutEvent OnShortCut;

 private:
  TApplication& app_;
  std::vector<std::unique_ptr<TComponent>> components_;
  TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSingle;
  TWindowState windowState_ = TWindowState::wsNormal;
  bool modal_ = false;
  platform::WindowHandle fallbackHandle_;
  TControl* activeControl_ = nullptr;

  // The backend that gives the controls their peers; set once the form's own peer exists.
  PeerFactory* peerFactory_ = nullptr;
  // Whether the form was shown: from then on, a control gets its peer as soon as it shows.
  bool peersRealized_ = false;

  platform::FrameSize Frame() const;
  void VisibleChanged() override;
  // Whether a control with a peer is showing within the form, so its children that show
  // need peers too.
  bool IsRealizedOpen(const TControl& control) const;
  // A control needs its peer once it shows inside an open parent; a page as soon as its page
  // control is open, since its tab is seen whichever page is chosen.
  bool NeedsPeer(const TControl& control) const;
};

}  // namespace ui
