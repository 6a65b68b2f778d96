// SPDX-License-Identifier: MIT
// What a screen reader hears of the controls through MSAA, and the focus the program gives.
#include <windows.h>
// After windows.h, on which it builds.
#include <oleacc.h>
// After the system's headers.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backends/win32/com_thread.h"
#include "backends/win32/text.h"
#include "ui/comctrls.h"
#include "ui/stdctrls.h"
#include "win32_form_fixture.h"

namespace {

class AccessForm final : public ui::TForm {
 public:
  explicit AccessForm(ui::TApplication& app) : ui::TForm(app, "accessform") {
    SetBounds(40, 50, 400, 200);
    hours = Make<ui::TEdit>("hours", this);
    hours->SetBounds(8, 8, 40, 21);
    hours->SetAccessibleName("Hours");
    start = Make<ui::TButton>("start", this);
    start->SetBounds(56, 8, 40, 25);
    start->SetCaption(">>");
    start->SetAccessibleName("Start");
    ok = Make<ui::TButton>("ok", this);
    ok->SetBounds(104, 8, 60, 25);
    ok->SetCaption("&OK");
    modes = Make<ui::TComboBox>("modes", this);
    modes->SetBounds(8, 40, 120, 21);
    modes->SetItems({"Countdown", "Alarm clock"});
    modes->SetAccessibleName("Mode");
    bar = Make<ui::TGauge>("bar", this);
    bar->SetBounds(8, 70, 200, 20);
    bar->SetAccessibleName("Time Left");
    bar->SetAccessibleValue("0:00:42");
  }
  ui::TEdit* hours;
  ui::TButton* start;
  ui::TButton* ok;
  ui::TComboBox* modes;
  ui::TGauge* bar;
};

struct Releaser {
  void operator()(IUnknown* object) const { object->Release(); }
};
using AccessiblePtr = std::unique_ptr<IAccessible, Releaser>;

VARIANT Self() {
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

// The text a getter answers for the object itself; nothing when it fails.
template <class Getter>
std::optional<std::string> TextOf(IAccessible& object, Getter getter) {
  BSTR text = nullptr;
  if (FAILED((object.*getter)(Self(), &text))) return std::nullopt;
  std::string result = text ? win32backend::FromWide(text) : std::string();
  SysFreeString(text);
  return result;
}

std::optional<std::string> NameOf(IAccessible& object) {
  return TextOf(object, &IAccessible::get_accName);
}

LONG RoleOf(IAccessible& object) {
  VARIANT role;
  VariantInit(&role);
  if (FAILED(object.get_accRole(Self(), &role)) || role.vt != VT_I4) return -1;
  return role.lVal;
}

// The changes announced to assistive technology: the event and the window.
std::vector<std::pair<DWORD, HWND>> announced;

void CALLBACK RecordAnnouncement(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child,
                                 DWORD, DWORD) {
  if (object == OBJID_CLIENT && child == CHILDID_SELF) announced.emplace_back(event, window);
}

class Win32AccessibilityTest : public win32test::Win32FormTest<AccessForm> {
 protected:
  void SetUp() override {
    // COM on the user-interface thread, as the program has it.
    win32backend::EnsureComOnThisThread();
    Win32FormTest::SetUp();
  }

  AccessForm& f() { return *form; }

  // The client area's object, as a screen reader asks the window for it.
  static AccessiblePtr ObjectOf(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object)))) {
      return nullptr;
    }
    return AccessiblePtr(object);
  }
  static AccessiblePtr ObjectOf(const ui::TControl* control) { return ObjectOf(Hwnd(control)); }
  // The system's own object for the window, without the control's facts.
  static AccessiblePtr StandardObjectOf(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&object)))) {
      return nullptr;
    }
    return AccessiblePtr(object);
  }
  static HWND EditFieldOf(const ui::TComboBox* combo) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    return GetComboBoxInfo(Hwnd(combo), &info) ? info.hwndItem : nullptr;
  }
};

