// SPDX-License-Identifier: MIT
#include "backends/win32/balloon_notifications.h"

#include <algorithm>
#include <iterator>

#include "backends/win32/text.h"
#include "backends/win32/tray.h"

namespace win32backend {

namespace {

constexpr UINT kBalloonFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_INFO;
constexpr wchar_t kBalloonTip[] = L"Horalix";
constexpr const char* kClickKey = "default";

}  // namespace

// Example: size 4 and L"abcd" give length 3, which holds "abc" and the zero. If the third
// character is a high surrogate, it is dropped and the length becomes 2. A size of 0 writes
// nothing, not even the terminator.
void CopyCut(wchar_t* field, std::size_t size, const std::wstring& text) {
  if (size == 0) return;
  std::size_t length = std::min(text.size(), size - 1);
  if (length < text.size() && length > 0 && IS_HIGH_SURROGATE(text[length - 1])) --length;
  std::copy_n(text.begin(), length, field);
  field[length] = L'\0';
}

bool Win32Notifications::ShellNotify(DWORD message, NOTIFYICONDATAW& data) {
  return Shell_NotifyIconW(message, &data) != FALSE;
}

Win32Notifications::Win32Notifications(Notify notify)
    : notify_(std::move(notify)),
      window_(
          [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
            // Only messages for the balloon's icon id reach deliver. Everything else falls through
            // to the window's default handling.
            result = 0;
            return wParam == kBalloonIconId && deliver(message, lParam);
          },
          L"HoralixBalloon", L"") {}

Win32Notifications::~Win32Notifications() {
  removeIcon();
}

NOTIFYICONDATAW Win32Notifications::record() const {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = window_.hwnd();
  data.uID = kBalloonIconId;
  return data;
}

platform::NotificationId Win32Notifications::show(const platform::Notification& notification) {
  // Ids start at 1 and only grow, which leaves 0 free to mean that no icon is shown.
  const platform::NotificationId id = ++last_;
  NOTIFYICONDATAW data = record();
  data.uFlags = kBalloonFlags;
  data.uCallbackMessage = kBalloonCallbackMessage;
  data.hIcon = TrayIconImage();
  CopyCut(data.szTip, std::size(data.szTip), kBalloonTip);
  CopyCut(data.szInfoTitle, std::size(data.szInfoTitle), ToWide(notification.title));
  // An empty text takes the balloon away instead of showing one.
  CopyCut(data.szInfo, std::size(data.szInfo),
          notification.body.empty() ? L" " : ToWide(notification.body));
  data.dwInfoFlags =
      (notification.urgency == platform::NotificationUrgency::critical ? NIIF_WARNING : NIIF_INFO) |
      NIIF_RESPECT_QUIET_TIME;
  // The icon may have gone with a restarted taskbar: then it is added afresh.
  const bool shown = (shown_ != 0 && notify_(NIM_MODIFY, data)) || notify_(NIM_ADD, data);
  // On failure shown_ becomes 0, so the next show adds the icon. The id is still returned, and
  // close then does nothing for it.
  shown_ = shown ? id : 0;
  return id;
}

void Win32Notifications::close(platform::NotificationId id) {
  if (id != 0 && id == shown_) removeIcon();
}

void Win32Notifications::removeIcon() {
  if (shown_ == 0) return;
  // Cleared before NIM_DELETE, whatever that call returns.
  shown_ = 0;
  NOTIFYICONDATAW data = record();
  notify_(NIM_DELETE, data);
}

bool Win32Notifications::deliver(UINT message, LPARAM lParam) {
  if (message != kBalloonCallbackMessage) return false;
  // Captured before removeIcon sets shown_ to 0.
  const platform::NotificationId id = shown_;
  switch (LOWORD(lParam)) {
    case NIN_BALLOONUSERCLICK:
      // The icon goes first, so that the handler may show the next notification.
      removeIcon();
      if (id != 0 && handler_) handler_(id, kClickKey);
      break;
    default:
      break;
  }
  // Every callback message counts as handled, including events other than a click.
  return true;
}

}  // namespace win32backend
