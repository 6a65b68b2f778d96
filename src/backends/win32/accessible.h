// SPDX-License-Identifier: MIT
// What a control tells assistive technology (a screen reader, through MSAA) beyond what its
// native window says of itself: a name where the caption does not name it, a value where the
// control shows it only as a picture, a role where the window is drawn by the program.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

namespace win32backend {

struct AccessibleFacts {
  // Empty leaves the name, the value or the role to the native window.
  std::wstring name;
  std::wstring value;
  LONG role = 0;

  bool any() const { return !name.empty() || !value.empty() || role != 0; }
};

// The answer to WM_GETOBJECT for the client area of `window`: the system's standard object for
// the window, with the facts answered over it and everything else left to it. The object holds
// the facts weakly: a client may keep it after the window is gone, and then it answers
// CO_E_OBJNOTCONNECTED. 0 when no object could be made (the default handling then answers).
LRESULT AccessibleObjectResult(HWND window, WPARAM wParam,
                               const std::shared_ptr<const AccessibleFacts>& facts);

}  // namespace win32backend
