// SPDX-License-Identifier: MIT
#include "backends/win32/dialogs.h"

#include <windows.h>
// After windows.h, on which they build.
#include <commdlg.h>

#include <filesystem>
#include <mutex>
#include <stop_token>

#include "backends/win32/text.h"

namespace win32backend {

namespace {

// Room for a long path, far beyond MAX_PATH.
constexpr std::size_t kFileBuffer = 32768;

HWND OwnerOnThisThread(platform::WindowHandle owner) {
  const auto window = reinterpret_cast<HWND>(owner);
  if (!window || !IsWindow(window)) return nullptr;
  return GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() ? window : nullptr;
}

int ShowBox(platform::WindowHandle owner, const std::string& text, const std::string& caption,
            unsigned flags) {
  HWND window = OwnerOnThisThread(owner);
  const auto ansiText = ToAnsi(text);
  const auto ansiCaption = ToAnsi(caption);
  if (ansiText && ansiCaption) {
    return MessageBoxA(window, ansiText->c_str(), ansiCaption->c_str(), flags);
  }
  return MessageBoxW(window, ToWide(text).c_str(), ToWide(caption).c_str(), flags);
}

// The button that Esc presses: OK on a lone OK button, Cancel where there is one. A Yes/No
// box has none and is sent Cancel all the same: Wine's box ends on it, Windows' may not.
int EscapeButton(unsigned flags) {
  return (flags & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
}

// Closes the box that the calling thread shows next once stop() is called, from any thread.
// The thread's CBT hook sees the box's window made (the first top-level dialog window of the
// thread from here on, which is the box's: MessageBox makes it before anything else).
class BoxDismissal {
 public:
  explicit BoxDismissal(unsigned flags)
      : button_(EscapeButton(flags)),
        outer_(Current()),
        hook_(SetWindowsHookExW(WH_CBT, &BoxDismissal::Hook, nullptr, GetCurrentThreadId())) {
    Current() = this;
  }
  ~BoxDismissal() {
    if (hook_) UnhookWindowsHookEx(hook_);
    Current() = outer_;
  }
  BoxDismissal(const BoxDismissal&) = delete;
  BoxDismissal& operator=(const BoxDismissal&) = delete;

  void stop() {
    const std::lock_guard lock(lock_);
    stopped_ = true;
    if (box_) click();
  }
  // The box has returned: its window is gone, and a late stop has nothing to close.
  void ended() {
    const std::lock_guard lock(lock_);
    box_ = nullptr;
  }

 private:
  // The innermost dismissal of this thread's boxes: a box's modal loop may show another.
  static BoxDismissal*& Current() {
    thread_local BoxDismissal* current = nullptr;
    return current;
  }

  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
      const auto window = reinterpret_cast<HWND>(wParam);
      const auto* create = reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs;
      wchar_t className[8] = {};
      if (BoxDismissal* current = Current(); current && !(create->style & WS_CHILD) &&
                                             GetClassNameW(window, className, 8) &&
                                             lstrcmpW(className, L"#32770") == 0) {
        current->found(window);
      }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  void found(HWND window) {
    const std::lock_guard lock(lock_);
    if (box_ || done_) return;
    box_ = window;
    done_ = true;
    if (stopped_) click();
  }

  // As the button reports a click; the box's own loop takes it once it runs, so a click
  // posted while the window is still being made closes it as soon as it is up.
  void click() {
    PostMessageW(box_, WM_COMMAND, MAKEWPARAM(button_, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box_, button_)));
  }

  const int button_;
  BoxDismissal* const outer_;
  const HHOOK hook_;
  std::mutex lock_;
  HWND box_ = nullptr;
  // The box's window has been seen; later dialog windows are someone else's.
  bool done_ = false;
  bool stopped_ = false;
};

}  // namespace

std::wstring OpenFileFilter(const std::string& filter) {
  std::wstring result = ToWide(filter);
  for (wchar_t& c : result) {
    if (c == L'|') c = L'\0';
  }
  result.push_back(L'\0');
  result.push_back(L'\0');
  return result;
}

int Win32Dialogs::messageBox(platform::WindowHandle owner, const std::string& text,
                             const std::string& caption, unsigned flags, std::stop_token dismiss) {
  if (!dismiss.stop_possible()) return ShowBox(owner, text, caption, flags);
  BoxDismissal dismissal(flags);
  const std::stop_callback onDismiss(std::move(dismiss), [&dismissal] { dismissal.stop(); });
  const int answer = ShowBox(owner, text, caption, flags);
  dismissal.ended();
  return answer;
}

std::optional<std::string> Win32Dialogs::openFile(platform::WindowHandle owner,
                                                  const std::string& title,
                                                  const std::string& filter,
                                                  const std::string& initialFile) {
  const std::wstring filters = OpenFileFilter(filter);
  const std::wstring wideTitle = ToWide(title);
  const std::filesystem::path initial(ToWide(initialFile));
  const std::wstring initialDir = initial.parent_path().wstring();
  std::wstring file(kFileBuffer, L'\0');
  initial.filename().wstring().copy(file.data(), kFileBuffer - 1);

  OPENFILENAMEW dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = OwnerOnThisThread(owner);
  dialog.lpstrFilter = filter.empty() ? nullptr : filters.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
  dialog.lpstrTitle = wideTitle.c_str();
  dialog.Flags =
      OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!GetOpenFileNameW(&dialog)) return std::nullopt;
  return FromWide(file.c_str());
}

}  // namespace win32backend
