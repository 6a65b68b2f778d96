// SPDX-License-Identifier: MIT
#include "backends/win32/com_thread.h"

#include <windows.h>
// After windows.h, on which they build.
#include <objbase.h>

namespace win32backend {

namespace {

class ComOnThread {
 public:
  // When the thread already has a different model, CoInitializeEx fails and initialised_ stays
  // false, so CoUninitialize is not called. S_FALSE counts as success and is balanced by that
  // call.
  ComOnThread() : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ComOnThread() {
    if (initialised_) CoUninitialize();
  }
  ComOnThread(const ComOnThread&) = delete;
  ComOnThread& operator=(const ComOnThread&) = delete;

 private:
  bool initialised_;
};

}  // namespace

void EnsureComOnThisThread() {
  // thread_local: constructed on the first call on each thread and destroyed when that thread
  // exits.
  thread_local ComOnThread com;
}

}  // namespace win32backend
