// SPDX-License-Identifier: MIT
// Form windows of the Windows backend, read back through the system: the bar's layered and
// topmost state, outer and client sizes, moves from outside through the model's placement,
// the close box, the Enter key and the wait for a worker.
#include "backends/win32/form_peer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <ostream>

#include "backends/win32/control_peers.h"
#include "backends/win32/dpi.h"
#include "backends/win32/event_loop.h"
#include "backends/win32/native_peer.h"
#include "backends/win32/text.h"
#include "backends/win32/win32_platform.h"
// The print spooler's AddForm macro of windows.h would rename the application's member.
#undef AddForm
#include "ui/application.h"
#include "ui/comctrls.h"
#include "ui/stdctrls.h"

namespace win32backend {
namespace {

class Win32FormPeerTest : public testing::Test {
 protected:
  Win32FormPeerTest()
      : platform_((std::filesystem::temp_directory_path() / "horalix-form-test.ini").string()),
        app_(platform_.ports(), platform_.peers()) {}
  ~Win32FormPeerTest() override {
    // A test that ends the application leaves the quit message to the next one on the thread.
    MSG left{};
    while (PeekMessageW(&left, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
  }

  ui::TForm* makeForm(ui::TFormBorderStyle style) {
    ui::TForm* form = app_.CreateForm<ui::TForm>("form" + std::to_string(++forms_));
    form->SetBorderStyle(style);
    form->SetBounds(100, 120, 248, 147);
    return form;
  }

  static RECT WindowRect(const ui::TForm& form) {
    RECT r{};
    GetWindowRect(ToHwnd(form.Handle()), &r);
    return r;
  }

  Win32Platform platform_;
  ui::TApplication app_;
  int forms_ = 0;
};

TEST_F(Win32FormPeerTest, ABorderlessFormBecomesLayeredAndTopmostThroughTheWindowManager) {
  ui::TForm* bar = makeForm(ui::TFormBorderStyle::bsNone);
  bar->Show();
  ui::TForm* other = makeForm(ui::TFormBorderStyle::bsSingle);
  other->Show();
  HWND otherWindow = ToHwnd(other->Handle());
  SetActiveWindow(otherWindow);
  ASSERT_EQ(GetActiveWindow(), otherWindow);
  platform::WindowManager& windows = app_.Platform().windows;
  const platform::WindowHandle handle = bar->Handle();
  HWND window = ToHwnd(handle);
  const RECT before = WindowRect(*bar);

  windows.setTopmost(handle, true);
  windows.setOpacity(handle, 200);

  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(window, nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 200);
  EXPECT_EQ(flags & LWA_ALPHA, static_cast<DWORD>(LWA_ALPHA));
  EXPECT_EQ(flags & LWA_COLORKEY, 0u);
  auto exStyle = static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE));
  EXPECT_TRUE(exStyle & WS_EX_LAYERED);
  EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
  EXPECT_EQ(GetWindowLongA(window, GWL_STYLE) & WS_CAPTION, 0);
  // Only the z-order changed: neither place nor size, and the other window keeps the focus.
  RECT r = WindowRect(*bar);
  EXPECT_EQ(r.left, before.left);
  EXPECT_EQ(r.top, before.top);
  EXPECT_EQ(r.right - r.left, 248);
  EXPECT_EQ(r.bottom - r.top, 147);
  EXPECT_EQ(GetActiveWindow(), otherWindow);

