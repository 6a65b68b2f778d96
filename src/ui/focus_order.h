// SPDX-License-Identifier: MIT
// Where the focus keys move the focus in a form: Tab and Shift+Tab along the form's tab stops,
// the arrow keys among the siblings of the focused control.
#pragma once

namespace ui {

class TControl;
class TForm;

enum class FocusKey { Tab, ShiftTab, Left, Right, Up, Down };

// The control an arrow key moves the focus to from `current`: the next (or previous) of its
// parent's windowed children in tab order, round, that can take the focus now, tab stop or
// not. Controls that only hold others (group boxes, panels, pages) are passed over. nullptr
// when no other can take the focus.
TControl* FindNextSibling(const TControl& current, bool goForward);

// The control that the key moves the focus to from `current`, the focused control of the form
// or nullptr: Tab and Shift+Tab go to the next or previous tab stop of the form, Right and
// Down to the next sibling, Left and Up to the previous one; an arrow with no control focused
// goes nowhere. nullptr when the focus stays.
TControl* FocusTarget(const TForm& form, const TControl* current, FocusKey key);

}  // namespace ui
