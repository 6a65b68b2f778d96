// SPDX-License-Identifier: MIT
#include "backends/win32/win32_platform.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cwchar>

#include "backends/win32/locale_time_format.h"
#include "backends/win32/text.h"

namespace win32backend {

namespace {

// The folder of the executable, without the last separator: "C:\Apps\tool.exe" gives "C:\Apps". It
// is empty when the path has no separator or could not be read.
std::string ExecutableDir() {
  const std::string path = ModulePath();
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

std::string ModulePath() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    // Zero means the call failed, and an empty path is returned.
    if (length == 0) return {};
    // A length equal to the buffer's size means the name was cut off, so the buffer doubles and
    // the call repeats: 260, 520, 1040.
    if (length < buffer.size()) {
      buffer.resize(length);
      // A start through a short 8.3 path would hide the file's name, which decides the role.
      std::wstring full(buffer.size() + MAX_PATH, L'\0');
      const DWORD fullLength =
          GetLongPathNameW(buffer.c_str(), full.data(), static_cast<DWORD>(full.size()));
      // Zero is a failure, and a length not below the size is the size needed. Both keep the path
      // as the module name gave it.
      if (fullLength > 0 && fullLength < full.size()) {
        full.resize(fullLength);
        return FromWide(full);
      }
      return FromWide(buffer);
    }
    buffer.resize(buffer.size() * 2);
  }
}

std::vector<std::string> CommandLineArguments(const wchar_t* commandLine) {
  int count = 0;
  // The array comes from the system. It is copied first and then released with LocalFree.
  LPWSTR* words = CommandLineToArgvW(commandLine, &count);
  if (!words) return {};
  std::vector<std::string> arguments;
  // Starts at 1 to skip the program's own name.
  for (int i = 1; i < count; ++i) arguments.push_back(FromWide(words[i]));
  LocalFree(words);
  return arguments;
}

Win32Platform::Win32Platform() : Win32Platform(LocateSettingsFile(ExecutableDir())) {}

Win32Platform::Win32Platform(std::string settingsPath)
    : Win32Platform(SettingsLocation{settingsPath, settingsPath}) {}

// ports_ takes references to the members declared before it, which are all built by then. *this
// serves as both the clock and the environment.
Win32Platform::Win32Platform(SettingsLocation settings)
    : notices_([this](UINT message, WPARAM, LPARAM, LRESULT& result) {
        // Only the time-change notice is answered here. Every other message returns false and is
        // left unhandled.
        if (message != WM_TIMECHANGE) return false;
        if (wallClockChanged_) wallClockChanged_();
        // Zero is the answer WM_TIMECHANGE expects from a window that processes it.
        result = 0;
        return true;
      }),
      settings_(std::move(settings)),
      ports_{*this,          timers_,   dialogs_,        windows_,  *this,      loop_,
             threads_,       sound_,    programs_,       settings_, autostart_, tray_,
             dialUp_,        shutdown_, standardOutput_, shell_,    instances_, taskbar_,
             notifications_, wake_,     scripts_} {}

platform::LocalTime Win32Platform::localTime() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

std::int64_t Win32Platform::awakeMs() {
  using Query = BOOL(WINAPI*)(PULONGLONG);
  static const Query query = [] {
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    FARPROC found = kernel ? GetProcAddress(kernel, "QueryUnbiasedInterruptTime") : nullptr;
    return reinterpret_cast<Query>(reinterpret_cast<void*>(found));
  }();
  ULONGLONG hundredNs = 0;
  // Falls back to the steady clock when the function is missing or the call fails.
  if (!query || !query(&hundredNs)) return SteadyNowMs();
  // The time comes in 100-nanosecond units: 10000 of them make a millisecond.
  return static_cast<std::int64_t>(hundredNs / 10000);
}

std::uint32_t Win32Platform::tickCount() {
  // A 32-bit millisecond count that wraps after about 49.7 days.
  return GetTickCount();
}

std::int64_t Win32Platform::uptimeMs() {
  return static_cast<std::int64_t>(GetTickCount64());
}

void Win32Platform::setWallClockChangedHandler(std::function<void()> handler) {
  wallClockChanged_ = std::move(handler);
}

std::string Win32Platform::executablePath() {
  return ModulePath();
}

std::vector<std::string> Win32Platform::arguments() {
  return CommandLineArguments(GetCommandLineW());
}

platform::TimeFormats Win32Platform::timeFormats() {
  return LocaleTimeFormats();
}

std::vector<std::string> Win32Platform::uiLanguages() {
  // The user's display languages in order, as names ("de-DE"), each ended by a NUL and the
  // list by another.
  ULONG count = 0;
  ULONG length = 0;
  std::vector<std::string> languages;
  // The first call, without a buffer, only asks for the length in wide characters, the closing
  // double NUL included.
  if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &length) && length > 0) {
    std::wstring names(length, L'\0');
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &length)) {
      // Steps from name to name past each NUL. It stops at the empty name that the second NUL
      // makes.
      for (const wchar_t* name = names.c_str(); *name; name += std::wcslen(name) + 1) {
        languages.push_back(FromWide(name));
      }
    }
  }
  // When the list cannot be read, the single default user-interface language is turned into a name
  // instead.
  if (languages.empty()) {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name,
                         LOCALE_NAME_MAX_LENGTH, 0) > 0) {
      languages.push_back(FromWide(name));
    }
  }
  return languages;
}

}  // namespace win32backend