  // Back among the others, opaque, still layered, still where it was.
  windows.setTopmost(handle, false);
  windows.setOpacity(handle, 255);
  exStyle = static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE));
  EXPECT_FALSE(exStyle & WS_EX_TOPMOST);
  EXPECT_TRUE(exStyle & WS_EX_LAYERED);
  ASSERT_TRUE(GetLayeredWindowAttributes(window, nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 255);
  r = WindowRect(*bar);
  EXPECT_EQ(r.left, before.left);
  EXPECT_EQ(r.top, before.top);
  EXPECT_EQ(r.right - r.left, 248);
  EXPECT_EQ(r.bottom - r.top, 147);
  EXPECT_EQ(GetActiveWindow(), otherWindow);
}

TEST_F(Win32FormPeerTest, AFramedFormHasTheModelsOuterSizeAndTheClientSizeInsideTheFrame) {
  ui::TForm* form = makeForm(ui::TFormBorderStyle::bsSingle);
  form->Show();
  HWND window = ToHwnd(form->Handle());
  const RECT outer = WindowRect(*form);
  EXPECT_EQ(outer.left, 100);
  EXPECT_EQ(outer.top, 120);
  EXPECT_EQ(outer.right - outer.left, 248);
  EXPECT_EQ(outer.bottom - outer.top, 147);

  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)));
  RECT client{};
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 248 - (frame.right - frame.left));
  EXPECT_EQ(client.bottom, 147 - (frame.bottom - frame.top));
  EXPECT_EQ(form->ClientWidth(), client.right);
  EXPECT_EQ(form->ClientHeight(), client.bottom);

  // Without the frame, the same outer rectangle is all client area.
  form->SetBorderStyle(ui::TFormBorderStyle::bsNone);
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 248);
  EXPECT_EQ(client.bottom, 147);
  EXPECT_EQ(WindowRect(*form).left, 100);
}

TEST_F(Win32FormPeerTest, AFramedFormTakesASizeBelowTheSmallestATitleBarWindowIsDraggedTo) {
  ui::TForm* form = makeForm(ui::TFormBorderStyle::bsSingle);
  form->Show();
  const int width = GetSystemMetrics(SM_CXMINTRACK) - 10;
  const int height = GetSystemMetrics(SM_CYMINTRACK) - 2;
  form->SetBounds(100, 120, width, height);
  const RECT r = WindowRect(*form);
  EXPECT_EQ(r.right - r.left, width);
  EXPECT_EQ(r.bottom - r.top, height);
}

struct OutsideMove {
  int x, y;
  int expectedLeft, expectedTop;
};

std::ostream& operator<<(std::ostream& out, const OutsideMove& m) {
  return out << "to " << m.x << "," << m.y;
}

class Win32FormOutsideMoveTest : public Win32FormPeerTest,
                                 public testing::WithParamInterface<OutsideMove> {};

// A move by another program passes the model's placement, which pulls the window onto the
// left edge of the screen when it comes near.
TEST_P(Win32FormOutsideMoveTest, AMoveFromOutsidePassesTheModelsPlacement) {
  ui::TForm* form = makeForm(ui::TFormBorderStyle::bsSingle);
  int calls = 0;
  form->OnWindowPosChanging = [&](ui::TObject*, ui::TWindowPos& pos) {
    ++calls;
    if (pos.x < 12) pos.x = 0;
  };
  form->Show();
  calls = 0;
  const OutsideMove move = GetParam();
  SetWindowPos(ToHwnd(form->Handle()), nullptr, move.x, move.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(calls, 1);
  const RECT r = WindowRect(*form);
  EXPECT_EQ(r.left, move.expectedLeft);
  EXPECT_EQ(r.top, move.expectedTop);
  EXPECT_EQ(form->Left(), move.expectedLeft);
  EXPECT_EQ(form->Top(), move.expectedTop);
  EXPECT_EQ(r.right - r.left, 248);
}

INSTANTIATE_TEST_SUITE_P(NearAndFarFromTheEdge, Win32FormOutsideMoveTest,
                         testing::Values(OutsideMove{5, 300, 0, 300},
                                         OutsideMove{500, 310, 500, 310},
                                         OutsideMove{-40, 20, 0, 20}));

TEST_F(Win32FormPeerTest, AProgramsOwnMoveKeepsThePlaceTheModelChose) {
  ui::TForm* form = makeForm(ui::TFormBorderStyle::bsSingle);
  int calls = 0;
  form->OnWindowPosChanging = [&](ui::TObject*, ui::TWindowPos& pos) {
    ++calls;
    if (pos.x < 12) pos.x = 0;
  };
  form->Show();
  calls = 0;
  form->SetBounds(7, 50, 248, 450);
  // The model's handler ran once, for the program's move; the window is where it put it.
  EXPECT_EQ(calls, 1);
  const RECT r = WindowRect(*form);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 50);
  EXPECT_EQ(r.bottom - r.top, 450);
}

