// SPDX-License-Identifier: MIT
#include "ui/control.h"

#include <algorithm>

#include "ui/form.h"

namespace ui {

TComponent::TComponent(TForm& owner, std::string name) : owner_(owner), name_(std::move(name)) {}

TComponent::~TComponent() = default;

void TComponent::AttachPeer(std::unique_ptr<ui::Peer> peer) {
  peer_ = std::move(peer);
}

TControl::TControl(TForm& owner, std::string name, TControl* parent)
    : TComponent(owner, std::move(name)), parent_(parent) {
  if (parent_) {
    // Each new child goes to the end of both lists, so the creation order is the first tab order;
    // it starts with its parent's font.
    parent_->children_.push_back(this);
    parent_->tabList_.push_back(this);
    font_ = parent_->font_;
  }
}

TControl::~TControl() {
  // The peer goes while the control is whole and still its parent's child: a peer may read
  // both as it takes its widget away.
  AttachPeer(nullptr);
  if (!parent_) return;
  // Taking the control out of both lists keeps the parent from holding a pointer to a control that
  // is gone.
  std::erase(parent_->children_, this);
  std::erase(parent_->tabList_, this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // Unchanged bounds send nothing to the peer.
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
  // The form hears of a shown control before the peer, and VisibleChanged runs last.
  if (v) Owner().ControlShown(*this);
  Notify(Prop::Visible);
  VisibleChanged();
}

bool TControl::Showing() const {
  // Walks up to the form: the control is not showing if it or any ancestor is hidden, or an
  // ancestor does not show the child on the path, such as an inactive page.
  for (const TControl* c = this; c; c = c->parent_) {
    if (!c->visible_) return false;
    if (c->parent_ && !c->parent_->ShowsChild(*c)) return false;
  }
  return true;
}

void TControl::SetTabStop(bool v) {
  if (v == tabStop_) return;
  tabStop_ = v;
  Notify(Prop::TabStop);
}

bool TControl::Windowed() const {
  switch (Kind()) {
    case ControlKind::Label:
    case ControlKind::Image:
    case ControlKind::Bevel:
    case ControlKind::Gauge:
      return false;
    default:
      return true;
  }
}

int TControl::TabOrder() const {
  // Only windowed siblings before this one count: with a tab list of label, edit, button the edit
  // is 0, the button 1 and the label -1.
  if (!parent_ || !Windowed()) return -1;
  int order = 0;
  for (const TControl* sibling : parent_->tabList_) {
    if (sibling == this) return order;
    if (sibling->Windowed()) ++order;
  }
  return -1;
}

void TControl::SetTabOrder(int v) {
  const int current = TabOrder();
  if (current < 0) return;
  std::vector<TControl*>& list = parent_->tabList_;
  const auto windowed =
      std::count_if(list.begin(), list.end(), [](const TControl* c) { return c->Windowed(); });
  // The range counts this control too, so with three windowed siblings the order lies between 0
  // and 2.
  v = std::clamp(v, 0, static_cast<int>(windowed) - 1);
  if (v == current) return;
  // This control is taken out first, so the count below runs over the other siblings only.
  std::erase(list, this);
  // In front of the sibling that holds the place now, or last.
  auto at = list.begin();
  // Stops at the windowed sibling now holding place v; inserting in front of it gives this control
  // that place. With a, b, c moving c to 0: the list becomes a, b, the loop stops at a, and the
  // result is c, a, b.
  for (int order = 0; at != list.end(); ++at) {
    if (!(*at)->Windowed()) continue;
    if (order++ == v) break;
  }
  list.insert(at, this);
  Notify(Prop::TabOrder);
}

void TControl::GetTabOrderList(std::vector<TControl*>& list) const {
  for (TControl* child : tabList_) {
    // A control that is not windowed is skipped together with everything inside it.
    if (!child->Windowed()) continue;
    list.push_back(child);
    child->GetTabOrderList(list);
  }
}

bool TControl::CanFocus() const {
  if (!Windowed() || !Showing()) return false;
  // A disabled ancestor makes the control unable to take the focus even if it is enabled itself.
  for (const TControl* c = this; c; c = c->parent_) {
    if (!c->enabled_) return false;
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

void TControl::SetHint(const std::string& v) {
  if (v == hint_) return;
  hint_ = v;
  Notify(Prop::Hint);
}

bool TControl::SetFocus() {
  if (!CanFocus()) return false;
  // The form learns of the focus before the peer is told.
  Owner().FocusGiven(*this);
  Notify(Prop::Focus);
  return true;
}

void TControl::SetAccessibleName(const std::string& v) {
  if (v == accessibleName_) return;
  accessibleName_ = v;
  Notify(Prop::AccessibleName);
}

void TControl::SetAccessibleValue(const std::string& v) {
  if (v == accessibleValue_) return;
  accessibleValue_ = v;
  Notify(Prop::AccessibleValue);
}

void TControl::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter(this);
}

void TControl::MouseLeave() {
  if (OnMouseLeave) OnMouseLeave(this);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

bool TControl::SetTextValue(const std::string& v) {
  // Unchanged text returns false and sends nothing to the peer.
  if (v == text_) return false;
  text_ = v;
  Notify(Prop::Caption);
  return true;
}

}  // namespace ui
