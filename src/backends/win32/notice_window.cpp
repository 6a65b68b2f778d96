// SPDX-License-Identifier: MIT
#include "backends/win32/notice_window.h"

#include <stdexcept>

namespace win32backend {

namespace {

constexpr wchar_t kClassName[] = L"HoralixNotices";

void RegisterNoticeClass(WNDPROC procedure) {
  static const bool registered = [procedure] {
    WNDCLASSEXW type{};
    type.cbSize = sizeof(type);
    type.lpfnWndProc = procedure;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = kClassName;
    return RegisterClassExW(&type) != 0;
  }();
  if (!registered) throw std::runtime_error("RegisterClassExW(HoralixNotices) failed");
}

}  // namespace

NoticeWindow::NoticeWindow(Handler handler) : handler_(std::move(handler)) {
  RegisterNoticeClass(&NoticeWindow::Procedure);
  window_ = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                            nullptr, GetModuleHandleW(nullptr), this);
  if (!window_) throw std::runtime_error("CreateWindowExW(HoralixNotices) failed");
}

NoticeWindow::~NoticeWindow() {
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

LRESULT CALLBACK NoticeWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<NoticeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  LRESULT result = 0;
  if (self && self->handler_ && self->handler_(message, wParam, lParam, result)) return result;
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace win32backend