TEST_F(Win32FormPeerTest, TheCloseBoxRunsTheModelsCloseWhichMayRefuse) {
  ui::TForm* main = makeForm(ui::TFormBorderStyle::bsSingle);
  ui::TForm* other = makeForm(ui::TFormBorderStyle::bsSingle);
  main->Show();
  other->Show();
  ui::TCloseAction answer = ui::TCloseAction::caNone;
  main->OnClose = [&](ui::TObject*, ui::TCloseAction& action) { action = answer; };

  SendMessageW(ToHwnd(main->Handle()), WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(ToHwnd(main->Handle())));
  EXPECT_TRUE(IsWindowVisible(ToHwnd(main->Handle())));
  EXPECT_FALSE(app_.Terminated());

  SendMessageW(ToHwnd(other->Handle()), WM_CLOSE, 0, 0);
  EXPECT_FALSE(other->Visible());
  EXPECT_FALSE(IsWindowVisible(ToHwnd(other->Handle())));

  answer = ui::TCloseAction::caHide;
  SendMessageW(ToHwnd(main->Handle()), WM_CLOSE, 0, 0);
  EXPECT_TRUE(app_.Terminated());
}

TEST_F(Win32FormPeerTest, TheTitleBarShowsTheApplicationTitleOnTheMainForm) {
  ui::TForm* main = makeForm(ui::TFormBorderStyle::bsSingle);
  ui::TForm* other = makeForm(ui::TFormBorderStyle::bsSingle);
  main->SetCaption("Horalix");
  other->SetCaption("About");
  EXPECT_EQ(GetText(ToHwnd(main->Handle())), "Horalix");
  app_.SetTitle("00:04:59 - Time Left");
  EXPECT_EQ(GetText(ToHwnd(main->Handle())), "00:04:59 - Time Left");
  EXPECT_EQ(GetText(ToHwnd(other->Handle())), "About");
}

TEST_F(Win32FormPeerTest, AModalFormDisablesTheOtherFormsUntilItCloses) {
  ui::TForm* main = makeForm(ui::TFormBorderStyle::bsSingle);
  ui::TForm* dialog = makeForm(ui::TFormBorderStyle::bsSingle);
  main->Show();
  HWND mainWindow = ToHwnd(main->Handle());
  bool mainEnabledWhileModal = true;
  bool dialogShown = false;
  const platform::TimerId id =
      app_.Platform().timers.startTimer(10, platform::MissedTicks::OneForAll, [&] {
        mainEnabledWhileModal = IsWindowEnabled(mainWindow);
        dialogShown = IsWindowVisible(ToHwnd(dialog->Handle()));
        dialog->Close();
      });
  dialog->ShowModal();
  app_.Platform().timers.stopTimer(id);
  EXPECT_TRUE(dialogShown);
  EXPECT_FALSE(mainEnabledWhileModal);
  EXPECT_TRUE(IsWindowEnabled(mainWindow));
  EXPECT_FALSE(IsWindowVisible(ToHwnd(dialog->Handle())));
}

TEST_F(Win32FormPeerTest, APaintHandlerMayHideTheWindowItPaints) {
  ui::TForm* form = makeForm(ui::TFormBorderStyle::bsSingle);
  int paints = 0;
  form->OnPaint = [&](ui::TObject*) {
    if (++paints == 1) form->Hide();
  };
  form->Show();
  HWND window = ToHwnd(form->Handle());
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  platform_.loop().processMessages();
  EXPECT_EQ(paints, 1);
  EXPECT_FALSE(form->Visible());
  EXPECT_FALSE(IsWindowVisible(window));
}

