// SPDX-License-Identifier: MIT
#include "backends/win32/taskbar.h"

namespace win32backend {

ITaskbarList3* Win32Taskbar::MakeTaskbarList() {
  // The user-interface thread's apartment; one the thread has already is used as it is.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  ITaskbarList3* list = nullptr;
  if (FAILED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3,
                              reinterpret_cast<void**>(&list)))) {
    return nullptr;
  }
  if (FAILED(list->HrInit())) {
    list->Release();
    return nullptr;
  }
  return list;
}

Win32Taskbar::~Win32Taskbar() {
  if (list_) list_->Release();
}

void Win32Taskbar::setProgress(platform::WindowHandle window, platform::ProgressState state,
                               std::int64_t done, std::int64_t total) {
  using S = platform::ProgressState;
  const Shown next{reinterpret_cast<HWND>(window), state, state == S::none ? 0 : done,
                   state == S::none ? 0 : total};
  // Nothing shown yet and nothing to show: no call, and no list object made for it.
  if (shown_ ? *shown_ == next : state == S::none) return;
  shown_ = next;
  if (!made_) {
    made_ = true;
    list_ = make_ ? make_() : nullptr;
  }
  if (!list_) return;
  TBPFLAG flag = TBPF_NOPROGRESS;
  switch (state) {
    case S::none:
      break;
    case S::normal:
      flag = TBPF_NORMAL;
      break;
    case S::paused:
      flag = TBPF_PAUSED;
      break;
    case S::ended:
      flag = TBPF_ERROR;
      break;
  }
  list_->SetProgressState(next.window, flag);
  if (state != S::none && total > 0) {
    list_->SetProgressValue(next.window, static_cast<ULONGLONG>(done),
                            static_cast<ULONGLONG>(total));
  }
}

}  // namespace win32backend