// A control named for screen readers answers its name, also through the part that takes the
// focus for it; its role and the rest stay the native control's. One without a name of its
// own answers the native name.
TEST_F(Win32AccessibilityTest, AControlAnswersItsAccessibleNameOrElseItsNativeOne) {
  const struct {
    const char* what;
    HWND window;
    std::string name;
  } cases[] = {
      {"edit", Hwnd(f().hours), "Hours"},
      {"button with a sign", Hwnd(f().start), "Start"},
      {"button without a name", Hwnd(f().ok), "OK"},
      {"combo box", Hwnd(f().modes), "Mode"},
      {"combo box's edit field", EditFieldOf(f().modes), "Mode"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.window, nullptr);
    AccessiblePtr object = ObjectOf(c.window);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(NameOf(*object), c.name);
    AccessiblePtr standard = StandardObjectOf(c.window);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(RoleOf(*object), RoleOf(*standard));
  }
  EXPECT_EQ(RoleOf(*ObjectOf(f().hours)), ROLE_SYSTEM_TEXT);

  // A name given later replaces the native one; an emptied one gives it back.
  f().ok->SetAccessibleName("Close");
  EXPECT_EQ(NameOf(*ObjectOf(f().ok)), "Close");
  f().ok->SetAccessibleName("");
  EXPECT_EQ(NameOf(*ObjectOf(f().ok)), "OK");
}

// The drawn bar is a progress bar whose value is the time left as text, and the value an
// object answers follows the model; each change is announced.
TEST_F(Win32AccessibilityTest, TheGaugeIsAProgressBarWhoseValueIsItsText) {
  AccessiblePtr bar = ObjectOf(f().bar);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(RoleOf(*bar), ROLE_SYSTEM_PROGRESSBAR);
  EXPECT_EQ(NameOf(*bar), "Time Left");
  EXPECT_EQ(TextOf(*bar, &IAccessible::get_accValue), "0:00:42");

  announced.clear();
  HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr,
                      RecordAnnouncement, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  f().bar->SetAccessibleValue("0:00:41");
  f().bar->SetAccessibleName("Remaining");
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  UnhookWinEvent(hook);

  EXPECT_EQ(TextOf(*bar, &IAccessible::get_accValue), "0:00:41");
  EXPECT_EQ(NameOf(*bar), "Remaining");
  const HWND window = Hwnd(f().bar);
  EXPECT_EQ(announced, (std::vector<std::pair<DWORD, HWND>>{{EVENT_OBJECT_VALUECHANGE, window},
                                                            {EVENT_OBJECT_NAMECHANGE, window}}));
}

// A client may keep an object after the window it stands for is gone (a combo box of another
// style is a window made anew): the object then says it is not connected, and the new window
// answers for the control.
TEST_F(Win32AccessibilityTest, AnObjectKeptPastItsWindowIsNotConnected) {
  AccessiblePtr kept = ObjectOf(f().modes);
  ASSERT_NE(kept, nullptr);
  const HWND before = Hwnd(f().modes);
  f().modes->SetStyle(ui::TComboBoxStyle::csDropDownList);
  ASSERT_FALSE(IsWindow(before));

  BSTR name = nullptr;
  EXPECT_EQ(kept->get_accName(Self(), &name), CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(name, nullptr);
  VARIANT role;
  VariantInit(&role);
  EXPECT_EQ(kept->get_accRole(Self(), &role), CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(NameOf(*ObjectOf(f().modes)), "Mode");
}

// The program gives the focus to the window that takes it for the control; a control drawn on
// its parent cannot take it.
TEST_F(Win32AccessibilityTest, TheProgramsFocusReachesTheControlsWindow) {
  HWND window = GetParent(Hwnd(f().hours));
  ShowWindow(window, SW_SHOW);
  SetActiveWindow(window);
  ASSERT_TRUE(f().hours->SetFocus());
  EXPECT_EQ(GetFocus(), Hwnd(f().hours));
  ASSERT_TRUE(f().modes->SetFocus());
  EXPECT_EQ(GetFocus(), EditFieldOf(f().modes));
  ASSERT_TRUE(f().start->SetFocus());
  EXPECT_EQ(GetFocus(), Hwnd(f().start));
  EXPECT_FALSE(f().bar->SetFocus());
  EXPECT_EQ(GetFocus(), Hwnd(f().start));
}

}  // namespace