BOOL CALLBACK SendTimeChange(HWND window, LPARAM) {
  SendMessageW(window, WM_TIMECHANGE, 0, 0);
  return TRUE;
}

TEST_F(Win32FormPeerTest, TheSystemsTimeChangeReachesTheApplication) {
  makeForm(ui::TFormBorderStyle::bsSingle);
  int changes = 0;
  app_.OnWallClockChanged = [&](ui::TObject*) { ++changes; };
  // As the system's broadcast does: every top-level window of the thread hears of it.
  EnumThreadWindows(GetCurrentThreadId(), SendTimeChange, 0);
  EXPECT_EQ(changes, 1);
}

TEST_F(Win32FormPeerTest, TheUsersMinimizeReachesTheModelAndTheModelsRestoreTheWindow) {
  ui::TForm* form = makeForm(ui::TFormBorderStyle::bsSingle);
  form->Show();
  HWND window = ToHwnd(form->Handle());
  SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(IsIconic(window));
  EXPECT_EQ(form->WindowState(), ui::TWindowState::wsMinimized);
  form->SetWindowState(ui::TWindowState::wsNormal);
  EXPECT_FALSE(IsIconic(window));
  EXPECT_EQ(WindowRect(*form).left, 100);
}

TEST_F(Win32FormPeerTest, TheEnterKeyInTheActiveFormClicksItsDefaultButton) {
  ui::TForm* form = makeForm(ui::TFormBorderStyle::bsSingle);
  auto* button = form->Make<ui::TButton>("okbtn", form);
  button->SetDefault(true);
  int clicks = 0;
  button->OnClick = [&](ui::TObject*) { ++clicks; };
  form->Show();
  HWND window = ToHwnd(form->Handle());
  SetActiveWindow(window);
  ASSERT_EQ(GetActiveWindow(), window);
  PostMessageW(window, WM_KEYDOWN, VK_RETURN, 1);
  platform_.loop().processMessages();
  EXPECT_EQ(clicks, 1);
}

// The form's keys go to it before the focused control: Space taken by the form never presses
// the focused button, held down or not; left to the button, it clicks it.
TEST_F(Win32FormPeerTest, TheFormTakesItsKeysBeforeTheFocusedControl) {
  ui::TForm* form = makeForm(ui::TFormBorderStyle::bsSingle);
  auto* button = form->Make<ui::TButton>("stopbtn", form);
  button->SetBounds(8, 8, 75, 25);
  int clicks = 0;
  button->OnClick = [&](ui::TObject*) { ++clicks; };
  std::vector<ui::TShortCut> offered;
  bool takeSpace = true;
  form->OnShortCut = [&](const ui::TShortCut& key, bool& handled) {
    offered.push_back(key);
    handled = takeSpace && key == ui::TShortCut{.key = ui::vkSpace};
  };
  form->Show();
  HWND window = ToHwnd(form->Handle());
  SetActiveWindow(window);
  ASSERT_EQ(GetActiveWindow(), window);
  HWND buttonWindow = HwndOf(*button);
  SetFocus(buttonWindow);
  ASSERT_EQ(GetFocus(), buttonWindow);
  constexpr LPARAM kPress = 0x00390001, kRepeat = 0x40390001, kRelease = 0xC0390001;
  PostMessageW(buttonWindow, WM_KEYDOWN, VK_SPACE, kPress);
  PostMessageW(buttonWindow, WM_KEYDOWN, VK_SPACE, kRepeat);
  PostMessageW(buttonWindow, WM_KEYUP, VK_SPACE, kRelease);
  platform_.loop().processMessages();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(offered, (std::vector<ui::TShortCut>{{.key = ui::vkSpace}}));

  takeSpace = false;
  PostMessageW(buttonWindow, WM_KEYDOWN, VK_SPACE, kPress);
  PostMessageW(buttonWindow, WM_KEYUP, VK_SPACE, kRelease);
  platform_.loop().processMessages();
  EXPECT_EQ(clicks, 1);
}

