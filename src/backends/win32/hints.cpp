// SPDX-License-Identifier: MIT
#include "backends/win32/hints.h"

#include <windows.h>
// The common controls need the base definitions above.
#include <commctrl.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "backends/win32/dpi.h"
#include "backends/win32/text.h"

namespace win32backend {

namespace {

constexpr UINT_PTR kFormSubclassId = 0x484c5848;  // "HLXH"
constexpr UINT_PTR kTipSubclassId = 0x484c5854;   // "HLXT"
// A long hint wraps at this width, in model pixels.
constexpr int kTipWidth = 320;

struct Tool {
  HWND control;
  std::wstring text;
  RECT place;
};

// The tooltip of a form and its tools, in the order the tooltip holds them: a control comes
// before the controls that contain it, since the tooltip takes the first tool under the point.
struct FormHints {
  HWND tip = nullptr;
  std::vector<Tool> tools;
};

// The forms of the user-interface thread that have a tooltip.
std::map<HWND, std::unique_ptr<FormHints>>& Forms() {
  static std::map<HWND, std::unique_ptr<FormHints>> forms;
  return forms;
}

HWND FormOf(HWND window) {
  return window ? GetAncestor(window, GA_ROOT) : nullptr;
}

FormHints* HintsOf(HWND form) {
  const auto found = Forms().find(form);
  return found == Forms().end() ? nullptr : found->second.get();
}

TTTOOLINFOW ToolInfo(HWND form, HWND control) {
  TTTOOLINFOW info{};
  // The record as the first common controls with lParam knew it: every version takes it.
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  info.hwnd = form;
  info.uId = reinterpret_cast<UINT_PTR>(control);
  return info;
}

// The part of the control that shows on the form, in the form's client coordinates (device
// pixels); empty while the control or a window it lies in is hidden.
RECT PlaceOnForm(HWND form, HWND control) {
  RECT place{};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&place), 2);
  for (HWND window = control; window && window != form; window = GetParent(window)) {
    if (!(GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE)) return RECT{};
    const HWND parent = GetParent(window);
    if (!parent) break;
    // A control shows only inside its holder's client area.
    RECT inside{};
    GetClientRect(parent, &inside);
    MapWindowPoints(parent, form, reinterpret_cast<POINT*>(&inside), 2);
    if (!IntersectRect(&place, &place, &inside)) return RECT{};
  }
  return place;
}

