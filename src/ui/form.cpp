// SPDX-License-Identifier: MIT
#include "ui/form.h"

#include <algorithm>
#include <atomic>

#include "ui/application.h"
#include "ui/menus.h"
#include "ui/placement.h"
#include "ui/stdctrls.h"

namespace ui {

namespace {
// Handles for forms whose backend gives no native window.
platform::WindowHandle NextFallbackHandle() {
  // The atomic add keeps two calls at once from getting one handle; each call adds 4, so the first
  // form gets 0x10004 and the next 0x10008.
  static std::atomic<platform::WindowHandle> next{0x10000};
  return next += 4;
}
}  // namespace

TForm::TForm(TApplication& app, std::string name)
    : TControl(*this, std::move(name), nullptr), app_(app), fallbackHandle_(NextFallbackHandle()) {
  // A new form starts hidden, so the check in ShowModal passes and CreatePeers leaves the
  // controls' peers until the form is first shown.
  SetVisible(false);
}

TForm::~TForm() {
  // Controls reach their parents while they go; drop the children before the containers.
  while (!components_.empty()) components_.pop_back();
}

TComponent* TForm::FindComponent(const std::string& name) const {
  for (const auto& c : components_) {
    // With two components of one name, the one made first is returned.
    if (c->Name() == name) return c.get();
  }
  return nullptr;
}

void TForm::SetBounds(int left, int top, int width, int height) {
  TWindowPos pos{left, top, width, height};
  // The handler may move pos.x and pos.y; width and height come from the arguments, so a size it
  // writes into cx or cy is dropped.
  if (OnWindowPosChanging) OnWindowPosChanging(this, pos);
  TControl::SetBounds(pos.x, pos.y, width, height);
}

void TForm::WindowMoved(int left, int top) {
  // Calls the base SetBounds directly, past OnWindowPosChanging, so the place the window manager
  // gave is taken as it is.
  TControl::SetBounds(left, top, Width(), Height());
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  Notify(Prop::BorderStyle);
}

void TForm::SetWindowState(TWindowState state) {
  if (state == windowState_) return;
  windowState_ = state;
  Notify(Prop::WindowState);
}

platform::FrameSize TForm::Frame() const {
  return app_.Platform().windows.frameSize(borderStyle_ == TFormBorderStyle::bsSingle);
}

int TForm::ClientWidth() const {
  // An outer width of 400 and a frame width of 16 give a client width of 384.
  return Width() - Frame().width;
}

int TForm::ClientHeight() const {
  return Height() - Frame().height;
}

void TForm::SetClientSize(int width, int height) {
  const platform::FrameSize frame = Frame();
  // Goes through the form's own SetBounds, so OnWindowPosChanging still sees a resize and may move
  // the place.
  SetBounds(Left(), Top(), width + frame.width, height + frame.height);
}

platform::WindowHandle TForm::Handle() const {
  // A form with no peer, or with a peer that is no FormPeer, answers with the handle it took when
  // it was made.
  if (auto* peer = dynamic_cast<FormPeer*>(Peer())) return peer->handle();
  return fallbackHandle_;
}

void TForm::Close() {
  TCloseAction action = TCloseAction::caHide;
  // The handler starts from caHide; only caNone keeps the window open and modal, and caFree hides
  // the window just as caHide does.
  if (OnClose) OnClose(this, action);
  if (action == TCloseAction::caNone) return;
  if (app_.MainForm() == this) {
    app_.Terminate();
  } else {
    Hide();
  }
  // Only a form between ShowModal and its close goes on to clear the flag, tell the peer and leave
  // the nested loop.
  if (!modal_) return;
  modal_ = false;
  Notify(Prop::Modal);
  app_.Platform().loop.quitNested();
}

void TForm::ShowModal() {
  // The check on modal_ also keeps a second ShowModal from nesting another loop on the same form.
  if (Visible() || modal_) throw Exception("Cannot make a visible window modal");
  modal_ = true;
  // A window takes its modality before it is shown.
  Notify(Prop::Modal);
  Show();
  // Blocks here until Close calls quitNested.
  app_.Platform().loop.runNested();
}

void TForm::VisibleChanged() {
  // Picks the handler that matches the new visibility: OnShow for a show, OnHide for a hide.
  const TNotifyEvent& event = Visible() ? OnShow : OnHide;
  if (event) event(this);
}

void TForm::BringToFront() {
  app_.Platform().windows.setForegroundWindow(Handle());
}

void TForm::CenterOnDesktop() {
  const platform::Rect area = app_.Platform().windows.workArea();
  // A work area from 0 to 1920 and a width of 800 give x = 560; a window wider than the area gets
  // a place left of the area, which KeepInside corrects.
  TWindowPos pos{area.left + (area.right - area.left - Width()) / 2,
                 area.top + (area.bottom - area.top - Height()) / 2, Width(), Height()};
  // A window larger than the work area, as a high scale makes it, keeps its title bar inside.
  KeepInside(pos, area);
  // Through the form's SetBounds, so OnWindowPosChanging may still move the centred place.
  SetBounds(pos.x, pos.y, Width(), Height());
}

void TForm::Paint() {
  if (OnPaint) OnPaint(this);
}

void TForm::PressEnter() {
  // Only the first default button in the order of Make that is showing and enabled is clicked.
  for (const auto& c : components_) {
    auto* button = dynamic_cast<TButton*>(c.get());
    if (button && button->Default() && button->Showing() && button->Enabled()) {
      button->Click();
      return;
    }
  }
}

bool TForm::ShortCut(const TShortCut& key) {
  bool handled = false;
  if (OnShortCut) OnShortCut(key, handled);
  // Only Escape with no modifier goes on to the cancel button; a key the handler took, or any
  // other key, returns here.
  if (handled || key != TShortCut{.key = vkEscape}) return handled;
  for (const auto& c : components_) {
    auto* button = dynamic_cast<TButton*>(c.get());
    if (button && button->Cancel() && button->Showing() && button->Enabled()) {
      button->Click();
      return true;
    }
  }
  return false;
}

const std::string& TForm::WindowTitle() const {
  const bool isMain = app_.MainForm() == this;
  // An empty application title falls back to the caption, as does any form but the main one.
  return isMain && !app_.Title().empty() ? app_.Title() : Caption();
}

TControl* TForm::FindNextControl(const TControl* current, bool goForward, bool checkTabStop) const {
  std::vector<TControl*> list;
  GetTabOrderList(list);
  if (!goForward) std::reverse(list.begin(), list.end());
  const auto start = std::find(list.begin(), list.end(), current);
  // From the control after `current`, round to `current` itself.
  const std::size_t first = start == list.end() ? 0 : start - list.begin() + 1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    TControl* candidate = list[(first + i) % list.size()];
    // With checkTabStop false, a control that can take the focus but is no tab stop may be chosen.
    if (candidate->CanFocus() && (!checkTabStop || candidate->TabStop())) return candidate;
  }
  return nullptr;
}

