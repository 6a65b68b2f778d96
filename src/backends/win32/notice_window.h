// SPDX-License-Identifier: MIT
// A hidden window of the user-interface thread that hands the messages it gets to a handler:
// the target of messages posted from other threads and of the system's broadcasts.
#pragma once

#include <windows.h>

#include <functional>

namespace win32backend {

class NoticeWindow {
 public:
  // True when the handler dealt with the message, with the answer in `result`.
  using Handler = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)>;

  // A top-level window that is never shown: message-only windows get no broadcasts
  // (WM_TIMECHANGE, WM_POWERBROADCAST, WM_SETTINGCHANGE).
  explicit NoticeWindow(Handler handler);
  // A message-only window of this class and name, which another process can find by them
  // (FindWindowEx with HWND_MESSAGE) and send messages to.
  NoticeWindow(Handler handler, const wchar_t* className, const wchar_t* name);
  ~NoticeWindow();
  NoticeWindow(const NoticeWindow&) = delete;
  NoticeWindow& operator=(const NoticeWindow&) = delete;

  HWND hwnd() const { return window_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  Handler handler_;
  HWND window_ = nullptr;
};

}  // namespace win32backend