void AddTool(HWND form, const FormHints& hints, const Tool& tool) {
  TTTOOLINFOW info = ToolInfo(form, tool.control);
  info.uFlags = TTF_TRANSPARENT;
  info.rect = tool.place;
  info.lpszText = const_cast<wchar_t*>(tool.text.c_str());
  SendMessageW(hints.tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void DeleteTool(HWND form, const FormHints& hints, HWND control) {
  TTTOOLINFOW info = ToolInfo(form, control);
  SendMessageW(hints.tip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void UpdatePlaces(HWND form, FormHints& hints) {
  for (Tool& tool : hints.tools) {
    const RECT place = PlaceOnForm(form, tool.control);
    if (EqualRect(&place, &tool.place)) continue;
    tool.place = place;
    TTTOOLINFOW info = ToolInfo(form, tool.control);
    info.rect = place;
    SendMessageW(hints.tip, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
  }
}

// The tooltip asks which window lies under a point to see whether the pointer is still on
// its tool. The tools belong to the form, so every window of the form answers as the form:
// a disabled control, which the system passes over, stays in its tool.
LRESULT CALLBACK TipProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                         DWORD_PTR form) {
  if (message == TTM_WINDOWFROMPOINT && lParam) {
    const HWND under = WindowFromPoint(*reinterpret_cast<const POINT*>(lParam));
    if (under && FormOf(under) == reinterpret_cast<HWND>(form)) {
      return static_cast<LRESULT>(form);
    }
    return reinterpret_cast<LRESULT>(under);
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(window, TipProc, id);
  return DefSubclassProc(window, message, wParam, lParam);
}

// The form's tooltip goes with the form's window.
LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                          DWORD_PTR) {
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, FormProc, id);
    Forms().erase(window);
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

FormHints* MakeHints(HWND form) {
  static const bool initialized = [] {
    INITCOMMONCONTROLSEX classes{};
    classes.dwSize = sizeof(classes);
    classes.dwICC = ICC_BAR_CLASSES;
    return InitCommonControlsEx(&classes) != FALSE;
  }();
  (void)initialized;
  // Owned by the form: it stays above the form and goes with it. Shown whether or not the
  // form is active, as the bar is often not.
  HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, form, nullptr, GetModuleHandleW(nullptr),
                             nullptr);
  if (!tip) return nullptr;
  SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, ToDevice(kTipWidth));
  SetWindowSubclass(tip, TipProc, kTipSubclassId, reinterpret_cast<DWORD_PTR>(form));
  SetWindowSubclass(form, FormProc, kFormSubclassId, 0);
  auto hints = std::make_unique<FormHints>();
  hints->tip = tip;
  return Forms().insert_or_assign(form, std::move(hints)).first->second.get();
}

}  // namespace

void SetHint(HWND control, const std::string& hint) {
  const HWND form = FormOf(control);
  if (!form || form == control) return;
  FormHints* hints = HintsOf(form);
  if (hint.empty()) {
    if (hints) RemoveHint(control);
    return;
  }
  if (!hints) hints = MakeHints(form);
  if (!hints) return;
  const auto found = std::find_if(hints->tools.begin(), hints->tools.end(),
                                  [control](const Tool& t) { return t.control == control; });
  if (found != hints->tools.end()) {
    found->text = ToWide(hint);
    TTTOOLINFOW info = ToolInfo(form, control);
    info.lpszText = const_cast<wchar_t*>(found->text.c_str());
    SendMessageW(hints->tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
    return;
  }
  // The new tool goes before the tools of the controls that contain it; those are added anew
  // after it.
  const auto at = std::find_if(hints->tools.begin(), hints->tools.end(),
                               [control](const Tool& t) { return IsChild(t.control, control); });
  const auto index = at - hints->tools.begin();
  for (auto i = hints->tools.begin() + index; i != hints->tools.end(); ++i) {
    DeleteTool(form, *hints, i->control);
  }
  hints->tools.insert(at, Tool{control, ToWide(hint), PlaceOnForm(form, control)});
  for (auto i = hints->tools.begin() + index; i != hints->tools.end(); ++i) {
    AddTool(form, *hints, *i);
  }
}

void RemoveHint(HWND control) {
  // The control may already be away from its form: every form's tools are looked through.
  for (auto& [form, hints] : Forms()) {
    auto& tools = hints->tools;
    const auto found = std::find_if(tools.begin(), tools.end(),
                                    [control](const Tool& t) { return t.control == control; });
    if (found == tools.end()) continue;
    DeleteTool(form, *hints, control);
    tools.erase(found);
    return;
  }
}

void UpdateHintPlaces(HWND window) {
  const HWND form = FormOf(window);
  if (FormHints* hints = HintsOf(form)) UpdatePlaces(form, *hints);
}

void RelayHintMouse(const MSG& message) {
  const bool mouse = message.message == WM_MOUSEMOVE ||
                     (message.message >= WM_LBUTTONDOWN && message.message <= WM_MBUTTONDBLCLK);
  if (!mouse) return;
  const HWND form = FormOf(message.hwnd);
  FormHints* hints = HintsOf(form);
  if (!hints) return;
  if (message.message == WM_MOUSEMOVE) UpdatePlaces(form, *hints);
  // The point in the form's client coordinates, as the form's own message would have it.
  POINT at{static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam))};
  MapWindowPoints(message.hwnd, form, &at, 1);
  MSG relayed = message;
  relayed.hwnd = form;
  relayed.lParam = MAKELPARAM(at.x, at.y);
  SendMessageW(hints->tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

HWND HintWindowOf(HWND form) {
  const FormHints* hints = HintsOf(form);
  return hints ? hints->tip : nullptr;
}

}  // namespace win32backend
