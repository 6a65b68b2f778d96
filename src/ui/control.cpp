#include "ui/control.h"

#include "ui/form.h"

namespace ui {

TComponent::TComponent(TForm& owner, std::string name) : owner_(owner), name_(std::move(name)) {}

TComponent::~TComponent() = default;

void TComponent::AttachPeer(std::unique_ptr<ui::Peer> peer) {
  peer_ = std::move(peer);
}

TControl::TControl(TForm& owner, std::string name, TControl* parent)
    : TComponent(owner, std::move(name)), parent_(parent) {
  if (parent_) parent_->children_.push_back(this);
  if (parent_) font_ = parent_->font_;
}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Notify(Prop::Bounds);
}

void TControl::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Notify(Prop::Visible);
}

bool TControl::Showing() const {
  for (const TControl* c = this; c; c = c->parent_) {
    if (!c->visible_) return false;
  }
  return true;
}

void TControl::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Notify(Prop::Enabled);
}

void TControl::SetFont(const TFont& f) {
  font_ = f;
  Notify(Prop::Font);
}

void TControl::SetColor(TColor c) {
  color_ = c;
  Notify(Prop::Font);
}

void TControl::SetCursor(TCursor c) {
  if (c == cursor_) return;
  cursor_ = c;
  Notify(Prop::Cursor);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

bool TControl::SetTextValue(const std::string& v) {
  if (v == text_) return false;
  text_ = v;
  Notify(Prop::Caption);
  return true;
}

}  // namespace ui