void TForm::CreatePeers(PeerFactory& factory) {
  peerFactory_ = &factory;
  // The form's peer comes first because a control's peer needs a parent that has one; the controls
  // wait for ControlShown.
  AttachPeer(factory.createFormPeer(*this));
  for (const auto& c : components_) {
    if (auto* menu = dynamic_cast<TPopupMenu*>(c.get())) {
      menu->AttachPeer(factory.createMenuPeer(*menu));
    }
  }
  // A form that is already visible when the backend arrives realizes its controls now, as a later
  // show would.
  if (Visible()) ControlShown(*this);
}

void TForm::ControlShown(TControl& control) {
  // Only the form's own show turns realization on; a control shown before that gets its peer when
  // the form is shown.
  if (&control == this) peersRealized_ = true;
  if (!peerFactory_ || !peersRealized_) return;
  // In the order the controls were made, so the widgets are made in the order they would
  // have been all at once: a parent always comes before its children.
  bool made = false;
  for (const auto& c : components_) {
    auto* child = dynamic_cast<TControl*>(c.get());
    // One pass is enough because a parent is made before its children, so it has its peer by the
    // time they are checked.
    if (!child || child->Peer() || !NeedsPeer(*child)) continue;
    child->AttachPeer(peerFactory_->createControlPeer(*child));
    // The factory may give nullptr, so only a peer that was really made counts.
    made = made || child->Peer();
  }
  // The Tab key's path takes in the new windows.
  if (made) Notify(Prop::TabOrder);
}

bool TForm::IsRealizedOpen(const TControl& control) const {
  // Walks up to the form: every control on the way must have a peer, be visible and be shown by
  // its parent, and the form ends the walk with whether it was shown.
  if (&control == this) return peersRealized_;
  const TControl* parent = control.Parent();
  return control.Peer() != nullptr && control.Visible() && parent && parent->ShowsChild(control) &&
         IsRealizedOpen(*parent);
}

bool TForm::NeedsPeer(const TControl& control) const {
  const TControl* parent = control.Parent();
  if (!parent || !IsRealizedOpen(*parent)) return false;
  // A page needs its peer even when hidden or not chosen, since its tab shows.
  return control.Kind() == ControlKind::TabSheet ||
         (control.Visible() && parent->ShowsChild(control));
}

}  // namespace ui
