// SPDX-License-Identifier: MIT
// Notifications as the balloon of a notification-area icon of their own (Shell_NotifyIconW),
// apart from the alarm's icon, whose callback message comes to a message-only window of their
// own.
#pragma once

#include <windows.h>
// The shell's records need the base definitions above.
#include <shellapi.h>

#include <functional>
#include <string>

#include "backends/win32/notice_window.h"
#include "platform/notifications.h"

namespace win32backend {

// The balloon's icon among the icons of its window, and the message its events come as (the
// event in lParam).
constexpr UINT kBalloonIconId = 2;
constexpr UINT kBalloonCallbackMessage = WM_APP + 1;

// `text` in a fixed field of `size` characters with its terminating zero: what does not fit
// is cut off, never between the two halves of a surrogate pair.
void CopyCut(wchar_t* field, std::size_t size, const std::wstring& text);

// One balloon at a time: a new one replaces the one shown, on the same icon. Balloons have no
// buttons, so actions are not shown; a click on the balloon answers "default" and takes the
// icon away. Windows does not tell a balloon that timed out from one the user closed: neither
// answers, and the icon stays until the notification is closed, since a timed-out balloon
// may still wait in the system's list of notifications, which the icon's removal clears.
class Win32Notifications final : public platform::Notifications {
 public:
  // Shell_NotifyIconW, or a stand-in; true when the call succeeded.
  using Notify = std::function<bool(DWORD message, NOTIFYICONDATAW& data)>;
  static bool ShellNotify(DWORD message, NOTIFYICONDATAW& data);

  explicit Win32Notifications(Notify notify = ShellNotify);
  ~Win32Notifications() override;
  Win32Notifications(const Win32Notifications&) = delete;
  Win32Notifications& operator=(const Win32Notifications&) = delete;

  // NIM_ADD with NIF_INFO, or NIM_MODIFY while the icon is there: title and body in the
  // balloon, a warning's look for a critical one.
  platform::NotificationId show(const platform::Notification& notification) override;
  // NIM_DELETE when `id` is the balloon shown.
  void close(platform::NotificationId id) override;
  void setResponseHandler(ResponseHandler handler) override { handler_ = std::move(handler); }

  HWND window() const { return window_.hwnd(); }

 private:
  bool deliver(UINT message, LPARAM lParam);
  NOTIFYICONDATAW record() const;
  void removeIcon();

  Notify notify_;
  ResponseHandler handler_;
  platform::NotificationId last_ = 0;
  // The notification whose balloon the icon carries; 0 when there is no icon.
  platform::NotificationId shown_ = 0;
  NoticeWindow window_;
};

}  // namespace win32backend
