// SPDX-License-Identifier: MIT
// Controls' hints as tooltips: one tooltip window per form, whose tools are the form's
// controls that have a hint, shown also while a control is disabled.
#pragma once

#include <windows.h>

#include <string>

namespace win32backend {

// Shows the hint while the mouse pointer rests on the control; an empty hint shows none. The
// form's tooltip is made on the first hint.
void SetHint(HWND control, const std::string& hint);
// Takes away the control's hint; the control's window is going.
void RemoveHint(HWND control);
// Something on the form of the window moved, was shown or hidden, or changed its page: the
// hints' rectangles follow.
void UpdateHintPlaces(HWND window);
// Hands a mouse message of a window on a form to the form's tooltip. Disabled controls get no
// mouse messages of their own, so the tools are rectangles of the form's client area, found
// from the form's mouse messages whatever window under the form received them.
void RelayHintMouse(const MSG& message);
// The form's tooltip window; nullptr until the form has a hint.
HWND HintWindowOf(HWND form);

}  // namespace win32backend
