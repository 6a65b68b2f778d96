#include "ui/form.h"

#include <atomic>

#include "ui/application.h"
#include "ui/menus.h"
#include "ui/stdctrls.h"

namespace ui {

namespace {
// Handles for forms whose backend gives no native window.
platform::WindowHandle NextFallbackHandle() {
  static std::atomic<platform::WindowHandle> next{0x10000};
  return next += 4;
}
}  // namespace

TForm::TForm(TApplication& app, std::string name)
    : TControl(*this, std::move(name), nullptr), app_(app), fallbackHandle_(NextFallbackHandle()) {
  SetVisible(false);
}

TForm::~TForm() {
  // Controls reach their parents while they go; drop the children before the containers.
  while (!components_.empty()) components_.pop_back();
}

TComponent* TForm::FindComponent(const std::string& name) const {
  for (const auto& c : components_) {
    if (c->Name() == name) return c.get();
  }
  return nullptr;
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

int TForm::ClientWidth() const {
  return Width() - (borderStyle_ == TFormBorderStyle::bsSingle ? kFrameWidth : 0);
}

int TForm::ClientHeight() const {
  return Height() - (borderStyle_ == TFormBorderStyle::bsSingle ? kFrameHeight : 0);
}

void TForm::SetClientSize(int width, int height) {
  bool framed = borderStyle_ == TFormBorderStyle::bsSingle;
  SetBounds(Left(), Top(), width + (framed ? kFrameWidth : 0),
            height + (framed ? kFrameHeight : 0));
}

platform::WindowHandle TForm::Handle() const {
  if (auto* peer = dynamic_cast<FormPeer*>(Peer())) return peer->handle();
  return fallbackHandle_;
}

void TForm::Close() {
  TCloseAction action = TCloseAction::caHide;
  if (OnClose) OnClose(this, action);
  if (action == TCloseAction::caNone) return;
  if (app_.MainForm() == this) {
    app_.Terminate();
  } else {
    Hide();
  }
}

void TForm::Paint() {
  if (OnPaint) OnPaint(this);
}

void TForm::PressEnter() {
  for (const auto& c : components_) {
    auto* button = dynamic_cast<TButton*>(c.get());
    if (button && button->Default() && button->Showing() && button->Enabled()) {
      button->Click();
      return;
    }
  }
}

void TForm::CreatePeers(PeerFactory& factory) {
  AttachPeer(factory.createFormPeer(*this));
  for (const auto& c : components_) {
    if (auto* control = dynamic_cast<TControl*>(c.get())) {
      control->AttachPeer(factory.createControlPeer(*control));
    } else if (auto* menu = dynamic_cast<TPopupMenu*>(c.get())) {
      menu->AttachPeer(factory.createMenuPeer(*menu));
    }
  }
}

}  // namespace ui
