// SPDX-License-Identifier: MIT
// The taskbar button's progress: the calls the taskbar's list object gets, recorded by a
// stand-in object, and the real object of the system made and used without an error.
#include "backends/win32/taskbar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace win32backend {
namespace {

// Records SetProgressState and SetProgressValue; every other method does nothing.
class RecordingList final : public ITaskbarList3 {
 public:
  // Each call is recorded in order, as "state N" or "value done/total".
  std::vector<std::string> calls;
  // Starts at one reference, as the object handed out by the factory. Release only counts down; it
  // frees nothing, because the object lives on the test's stack.
  ULONG references = 1;

  // Every interface is refused, so the taskbar can use the object only through the pointer it was
  // given.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  ULONG STDMETHODCALLTYPE Release() override { return --references; }
  HRESULT STDMETHODCALLTYPE HrInit() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE AddTab(HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE DeleteTab(HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE ActivateTab(HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetActiveAlt(HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE MarkFullscreenWindow(HWND, BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetProgressValue(HWND, ULONGLONG done, ULONGLONG total) override {
    calls.push_back("value " + std::to_string(done) + "/" + std::to_string(total));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetProgressState(HWND, TBPFLAG flags) override {
    calls.push_back("state " + std::to_string(static_cast<int>(flags)));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE RegisterTab(HWND, HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE UnregisterTab(HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetTabOrder(HWND, HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetTabActive(HWND, HWND, DWORD) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE ThumbBarAddButtons(HWND, UINT, LPTHUMBBUTTON) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE ThumbBarUpdateButtons(HWND, UINT, LPTHUMBBUTTON) override {
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ThumbBarSetImageList(HWND, HIMAGELIST) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetOverlayIcon(HWND, HICON, LPCWSTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetThumbnailTooltip(HWND, LPCWSTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetThumbnailClip(HWND, RECT*) override { return S_OK; }
};

TEST(Win32TaskbarTest, EachStateGivesItsFlagAndTheValueAndARepeatMakesNoCall) {
  using S = platform::ProgressState;
  RecordingList list;
  int made = 0;
  {
    // The factory counts how often the taskbar makes its list object.
    Win32Taskbar taskbar([&] {
      ++made;
      return &list;
    });
    const platform::WindowHandle window = 0x1234;
    // The none state with no object yet must not make one; the object is made on the first state
    // that shows something.
    taskbar.setProgress(window, S::none, 0, 0);
    EXPECT_EQ(made, 0) << "nothing to show makes no list object";
    taskbar.setProgress(window, S::normal, 0, 60);
    taskbar.setProgress(window, S::normal, 1, 60);
    // A repeat of the same state and values makes no call. The expected list has no entries for
    // this line.
    taskbar.setProgress(window, S::normal, 1, 60);
    taskbar.setProgress(window, S::paused, 1, 60);
    // Going back to normal after paused sends both the state and the value again, although the
    // value is unchanged.
    taskbar.setProgress(window, S::normal, 1, 60);
    // The none state sends only its flag, 0, and no value.
    taskbar.setProgress(window, S::none, 0, 60);
    taskbar.setProgress(window, S::ended, 60, 60);
    // A single object serves every call after the first.
    EXPECT_EQ(made, 1);
  }
  // The taskbar's scope has ended here, so its destruction has run. Eleven calls are expected:
  // normal gives flag 2, paused 8, none 0 and ended 4, each except none followed by its value.
  const std::vector<std::string> expected = {"state 2", "value 0/60", "state 2",    "value 1/60",
                                             "state 8", "value 1/60", "state 2",    "value 1/60",
                                             "state 0", "state 4",    "value 60/60"};
  EXPECT_EQ(list.calls, expected);
  // One reference at the start and one release by the taskbar bring the count to zero.
  EXPECT_EQ(list.references, 0u) << "the taskbar releases its list object";
}

TEST(Win32TaskbarTest, TheSystemsListObjectTakesTheProgressOfAWindow) {
  HWND window = CreateWindowExW(0, L"STATIC", L"progress", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  // The window is made first, so the skip path must destroy it too. A null result means the system
  // has no such object, and the test is skipped.
  ITaskbarList3* list = Win32Taskbar::MakeTaskbarList();
  if (!list) {
    DestroyWindow(window);
    GTEST_SKIP() << "no taskbar list object on this system";
  }
  EXPECT_TRUE(SUCCEEDED(list->SetProgressState(window, TBPF_NORMAL)));
  EXPECT_TRUE(SUCCEEDED(list->SetProgressValue(window, 1, 3)));
  // The test releases the object it received from MakeTaskbarList.
  list->Release();
  DestroyWindow(window);
}

}  // namespace
}  // namespace win32backend
