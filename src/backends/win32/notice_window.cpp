// SPDX-License-Identifier: MIT
#include "backends/win32/notice_window.h"

#include <stdexcept>

namespace win32backend {

namespace {

constexpr wchar_t kClassName[] = L"HoralixNotices";

// Registers the class once per process, whichever window of it comes first.
void RegisterNoticeClass(const wchar_t* className, WNDPROC procedure) {
  WNDCLASSEXW type{};
  type.cbSize = sizeof(type);
  // An existing class of this name in the module is kept as it is, so the procedure registered
  // first serves every window of the class. A failed registration throws.
  if (GetClassInfoExW(GetModuleHandleW(nullptr), className, &type)) return;
  type.lpfnWndProc = procedure;
  type.hInstance = GetModuleHandleW(nullptr);
  type.lpszClassName = className;
  if (!RegisterClassExW(&type)) throw std::runtime_error("RegisterClassExW failed");
}

}  // namespace

NoticeWindow::NoticeWindow(Handler handler) : handler_(std::move(handler)) {
  RegisterNoticeClass(kClassName, &NoticeWindow::Procedure);
  // A zero-sized popup tool window that is never shown; `this` goes in as the creation parameter
  // that Procedure stores.
  window_ = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                            nullptr, GetModuleHandleW(nullptr), this);
  if (!window_) throw std::runtime_error("CreateWindowExW(HoralixNotices) failed");
}

NoticeWindow::NoticeWindow(Handler handler, const wchar_t* className, const wchar_t* name)
    : handler_(std::move(handler)) {
  RegisterNoticeClass(className, &NoticeWindow::Procedure);
  // The HWND_MESSAGE parent makes the window message-only.
  window_ = CreateWindowExW(0, className, name, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            GetModuleHandleW(nullptr), this);
  if (!window_) throw std::runtime_error("CreateWindowExW(HWND_MESSAGE) failed");
}

NoticeWindow::~NoticeWindow() {
  // Clearing the pointer first sends the messages of destruction to DefWindowProcW rather than to
  // the handler of an object being destroyed.
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

LRESULT CALLBACK NoticeWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_NCCREATE carries lpCreateParams, so storing the pointer here lets it and the later creation
  // messages reach the handler. Any message before it finds user data 0.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<NoticeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  LRESULT result = 0;
  // A missing handler, or one that returns false, leaves the message to DefWindowProcW.
  if (self && self->handler_ && self->handler_(message, wParam, lParam, result)) return result;
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace win32backend
