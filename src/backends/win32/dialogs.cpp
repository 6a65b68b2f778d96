// SPDX-License-Identifier: MIT
#include "backends/win32/dialogs.h"

#include <windows.h>
// After windows.h, on which they build.
#include <commdlg.h>

#include <filesystem>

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
                             const std::string& caption, unsigned flags) {
  HWND window = OwnerOnThisThread(owner);
  const auto ansiText = ToAnsi(text);
  const auto ansiCaption = ToAnsi(caption);
  if (ansiText && ansiCaption) {
    return MessageBoxA(window, ansiText->c_str(), ansiCaption->c_str(), flags);
  }
  return MessageBoxW(window, ToWide(text).c_str(), ToWide(caption).c_str(), flags);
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
