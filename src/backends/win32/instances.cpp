// SPDX-License-Identifier: MIT
#include "backends/win32/instances.h"

#include <stdexcept>

#include "backends/common/instance_key.h"
#include "backends/win32/text.h"

namespace win32backend {

namespace {

constexpr wchar_t kClassName[] = L"HoralixInstance";
// WM_COPYDATA's tag for a later copy's start: its arguments in UTF-8, each ended by a NUL.
constexpr ULONG_PTR kHandOverTag = 0x48524C58;  // "HRLX"
constexpr DWORD kHandOverMs = 5000;

}  // namespace

Win32Instances::~Win32Instances() {
  window_.reset();
  if (mutex_) CloseHandle(mutex_);
}

bool Win32Instances::claim(const std::string& settingsPath) {
  // Windows' file names ignore case: one file, however it is spelt, is one copy.
  key_ = L"Horalix-" + ToWide(backends::InstanceKey(settingsPath, true));
  // The mutex is the session's: another user's copy is another program.
  mutex_ = CreateMutexW(nullptr, FALSE, (L"Local\\" + key_).c_str());
  if (!mutex_) return true;
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex_);
    mutex_ = nullptr;
    return false;
  }
  try {
    window_ = std::make_unique<NoticeWindow>(
        [this](UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
          return Receive(message, lParam, result);
        },
        kClassName, key_.c_str());
  } catch (const std::runtime_error&) {
    // Without the window later copies find no one to hand over to and end; this one runs.
  }
  return true;
}

bool Win32Instances::handOver(const std::vector<std::string>& arguments) {
  std::string request;
  for (const std::string& argument : arguments) request += argument + '\0';
  const ULONGLONG deadline = GetTickCount64() + kHandOverMs;
  while (GetTickCount64() < deadline) {
    // The running copy holds the mutex but may not have made its window yet.
    HWND running = FindWindowExW(HWND_MESSAGE, nullptr, kClassName, key_.c_str());
    if (!running) {
      Sleep(50);
      continue;
    }
    // The user started this copy, so it may hand the foreground on to the running one.
    DWORD process = 0;
    GetWindowThreadProcessId(running, &process);
    if (process) AllowSetForegroundWindow(process);
    COPYDATASTRUCT data{};
    data.dwData = kHandOverTag;
    data.cbData = static_cast<DWORD>(request.size());
    data.lpData = request.empty() ? nullptr : request.data();
    DWORD_PTR answer = 0;
    const auto left = static_cast<UINT>(deadline - GetTickCount64());
    if (!SendMessageTimeoutW(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                             SMTO_ABORTIFHUNG, left, &answer)) {
      return false;
    }
    return answer == TRUE;
  }
  return false;
}

bool Win32Instances::Receive(UINT message, LPARAM lParam, LRESULT& result) {
  if (message != WM_COPYDATA) return false;
  const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
  result = FALSE;
  if (!data || data->dwData != kHandOverTag) return true;
  std::vector<std::string> arguments;
  const char* bytes = static_cast<const char*>(data->lpData);
  std::string word;
  for (DWORD i = 0; bytes && i < data->cbData; ++i) {
    if (bytes[i] == '\0') {
      arguments.push_back(word);
      word.clear();
    } else {
      word += bytes[i];
    }
  }
  // The sender waits for the answer; the window comes forward after it has its answer.
  ReplyMessage(TRUE);
  if (handler_) handler_(arguments);
  result = TRUE;
  return true;
}

}  // namespace win32backend
