// SPDX-License-Identifier: MIT
#include "backends/win32/instances.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "backends/common/instance_key.h"
#include "backends/win32/text.h"

namespace win32backend {

namespace {

constexpr wchar_t kClassName[] = L"HoralixInstance";
// The later copy's window for the reply, never looked for by name.
constexpr wchar_t kReplyClassName[] = L"HoralixInstanceReply";
// WM_COPYDATA's tag for a later copy's start: its arguments in UTF-8, each ended by a NUL.
constexpr ULONG_PTR kHandOverTag = 0x48524C58;  // "HRLX"
// WM_COPYDATA's tag for the running copy's reply: the status as a 32-bit integer in the
// machine's order, then the text in UTF-8.
constexpr ULONG_PTR kReplyTag = 0x48524C52;  // "HRLR"

// The reply a WM_COPYDATA carries; none when it is no reply.
std::optional<platform::InstanceReply> ReadReply(const COPYDATASTRUCT* data) {
  if (!data || data->dwData != kReplyTag || data->cbData < sizeof(std::int32_t) || !data->lpData) {
    return std::nullopt;
  }
  const char* bytes = static_cast<const char*>(data->lpData);
  std::int32_t status = 0;
  std::memcpy(&status, bytes, sizeof status);
  return platform::InstanceReply{status,
                                 std::string(bytes + sizeof status, data->cbData - sizeof status)};
}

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
        [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
          return Receive(message, wParam, lParam, result);
        },
        kClassName, key_.c_str());
  } catch (const std::runtime_error&) {
    // Without the window later copies find no one to hand over to and end; this one runs.
  }
  return true;
}

std::optional<platform::InstanceReply> Win32Instances::handOver(
    const std::vector<std::string>& arguments) {
  std::string request;
  for (const std::string& argument : arguments) request += argument + '\0';
  std::optional<platform::InstanceReply> reply;
  std::unique_ptr<NoticeWindow> replies;
  try {
    replies = std::make_unique<NoticeWindow>(
        [&reply](UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
          if (message != WM_COPYDATA) return false;
          const std::optional<platform::InstanceReply> read =
              ReadReply(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
          if (read) reply = read;
          result = read ? TRUE : FALSE;
          return true;
        },
        kReplyClassName, nullptr);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
  const ULONGLONG deadline = GetTickCount64() + handOverMs_;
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
    // Without SMTO_BLOCK this thread takes the messages sent to its windows while it waits:
    // the reply comes in here, before the running copy returns from the request.
    if (!SendMessageTimeoutW(running, WM_COPYDATA, reinterpret_cast<WPARAM>(replies->hwnd()),
                             reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, left, &answer) ||
        answer != TRUE) {
      return std::nullopt;
    }
    return reply;
  }
  return std::nullopt;
}

bool Win32Instances::Receive(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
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
  const platform::InstanceReply reply = handler_ ? handler_(arguments) : platform::InstanceReply{};
  const std::int32_t status = reply.status;
  std::string answer(sizeof status, '\0');
  std::memcpy(answer.data(), &status, sizeof status);
  answer += reply.output;
  COPYDATASTRUCT back{};
  back.dwData = kReplyTag;
  back.cbData = static_cast<DWORD>(answer.size());
  back.lpData = answer.data();
  // The later copy waits in its own send to this window, which lets this message in. One that
  // has given up has destroyed its window, and the send fails at once.
  HWND later = reinterpret_cast<HWND>(wParam);
  DWORD_PTR taken = 0;
  const bool delivered =
      later && IsWindow(later) &&
      SendMessageTimeoutW(later, WM_COPYDATA, reinterpret_cast<WPARAM>(window_->hwnd()),
                          reinterpret_cast<LPARAM>(&back), SMTO_NORMAL, handOverMs_, &taken) &&
      taken == TRUE;
  result = delivered ? TRUE : FALSE;
  return true;
}

}  // namespace win32backend