// A group box of controls with a button over its lower corner made after it, as the main
// window's options button stands over the countdown's group.
struct OverlapForm {
  explicit OverlapForm(ui::TForm& form) {
    group = form.Make<ui::TGroupBox>("group", &form);
    group->SetBounds(1, 20, 240, 101);
    group->SetColor(ui::clSilver);
    choose = form.Make<ui::TRadioButton>("choose", group);
    choose->SetBounds(8, 16, 80, 17);
    choose->SetChecked(true);
    enter = form.Make<ui::TRadioButton>("enter", group);
    enter->SetBounds(8, 41, 97, 17);
    edit = form.Make<ui::TEdit>("edit", group);
    edit->SetBounds(96, 38, 41, 21);
    edit->SetText("12");
    spin = form.Make<ui::TSpinEdit>("spin", group);
    spin->SetBounds(144, 38, 60, 21);
    start = form.Make<ui::TButton>("start", group);
    start->SetBounds(96, 67, 137, 25);
    // Drawn on the group over the spin edit, made after it.
    gauge = form.Make<ui::TGauge>("gauge", group);
    gauge->SetBounds(150, 30, 40, 20);
    options = form.Make<ui::TButton>("options", &form);
    options->SetBounds(8, 87, 81, 25);
    // The Tab key's path differs from the order the controls were made in.
    start->SetTabOrder(0);
  }
  ui::TGroupBox* group;
  ui::TRadioButton* choose;
  ui::TRadioButton* enter;
  ui::TEdit* edit;
  ui::TSpinEdit* spin;
  ui::TButton* start;
  ui::TGauge* gauge;
  ui::TButton* options;
};

