// SPDX-License-Identifier: MIT
// One running copy per settings file on Windows: a named mutex held while the copy runs, and a
// message-only window, found by its class and the settings file's key, that takes the start
// of a later copy and sends the reply back to a message-only window of that copy.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "backends/win32/notice_window.h"
#include "platform/instances.h"

namespace win32backend {

class Win32Instances : public platform::Instances {
 public:
  // A later copy gives up on a running copy that has not replied within `handOverMs`.
  static constexpr DWORD kHandOverMs = 5000;

  explicit Win32Instances(DWORD handOverMs = kHandOverMs) : handOverMs_(handOverMs) {}
  ~Win32Instances() override;
  Win32Instances(const Win32Instances&) = delete;
  Win32Instances& operator=(const Win32Instances&) = delete;

  bool claim(const std::string& settingsPath) override;
  // The request goes as WM_COPYDATA with the later copy's reply window as its wParam; the
  // running copy sends the reply (its status, then its text in UTF-8) to that window before it
  // returns from the request, while the later copy's send lets the reply in.
  std::optional<platform::InstanceReply> handOver(
      const std::vector<std::string>& arguments) override;
  void setRequestHandler(RequestHandler handler) override { handler_ = std::move(handler); }

 private:
  // A later copy's start, arrived as WM_COPYDATA.
  bool Receive(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  DWORD handOverMs_;
  // The settings file's key, the mutex's and the window's name.
  std::wstring key_;
  HANDLE mutex_ = nullptr;
  std::unique_ptr<NoticeWindow> window_;
  RequestHandler handler_;
};

}  // namespace win32backend
