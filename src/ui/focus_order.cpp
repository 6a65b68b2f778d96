// SPDX-License-Identifier: MIT
#include "ui/focus_order.h"

#include <algorithm>
#include <vector>

#include "ui/form.h"

namespace ui {

namespace {

// Whether the control only holds others: it shows no focus and takes no key.
bool HoldsOnly(const TControl& control) {
  const ControlKind kind = control.Kind();
  return kind == ControlKind::GroupBox || kind == ControlKind::Panel ||
         kind == ControlKind::TabSheet;
}

}  // namespace

// A control that only holds others is kept in the list when it is the current one, so the search
// still has a place to start; any other holder is left out.
TControl* FindNextSibling(const TControl& current, bool goForward) {
  const TControl* parent = current.Parent();
  if (!parent) return nullptr;
  std::vector<TControl*> siblings;
  for (TControl* child : parent->Children()) {
    if (child->Windowed() && (child == &current || !HoldsOnly(*child))) siblings.push_back(child);
  }
  // stable_sort keeps children with equal tab orders in their parent's order, and the reverse
  // afterwards lets the backward walk use the same loop as the forward one.
  std::stable_sort(siblings.begin(), siblings.end(),
                   [](auto* a, auto* b) { return a->TabOrder() < b->TabOrder(); });
  if (!goForward) std::reverse(siblings.begin(), siblings.end());
  const auto at = std::find(siblings.begin(), siblings.end(), &current);
  if (at == siblings.end()) return nullptr;
  const std::size_t start = static_cast<std::size_t>(at - siblings.begin());
  // Starting at 1 and stopping before the size tries each other sibling once and never `current`
  // itself; with four siblings and `current` at 2 it tries 3, 0, 1.
  for (std::size_t i = 1; i < siblings.size(); ++i) {
    TControl* candidate = siblings[(start + i) % siblings.size()];
    if (candidate->CanFocus()) return candidate;
  }
  return nullptr;
}

TControl* FocusTarget(const TForm& form, const TControl* current, FocusKey key) {
  TControl* next = nullptr;
  switch (key) {
    case FocusKey::Tab:
    case FocusKey::ShiftTab:
      next = form.FindNextControl(current, key == FocusKey::Tab, true);
      break;
    case FocusKey::Left:
    case FocusKey::Right:
    case FocusKey::Up:
    case FocusKey::Down:
      if (current)
        next = FindNextSibling(*current, key == FocusKey::Right || key == FocusKey::Down);
      break;
  }
  // FindNextControl wraps round to `current` when no other control can take the focus, and that
  // counts as the focus staying.
  return next == current ? nullptr : next;
}

}  // namespace ui
