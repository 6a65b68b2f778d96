// SPDX-License-Identifier: MIT
// One running copy per settings file on Windows: a named mutex held while the copy runs, and a
// message-only window, found by its class and the settings file's key, that takes the start
// of a later copy.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "backends/win32/notice_window.h"
#include "platform/instances.h"

namespace win32backend {

class Win32Instances : public platform::Instances {
 public:
  Win32Instances() = default;
  ~Win32Instances() override;
  Win32Instances(const Win32Instances&) = delete;
  Win32Instances& operator=(const Win32Instances&) = delete;

  bool claim(const std::string& settingsPath) override;
  bool handOver(const std::vector<std::string>& arguments) override;
  void setRequestHandler(RequestHandler handler) override { handler_ = std::move(handler); }

 private:
  // A later copy's start, arrived as WM_COPYDATA.
  bool Receive(UINT message, LPARAM lParam, LRESULT& result);

  // The settings file's key, the mutex's and the window's name.
  std::wstring key_;
  HANDLE mutex_ = nullptr;
  std::unique_ptr<NoticeWindow> window_;
  RequestHandler handler_;
};

}  // namespace win32backend