// The child window of `parent` that the system finds at a point of the model's pixels.
HWND ChildAt(HWND parent, int x, int y) {
  return ChildWindowFromPointEx(parent, POINT{ToDevice(x), ToDevice(y)},
                                CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
}

TEST_F(Win32FormPeerTest, ALaterControlStandsOverAnEarlierOneAndAGroupBoxPaintsItsInside) {
  ui::TForm* form = makeForm(ui::TFormBorderStyle::bsSingle);
  OverlapForm f(*form);
  form->Show();
  HWND window = ToHwnd(form->Handle());
  // The button made after the group stands over it; a drawn control stays under the windowed.
  EXPECT_EQ(ChildAt(window, 20, 100), HwndOf(*f.options));
  EXPECT_EQ(ChildAt(window, 20, 30), HwndOf(*f.group));
  EXPECT_EQ(ChildAt(HwndOf(*f.group), 160, 40), HwndOf(*f.spin));

  // The group box fills its inside with its colour: its controls are its children, so the
  // form does not paint there.
  HWND group = HwndOf(*f.group);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 64, 64);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT all{0, 0, 64, 64};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_NE(SendMessageW(group, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 0);
  EXPECT_EQ(GetPixel(dc, 40, 40), RGB(0xC0, 0xC0, 0xC0));
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

TEST_F(Win32FormPeerTest, AnEditWhoseTextCameBeforeItsWindowShowsTheTextFromItsStart) {
  ui::TForm* form = makeForm(ui::TFormBorderStyle::bsSingle);
  form->SetBounds(100, 120, 400, 100);
  auto* path = form->Make<ui::TEdit>("path", form);
  path->SetBounds(4, 12, 305, 21);
  path->SetReadOnly(true);
  path->SetText("C:\\Program Files\\Orvane\\Horalix\\");
  form->Show();
  // The first character stands at the field's left edge, not scrolled out of sight.
  const auto at = SendMessageW(HwndOf(*path), EM_POSFROMCHAR, 0, 0);
  ASSERT_NE(at, -1);
  const short left = static_cast<short>(LOWORD(at));
  EXPECT_GE(left, 0);
  EXPECT_LT(left, 8);
}

TEST_F(Win32FormPeerTest, TabFollowsTheModelsPathAndTheArrowsStepAmongTheSiblings) {
  ui::TForm* form = makeForm(ui::TFormBorderStyle::bsSingle);
  OverlapForm f(*form);
  form->Show();
  HWND window = ToHwnd(form->Handle());
  SetActiveWindow(window);
  ASSERT_EQ(GetActiveWindow(), window);
  const auto press = [&](WPARAM key, bool shift = false) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    MSG message{GetFocus(), WM_KEYDOWN, key, 1, 0, {}};
    Win32EventLoop::Dispatch(message);
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    return ControlOfWindow(GetFocus());
  };
  // The window opens on the first tab stop of the model's path.
  ASSERT_EQ(ControlOfWindow(GetFocus()), f.start);
  // Tab: the start button first, then the rest in the order made; out of the group to the
  // options button, round to the start; an edit reached so has its text selected.
  EXPECT_EQ(press(VK_TAB), f.choose);
  EXPECT_EQ(press(VK_TAB), f.enter);
  EXPECT_EQ(press(VK_TAB), f.edit);
  DWORD from = 1, to = 0;
  SendMessageW(HwndOf(*f.edit), EM_GETSEL, reinterpret_cast<WPARAM>(&from),
               reinterpret_cast<LPARAM>(&to));
  EXPECT_EQ(from, 0u);
  EXPECT_EQ(to, 2u);
  EXPECT_EQ(press(VK_TAB), f.spin);
  EXPECT_EQ(press(VK_TAB), f.options);
  EXPECT_EQ(press(VK_TAB), f.start);
  EXPECT_EQ(press(VK_TAB, true), f.options);
  EXPECT_EQ(press(VK_TAB, true), f.spin);
  // An edit keeps its arrows; from a button they step among its siblings in Tab order.
  EXPECT_EQ(press(VK_DOWN), f.spin);
  SetFocus(HwndOf(*f.start));
  EXPECT_EQ(press(VK_DOWN), f.choose);
  EXPECT_EQ(press(VK_UP), f.start);
  EXPECT_EQ(press(VK_UP), f.spin);
  // The options button has no sibling to step to.
  SetFocus(HwndOf(*f.options));
  EXPECT_EQ(press(VK_RIGHT), f.options);
}

TEST_F(Win32FormPeerTest, WaitingForAWorkerServesTimersWithTheFormsDisabled) {
  ui::TForm* form = makeForm(ui::TFormBorderStyle::bsSingle);
  form->Show();
  HWND window = ToHwnd(form->Handle());
  HANDLE tick = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  bool enabledDuringWait = true;
  const platform::TimerId id =
      app_.Platform().timers.startTimer(20, platform::MissedTicks::OneForAll, [&] {
        enabledDuringWait = IsWindowEnabled(window);
        SetEvent(tick);
      });
  std::atomic<DWORD> workerWait{WAIT_FAILED};
  // The worker ends only once a timer tick has run on this thread.
  auto worker = app_.Platform().threads.startWorker(
      [&] { workerWait = WaitForSingleObject(tick, 5000); }, nullptr);
  app_.Platform().threads.waitFor(*worker);
  app_.Platform().timers.stopTimer(id);
  CloseHandle(tick);
  EXPECT_TRUE(worker->finished());
  EXPECT_EQ(workerWait.load(), WAIT_OBJECT_0);
  EXPECT_FALSE(enabledDuringWait);
  EXPECT_TRUE(IsWindowEnabled(window));
}

}  // namespace
}  // namespace win32backend
