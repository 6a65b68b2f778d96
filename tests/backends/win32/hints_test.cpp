// SPDX-License-Identifier: MIT
// Controls' hints are tools of their form's tooltip, also while the control is disabled.
#include <windows.h>
// The common controls need the base definitions above.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "backends/win32/event_loop.h"
#include "backends/win32/hints.h"
#include "backends/win32/text.h"
#include "ui/comctrls.h"
#include "ui/stdctrls.h"
#include "win32_form_fixture.h"

namespace {

// A disabled check box in a group box on the first page of two, with its hint given before
// the form has its windows.
class HintsForm final : public ui::TForm {
 public:
  explicit HintsForm(ui::TApplication& app) : ui::TForm(app, "hintsform") {
    SetBounds(40, 50, 320, 200);
    pages = Make<ui::TPageControl>("pages", this);
    pages->SetBounds(8, 8, 300, 160);
    page1 = Make<ui::TTabSheet>("page1", pages);
    page1->SetCaption("First");
    page2 = Make<ui::TTabSheet>("page2", pages);
    page2->SetCaption("Second");
    group = Make<ui::TGroupBox>("group", page1);
    group->SetBounds(6, 6, 200, 90);
    group->SetCaption("Bar");
    check = Make<ui::TCheckBox>("check", group);
    check->SetBounds(10, 20, 150, 17);
    check->SetCaption("Keep in the corner");
    check->SetEnabled(false);
    check->SetHint("Окно ставит сам рабочий стол");
    other = Make<ui::TCheckBox>("other", group);
    other->SetBounds(10, 50, 150, 17);
  }
  ui::TPageControl* pages;
  ui::TTabSheet* page1;
  ui::TTabSheet* page2;
  ui::TGroupBox* group;
  ui::TCheckBox* check;
  ui::TCheckBox* other;
};

struct ToolOnForm {
  HWND control = nullptr;
  HWND owner = nullptr;
  RECT place{};
  std::string text;
};

class Win32HintsTest : public win32test::Win32FormTest<HintsForm> {
 protected:
  HintsForm& f() { return *form; }
  HWND formWindow() { return Hwnd(form); }
  HWND tip() { return win32backend::HintWindowOf(formWindow()); }
  int toolCount() {
    return tip() ? static_cast<int>(SendMessageW(tip(), TTM_GETTOOLCOUNT, 0, 0)) : 0;
  }
  ToolOnForm tool(int index) {
    TTTOOLINFOW info{};
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    if (!SendMessageW(tip(), TTM_ENUMTOOLSW, static_cast<WPARAM>(index),
                      reinterpret_cast<LPARAM>(&info))) {
      return {};
    }
    wchar_t text[512] = {};
    info.lpszText = text;
    SendMessageW(tip(), TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&info));
    return {reinterpret_cast<HWND>(info.uId), info.hwnd, info.rect, win32backend::FromWide(text)};
  }
  // The tool of the control, or none.
  ToolOnForm toolOf(const ui::TControl* control) {
    for (int i = 0; i < toolCount(); ++i) {
      if (ToolOnForm t = tool(i); t.control == Hwnd(control)) return t;
    }
    return {};
  }
  // The control's window in the form's client coordinates.
  RECT placeOnForm(const ui::TControl* control) {
    RECT r{};
    GetWindowRect(Hwnd(control), &r);
    MapWindowPoints(nullptr, formWindow(), reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
  static POINT centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
};

void ExpectRect(const RECT& actual, const RECT& expected) {
  EXPECT_EQ(actual.left, expected.left);
  EXPECT_EQ(actual.top, expected.top);
  EXPECT_EQ(actual.right, expected.right);
  EXPECT_EQ(actual.bottom, expected.bottom);
}

TEST_F(Win32HintsTest, ADisabledControlsHintIsAToolOfItsFormOverTheControl) {
  ASSERT_FALSE(IsWindowEnabled(Hwnd(f().check)));
  ASSERT_NE(tip(), nullptr);
  EXPECT_EQ(toolCount(), 1);
  const ToolOnForm t = toolOf(f().check);
  ASSERT_EQ(t.control, Hwnd(f().check));
  // The form's tool, not the control's: the disabled control hears no mouse of its own.
  EXPECT_EQ(t.owner, formWindow());
  EXPECT_EQ(t.text, "Окно ставит сам рабочий стол");
  ExpectRect(t.place, placeOnForm(f().check));
  EXPECT_GT(t.place.right - t.place.left, 0);
}

TEST_F(Win32HintsTest, HintChangesReachTheTooltip) {
  struct Row {
    const char* name;
    std::function<void(HintsForm&)> change;
    // The texts of the check box's and the other check box's tools; empty: none.
    const char* checkText;
    const char* otherText;
  };
  const Row rows[] = {
      {"another language", [](HintsForm& f) { f.check->SetHint("The desktop places the window"); },
       "The desktop places the window", ""},
      {"a second control", [](HintsForm& f) { f.other->SetHint("Second"); },
       "The desktop places the window", "Second"},
      {"emptied", [](HintsForm& f) { f.check->SetHint(""); }, "", "Second"},
      {"given again", [](HintsForm& f) { f.check->SetHint("Again"); }, "Again", "Second"},
      {"all emptied",
       [](HintsForm& f) {
         f.check->SetHint("");
         f.other->SetHint("");
       },
       "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.change(f());
    EXPECT_EQ(toolOf(f().check).text, row.checkText);
    EXPECT_EQ(toolOf(f().other).text, row.otherText);
    EXPECT_EQ(toolCount(), (*row.checkText ? 1 : 0) + (*row.otherText ? 1 : 0));
  }
}

TEST_F(Win32HintsTest, TheToolsRectangleFollowsTheControlAndItsPage) {
  struct Row {
    const char* name;
    std::function<void(HintsForm&)> change;
    bool shown;
  };
  const Row rows[] = {
      {"the control moves", [](HintsForm& f) { f.check->SetBounds(20, 30, 120, 17); }, true},
      {"its group moves", [](HintsForm& f) { f.group->SetBounds(40, 10, 200, 90); }, true},
      {"its page is put away", [](HintsForm& f) { f.pages->SetActivePageIndex(1); }, false},
      {"its page comes back", [](HintsForm& f) { f.pages->SetActivePageIndex(0); }, true},
      {"it is hidden", [](HintsForm& f) { f.check->SetVisible(false); }, false},
      {"it is shown", [](HintsForm& f) { f.check->SetVisible(true); }, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.change(f());
    const RECT place = toolOf(f().check).place;
    if (row.shown) {
      ExpectRect(place, placeOnForm(f().check));
    } else {
      EXPECT_TRUE(IsRectEmpty(&place));
    }
  }
}

TEST_F(Win32HintsTest, ThePointOverADisabledControlIsInItsToolAlsoInsideAHintedGroup) {
  // The group's own hint covers the check box; the check box's tool is found first.
  f().group->SetHint("The bar's options");
  f().check->SetHint("Why it is disabled");
  TTHITTESTINFOW hit{};
  hit.hwnd = formWindow();
  hit.pt = centre(placeOnForm(f().check));
  hit.ti.cbSize = TTTOOLINFOW_V2_SIZE;
  ASSERT_TRUE(SendMessageW(tip(), TTM_HITTESTW, 0, reinterpret_cast<LPARAM>(&hit)));
  EXPECT_EQ(reinterpret_cast<HWND>(hit.ti.uId), Hwnd(f().check));
  hit.pt = centre(placeOnForm(f().other));
  ASSERT_TRUE(SendMessageW(tip(), TTM_HITTESTW, 0, reinterpret_cast<LPARAM>(&hit)));
  EXPECT_EQ(reinterpret_cast<HWND>(hit.ti.uId), Hwnd(f().group));
}

// Keeps the mouse messages that reach the tooltip to be relayed.
LRESULT CALLBACK RecordRelayed(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR relayed) {
  if (message == TTM_RELAYEVENT && lParam) {
    reinterpret_cast<std::vector<MSG>*>(relayed)->push_back(*reinterpret_cast<const MSG*>(lParam));
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

TEST_F(Win32HintsTest, ThePointerOverADisabledControlReachesTheTooltipAsOnItsTool) {
  ShowWindow(formWindow(), SW_SHOWNOACTIVATE);
  const POINT onForm = centre(placeOnForm(f().check));
  POINT screen = onForm;
  ClientToScreen(formWindow(), &screen);
  // The system passes over the disabled check box and its group box: the page has the pointer.
  const HWND under = WindowFromPoint(screen);
  ASSERT_NE(under, Hwnd(f().check));
  ASSERT_TRUE(IsChild(formWindow(), under));

  std::vector<MSG> relayed;
  ASSERT_TRUE(SetWindowSubclass(tip(), RecordRelayed, 1, reinterpret_cast<DWORD_PTR>(&relayed)));
  POINT at = screen;
  ScreenToClient(under, &at);
  MSG move{};
  move.hwnd = under;
  move.message = WM_MOUSEMOVE;
  move.lParam = MAKELPARAM(at.x, at.y);
  win32backend::Win32EventLoop::Dispatch(move);
  RemoveWindowSubclass(tip(), RecordRelayed, 1);
  ASSERT_EQ(relayed.size(), 1u);
  EXPECT_EQ(relayed[0].hwnd, formWindow());
  EXPECT_EQ(static_cast<short>(LOWORD(relayed[0].lParam)), onForm.x);
  EXPECT_EQ(static_cast<short>(HIWORD(relayed[0].lParam)), onForm.y);

  // While the tip shows, the tooltip checks the pointer through the window under it: the
  // form's, whose tool there is the check box's.
  POINT asked = screen;
  EXPECT_EQ(reinterpret_cast<HWND>(
                SendMessageW(tip(), TTM_WINDOWFROMPOINT, 0, reinterpret_cast<LPARAM>(&asked))),
            formWindow());
  TTHITTESTINFOW hit{};
  hit.hwnd = formWindow();
  hit.pt = onForm;
  hit.ti.cbSize = TTTOOLINFOW_V2_SIZE;
  ASSERT_TRUE(SendMessageW(tip(), TTM_HITTESTW, 0, reinterpret_cast<LPARAM>(&hit)));
  EXPECT_EQ(reinterpret_cast<HWND>(hit.ti.uId), Hwnd(f().check));
}

}  // namespace
