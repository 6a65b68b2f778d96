// SPDX-License-Identifier: MIT
// The native controls show the model, and the user's input goes through the model once.
#include <windows.h>
// The common controls need the base definitions above.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "backends/win32/control_style.h"
#include "backends/win32/dpi.h"
#include "backends/win32/text.h"
#include "ui/comctrls.h"
#include "ui/stdctrls.h"
#include "win32_form_fixture.h"

namespace {

// One of each kind, most of them in a group box.
class ControlsForm final : public ui::TForm {
 public:
  // Builds one control of each kind, most inside the group box. The settings made here are what
  // the tests below depend on. The edit's limit of 3 cuts the typed "ab!cd" short, the spin range
  // 1..10 clamps a typed 12, and the combo's three items give index 2 the text "three". The sheets
  // hang under the page control and onPage2 under the second sheet.
  explicit ControlsForm(ui::TApplication& app) : ui::TForm(app, "controlsform") {
    SetBounds(40, 50, 406, 325);
    group = Make<ui::TGroupBox>("group", this);
    group->SetBounds(10, 20, 380, 170);
    group->SetCaption("&Group");
    label = Make<ui::TLabel>("label", group);
    label->SetBounds(4, 16, 100, 13);
    edit = Make<ui::TEdit>("edit", group);
    edit->SetBounds(4, 32, 60, 21);
    // With the key filter below, "ab!cd" becomes A, B, a dropped "!", C and D; the limit of three
    // refuses D, which leaves "ABC".
    edit->SetMaxLength(3);
    check = Make<ui::TCheckBox>("check", group);
    check->SetBounds(4, 56, 100, 17);
    radio1 = Make<ui::TRadioButton>("radio1", group);
    radio1->SetBounds(110, 56, 60, 17);
    radio2 = Make<ui::TRadioButton>("radio2", group);
    radio2->SetBounds(170, 56, 60, 17);
    combo = Make<ui::TComboBox>("combo", group);
    combo->SetBounds(4, 76, 120, 21);
    combo->SetItems({"one", "two", "three"});
    list = Make<ui::TComboBox>("list", group);
    list->SetBounds(250, 76, 120, 21);
    // Gives this combo CBS_DROPDOWNLIST, which the style table tells apart from the editable one
    // above it.
    list->SetStyle(ui::TComboBoxStyle::csDropDownList);
    track = Make<ui::TTrackBar>("track", group);
    track->SetBounds(130, 76, 120, 18);
    track->SetRange(1, 7);
    spin = Make<ui::TSpinEdit>("spin", group);
    spin->SetBounds(4, 100, 60, 22);
    // The bounds for the spin tests: an arrow step from 1 gives 2, and a typed 12 is clamped to
    // 10.
    spin->SetRange(1, 10);
    gauge = Make<ui::TGauge>("gauge", group);
    gauge->SetBounds(70, 100, 100, 20);
    listBox = Make<ui::TListBox>("listBox", group);
    listBox->SetBounds(180, 100, 90, 60);
    listBox->SetItems({"a", "b"});
    button = Make<ui::TButton>("button", this);
    button->SetBounds(10, 195, 80, 25);
    bitBtn = Make<ui::TBitBtn>("bitBtn", this);
    bitBtn->SetBounds(100, 195, 80, 25);
    // Makes the window BS_DEFPUSHBUTTON; the "default" row later does the same to the plain
    // button.
    bitBtn->SetDefault(true);
    memo = Make<ui::TMemo>("memo", this);
    memo->SetBounds(190, 195, 120, 40);
    memo->SetScrollBars(ui::TScrollStyle::ssVertical);
    image = Make<ui::TImage>("image", this);
    image->SetBounds(320, 195, 32, 32);
    // "options" is one of the bitmaps the pictures test checks at 32 by 32. The image tests read
    // its corner and its centre.
    image->SetPicture("options");
    bevel = Make<ui::TBevel>("bevel", this);
    bevel->SetBounds(10, 230, 170, 2);
    panel = Make<ui::TPanel>("panel", this);
    panel->SetBounds(10, 240, 60, 30);
    pages = Make<ui::TPageControl>("pages", this);
    pages->SetBounds(80, 240, 300, 60);
    // The sheets are created with the page control as their parent, so their windows become
    // children of the tab control and each adds one tab.
    page1 = Make<ui::TTabSheet>("page1", pages);
    page1->SetCaption("&First");
    page2 = Make<ui::TTabSheet>("page2", pages);
    page2->SetCaption("Second");
    onPage2 = Make<ui::TCheckBox>("onPage2", page2);
    onPage2->SetBounds(3, 4, 50, 17);
  }
  ui::TGroupBox* group;
  ui::TLabel* label;
  ui::TEdit* edit;
  ui::TCheckBox* check;
  ui::TRadioButton* radio1;
  ui::TRadioButton* radio2;
  ui::TComboBox* combo;
  ui::TComboBox* list;
  ui::TTrackBar* track;
  ui::TSpinEdit* spin;
  ui::TGauge* gauge;
  ui::TListBox* listBox;
  ui::TButton* button;
  ui::TBitBtn* bitBtn;
  ui::TMemo* memo;
  ui::TImage* image;
  ui::TBevel* bevel;
  ui::TPanel* panel;
  ui::TPageControl* pages;
  ui::TTabSheet* page1;
  ui::TTabSheet* page2;
  ui::TCheckBox* onPage2;
};

class Win32ControlsTest : public win32test::Win32FormTest<ControlsForm> {
 protected:
  // Counts the runs of every handler the model has for user input.
  void CountHandlers() {
    // One counter serves every handler taking a TObject*, so a test can compare a single total
    // against what one change or one input should cause.
    auto count = [this](ui::TObject*) { ++handlerRuns; };
    // A combo box's click comes with its change; the change is counted.
    for (ui::TControl* c : std::vector<ui::TControl*>{f().label, f().check, f().radio1, f().radio2,
                                                      f().button, f().onPage2}) {
      // These controls report user input as a click; the rest below report it as a change.
      c->OnClick = count;
    }
    f().edit->OnChange = count;
    f().combo->OnChange = count;
    f().list->OnChange = count;
    f().track->OnChange = count;
    f().spin->OnChange = count;
  }
  ControlsForm& f() { return *form; }
  // Reads the window class name, truncated to 63 characters, for comparison with the expected
  // class.
  static std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
  }
  // GetWindowRect gives screen coordinates. Mapping the RECT's two corner points to the parent
  // turns them into the parent's client coordinates, where the model's bounds apply.
  static RECT PlaceInParent(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
  // Reset to zero before each table row, so each expectation counts only that row's runs.
  int handlerRuns = 0;
};

// Each model control must be a native window of the expected class, carry the masked style bits
// and sit in the window that holds its model parent's children.
TEST_F(Win32ControlsTest, EachKindIsItsNativeControlWithTheModelsStyle) {
  struct Row {
    const char* name;
    ui::TControl* control;
    const wchar_t* windowClass;
    LONG_PTR mask;
    LONG_PTR bits;
  };
  // A mask of 0 with bits 0 checks only the class and the parent. Mask 3 covers the combo box's
  // type bits, so a drop-down is told from a drop-down list. A mask bit that is absent from the
  // bits must be clear: no WS_GROUP on the second radio, so it joins the first one's group. The
  // track bar is checked for not being vertical, and the spin edit for a single-line edit.
  const Row rows[] = {
      {"label", f().label, L"Static", SS_TYPEMASK | SS_NOTIFY, SS_LEFTNOWORDWRAP | SS_NOTIFY},
      {"edit", f().edit, L"Edit", ES_AUTOHSCROLL | ES_MULTILINE, ES_AUTOHSCROLL},
      {"check box", f().check, L"Button", BS_TYPEMASK, BS_CHECKBOX},
      {"first radio", f().radio1, L"Button", BS_TYPEMASK | WS_GROUP, BS_RADIOBUTTON | WS_GROUP},
      {"second radio", f().radio2, L"Button", BS_TYPEMASK | WS_GROUP, BS_RADIOBUTTON},
      {"drop-down", f().combo, L"ComboBox", 3, CBS_DROPDOWN},
      {"drop-down list", f().list, L"ComboBox", 3, CBS_DROPDOWNLIST},
      {"group box", f().group, L"Button", BS_TYPEMASK | WS_TABSTOP, BS_GROUPBOX},
      {"track bar", f().track, TRACKBAR_CLASSW, TBS_VERT, TBS_HORZ},
      {"spin edit", f().spin, L"Edit", ES_MULTILINE, 0},
      {"list box", f().listBox, L"ListBox", LBS_NOTIFY, LBS_NOTIFY},
      {"button", f().button, L"Button", BS_TYPEMASK | WS_TABSTOP, BS_PUSHBUTTON | WS_TABSTOP},
      {"default button", f().bitBtn, L"Button", BS_TYPEMASK, BS_DEFPUSHBUTTON},
      {"memo", f().memo, L"Edit", ES_MULTILINE | WS_VSCROLL | WS_HSCROLL,
       ES_MULTILINE | WS_VSCROLL},
      {"bevel", f().bevel, L"Static", SS_TYPEMASK, SS_ETCHEDHORZ},
      {"page control", f().pages, WC_TABCONTROLW, 0, 0},
      {"gauge", f().gauge, L"HoralixHolder", 0, 0},
      {"panel", f().panel, L"HoralixHolder", 0, 0},
      {"image", f().image, L"HoralixHolder", 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND window = Hwnd(row.control);
    ASSERT_NE(window, nullptr);
    // Class names compare without regard to case, so _wcsicmp is used. On failure the actual class
    // is printed.
    EXPECT_EQ(_wcsicmp(ClassOf(window).c_str(), row.windowClass), 0)
        << win32backend::FromWide(ClassOf(window));
    // Only the masked bits are compared, so style bits the table does not name may differ freely.
    EXPECT_EQ(Style(row.control) & row.mask, row.bits);
    // A child of the window that holds its model parent's children.
    EXPECT_EQ(GetParent(window), win32backend::ContainerOf(*row.control->Parent()));
  }
  // The spin edit's arrows are its edit's buddy; the sheets are children of the tab control.
  HWND arrows = GetWindow(Hwnd(f().spin), GW_HWNDNEXT);
  // The arrows are the window just after the spin's edit in the sibling order. UDM_GETBUDDY must
  // name that edit.
  EXPECT_EQ(ClassOf(arrows), UPDOWN_CLASSW);
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(arrows, UDM_GETBUDDY, 0, 0)), Hwnd(f().spin));
  EXPECT_EQ(GetParent(Hwnd(f().page2)), Hwnd(f().pages));
  // Two sheets give exactly two tabs.
  EXPECT_EQ(SendMessageW(Hwnd(f().pages), TCM_GETITEMCOUNT, 0, 0), 2);
}

// A change made through the model must show in the window. The notification the window sends back
// must not run a handler a second time: modelsOwnRuns counts only the runs the model's setter
// makes itself.
TEST_F(Win32ControlsTest, ModelChangesReachTheWindowsAndComeNotBackAsInput) {
  // Handlers are installed first, so the runs of the model's own setters are counted too.
  CountHandlers();
  struct Row {
    const char* name;
    std::function<void(ControlsForm&)> change;
    std::function<void(ControlsForm&)> check;
    // The runs of handlers that the model's change makes itself.
    int modelsOwnRuns;
  };
  // Reads the window's text back as a UTF-8 string, which lets the Cyrillic caption be compared
  // directly.
  const auto text = [](const ui::TControl* c) { return win32backend::GetText(Hwnd(c)); };
  const auto send = [](const ui::TControl* c, UINT m, WPARAM w = 0, LPARAM l = 0) {
    return SendMessageW(Hwnd(c), m, w, l);
  };
  // All rows act on the same form in turn. A row therefore sees the state earlier rows left, such
  // as the AM/PM items when the combo text row runs.
  const Row rows[] = {
      {"label caption", [](ControlsForm& f) { f.label->SetCaption("Время"); },
       [&](ControlsForm& f) { EXPECT_EQ(text(f.label), "Время"); }, 0},
      {"edit text", [](ControlsForm& f) { f.edit->SetText("12"); },
       [&](ControlsForm& f) {
         EXPECT_EQ(text(f.edit), "12");
         // The caret after the new text, as in the model.
         DWORD from = 0, to = 0;
         send(f.edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
         // The caret sits at 2, the length of "12", with an empty selection.
         EXPECT_EQ(from, 2u);
         EXPECT_EQ(to, 2u);
       },
       1},
      {"edit selection",
       [](ControlsForm& f) {
         f.edit->SetText("abc");
         f.edit->SetSelStart(1);
         f.edit->SetSelLength(2);
       },
       [&](ControlsForm& f) {
         DWORD from = 0, to = 0;
         send(f.edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
         EXPECT_EQ(from, 1u);
         // A start of 1 and a length of 2 select from 1 to 3 in EM_GETSEL's start/end terms.
         EXPECT_EQ(to, 3u);
       },
       1},
      {"check box", [](ControlsForm& f) { f.check->SetChecked(true); },
       [&](ControlsForm& f) { EXPECT_EQ(send(f.check, BM_GETCHECK), BST_CHECKED); }, 1},
      {"combo items and index",
       [](ControlsForm& f) {
         f.combo->SetItems({"AM", "PM"});
         f.combo->SetItemIndex(1);
       },
       [&](ControlsForm& f) {
         EXPECT_EQ(send(f.combo, CB_GETCOUNT), 2);
         EXPECT_EQ(send(f.combo, CB_GETCURSEL), 1);
         EXPECT_EQ(text(f.combo), "PM");
       },
       0},
      {"combo text without an item",
       [](ControlsForm& f) {
         // A negative index means no item: the window answers CB_ERR for the selection, while the
         // text is set separately.
         f.combo->SetItemIndex(-5);
         f.combo->SetText("TIMER");
       },
       [&](ControlsForm& f) {
         EXPECT_EQ(send(f.combo, CB_GETCURSEL), CB_ERR);
         EXPECT_EQ(text(f.combo), "TIMER");
       },
       0},
      {"track bar range and position",
       [](ControlsForm& f) {
         f.track->SetRange(0, 4);
         f.track->SetPosition(3);
       },
       [&](ControlsForm& f) {
         EXPECT_EQ(send(f.track, TBM_GETRANGEMIN), 0);
         EXPECT_EQ(send(f.track, TBM_GETRANGEMAX), 4);
         EXPECT_EQ(send(f.track, TBM_GETPOS), 3);
       },
       1},
      {"spin value", [](ControlsForm& f) { f.spin->SetValue(4); },
       [&](ControlsForm& f) { EXPECT_EQ(text(f.spin), "4"); }, 1},
      {"list box index", [](ControlsForm& f) { f.listBox->SetItemIndex(1); },
       [&](ControlsForm& f) { EXPECT_EQ(send(f.listBox, LB_GETCURSEL), 1); }, 0},
      {"memo lines",
       [](ControlsForm& f) {
         // The lines reach the edit joined with CR LF, the multi-line edit's line break.
         f.memo->SetLines({"one", "two"});
       },
       [&](ControlsForm& f) { EXPECT_EQ(text(f.memo), "one\r\ntwo"); }, 0},
      {"enabled", [](ControlsForm& f) { f.button->SetEnabled(false); },
       [&](ControlsForm& f) { EXPECT_FALSE(IsWindowEnabled(Hwnd(f.button))); }, 0},
      {"visible", [](ControlsForm& f) { f.group->Hide(); },
       [&](ControlsForm& f) { EXPECT_EQ(Style(f.group) & WS_VISIBLE, 0); }, 0},
      {"default", [](ControlsForm& f) { f.button->SetDefault(true); },
       [&](ControlsForm& f) { EXPECT_EQ(Style(f.button) & BS_TYPEMASK, BS_DEFPUSHBUTTON); }, 0},
      {"active page", [](ControlsForm& f) { f.pages->SetActivePageIndex(1); },
       [&](ControlsForm& f) {
         EXPECT_EQ(send(f.pages, TCM_GETCURSEL), 1);
         // Only the active sheet's window stays visible.
         EXPECT_EQ(Style(f.page1) & WS_VISIBLE, 0);
         EXPECT_NE(Style(f.page2) & WS_VISIBLE, 0);
       },
       0},
      {"tab stop", [](ControlsForm& f) { f.check->SetTabStop(false); },
       [&](ControlsForm& f) { EXPECT_EQ(Style(f.check) & WS_TABSTOP, 0); }, 0},
      {"bounds in device pixels", [](ControlsForm& f) { f.edit->SetBounds(7, 9, 50, 21); },
       [&](ControlsForm& f) {
         const RECT r = PlaceInParent(Hwnd(f.edit));
         using win32backend::ToDevice;
         // Bounds are given in model units, and the window's place in its parent must equal them
         // converted by ToDevice.
         EXPECT_EQ(r.left, ToDevice(7));
         EXPECT_EQ(r.top, ToDevice(9));
         EXPECT_EQ(r.right - r.left, ToDevice(50));
         EXPECT_EQ(r.bottom - r.top, ToDevice(21));
       },
       0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    handlerRuns = 0;
    // Each change runs on the shared form, and its check runs at once, before the next row changes
    // anything.
    row.change(*form);
    row.check(*form);
    EXPECT_EQ(handlerRuns, row.modelsOwnRuns);
  }
}

// Each row sends the message that a user's action would produce. The model must take the value
// once, with one handler run unless runs says otherwise, and the window must then show the model's
// value.
TEST_F(Win32ControlsTest, UserInputReachesTheModelOnceAndTheWindowShowsTheModel) {
  CountHandlers();
  struct Row {
    const char* name;
    std::function<void(ControlsForm&)> input;
    std::function<void(ControlsForm&)> check;
    // The handler runs of the model's answer to the input (a list box has no handler).
    int runs = 1;
  };
  const auto send = [](const ui::TControl* c, UINT m, WPARAM w = 0, LPARAM l = 0) {
    return SendMessageW(Hwnd(c), m, w, l);
  };
  const Row rows[] = {
      {"button click", [&](ControlsForm& f) { send(f.button, BM_CLICK); }, [](ControlsForm&) {}},
      {"check box click", [&](ControlsForm& f) { send(f.check, BM_CLICK); },
       [&](ControlsForm& f) {
         EXPECT_TRUE(f.check->Checked());
         EXPECT_EQ(send(f.check, BM_GETCHECK), BST_CHECKED);
       }},
      {"combo selection",
       [&](ControlsForm& f) {
         send(f.combo, CB_SETCURSEL, 2);
         // CB_SETCURSEL does not notify the parent, so the selection change the user's pick would
         // send is delivered here by hand.
         Notify(f.combo, CBN_SELCHANGE);
       },
       [](ControlsForm& f) {
         EXPECT_EQ(f.combo->ItemIndex(), 2);
         EXPECT_EQ(f.combo->Text(), "three");
       }},
      {"track bar",
       [&](ControlsForm& f) {
         // TBM_SETPOS moves the thumb without notifying. The WM_HSCROLL with TB_THUMBPOSITION and
         // the track's window in lParam is what the parent receives when a user drags the thumb.
         send(f.track, TBM_SETPOS, TRUE, 5);
         SendMessageW(GetParent(Hwnd(f.track)), WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 5),
                      reinterpret_cast<LPARAM>(Hwnd(f.track)));
       },
       [](ControlsForm& f) { EXPECT_EQ(f.track->Position(), 5); }},
      {"typing", [&](ControlsForm& f) { send(f.edit, WM_CHAR, 'a'); },
       [&](ControlsForm& f) {
         EXPECT_EQ(f.edit->Text(), "a");
         EXPECT_EQ(win32backend::GetText(Hwnd(f.edit)), "a");
       }},
      {"list box",
       [&](ControlsForm& f) {
         send(f.listBox, LB_SETCURSEL, 1);
         // As with the combo, LB_SETCURSEL is silent; the notification carries the input.
         Notify(f.listBox, LBN_SELCHANGE);
       },
       [](ControlsForm& f) { EXPECT_EQ(f.listBox->ItemIndex(), 1); }, 0},
      {"spin arrows",
       [&](ControlsForm& f) {
         // The up-down control is the sibling following the spin's edit. Its UDN_DELTAPOS goes to
         // the parent as WM_NOTIFY, with iPos 1 and iDelta 1 giving the expected value 2.
         HWND arrows = GetWindow(Hwnd(f.spin), GW_HWNDNEXT);
         NMUPDOWN change{};
         change.hdr.hwndFrom = arrows;
         change.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(arrows));
         change.hdr.code = UDN_DELTAPOS;
         change.iPos = 1;
         change.iDelta = 1;
         SendMessageW(GetParent(arrows), WM_NOTIFY, change.hdr.idFrom,
                      reinterpret_cast<LPARAM>(&change));
       },
       [](ControlsForm& f) {
         EXPECT_EQ(f.spin->Value(), 2);
         EXPECT_EQ(win32backend::GetText(Hwnd(f.spin)), "2");
       }},
      {"tabs",
       [&](ControlsForm& f) {
         // TCM_SETCURSEL is silent. TCN_SELCHANGE, sent to the tab control's parent, is what the
         // model acts on, and no counted handler belongs to the page control, so runs is 0.
         send(f.pages, TCM_SETCURSEL, 1);
         NMHDR header{Hwnd(f.pages), static_cast<UINT_PTR>(GetDlgCtrlID(Hwnd(f.pages))),
                      static_cast<UINT>(TCN_SELCHANGE)};
         SendMessageW(GetParent(Hwnd(f.pages)), WM_NOTIFY, header.idFrom,
                      reinterpret_cast<LPARAM>(&header));
       },
       [](ControlsForm& f) {
         EXPECT_EQ(f.pages->ActivePageIndex(), 1);
         EXPECT_NE(Style(f.page2) & WS_VISIBLE, 0);
         EXPECT_EQ(Style(f.page1) & WS_VISIBLE, 0);
       },
       0},
      {"typing a number", [&](ControlsForm& f) { win32backend::SetText(Hwnd(f.spin), "7"); },
       [](ControlsForm& f) { EXPECT_EQ(f.spin->Value(), 7); }},
      {"a number out of range", [&](ControlsForm& f) { win32backend::SetText(Hwnd(f.spin), "12"); },
       [](ControlsForm& f) {
         // 12 lies above the range 1..10, so the model clamps it to 10 and writes that back to the
         // window.
         EXPECT_EQ(f.spin->Value(), 10);
         EXPECT_EQ(win32backend::GetText(Hwnd(f.spin)), "10");
       }},
      {"typing lines",
       [&](ControlsForm& f) {
         // The carriage return acts as Enter in the multi-line edit, splitting the text into two
         // model lines. The memo has no counted handler.
         for (wchar_t c : std::wstring(L"a\rb")) send(f.memo, WM_CHAR, c);
       },
       [](ControlsForm& f) {
         EXPECT_EQ(f.memo->Lines(), (std::vector<std::string>{"a", "b"}));
       },
       0},
      {"check box on a page", [&](ControlsForm& f) { send(f.onPage2, BM_CLICK); },
       [](ControlsForm& f) { EXPECT_TRUE(f.onPage2->Checked()); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    handlerRuns = 0;
    row.input(*form);
    row.check(*form);
    EXPECT_EQ(handlerRuns, row.runs);
  }
}

// The buttons are plain BS_RADIOBUTTON, not automatic ones, so the system does not check them on a
// click. The model checks the clicked one, unchecks its sibling, and both windows follow.
TEST_F(Win32ControlsTest, ARadioButtonTheUserChecksUnchecksItsSiblingsInTheModel) {
  f().radio1->SetChecked(true);
  SendMessageW(Hwnd(f().radio2), BM_CLICK, 0, 0);
  EXPECT_TRUE(f().radio2->Checked());
  EXPECT_FALSE(f().radio1->Checked());
  EXPECT_EQ(SendMessageW(Hwnd(f().radio2), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(Hwnd(f().radio1), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(Win32ControlsTest, TypingGoesThroughTheModelsKeyFilterAndLengthLimit) {
  // The filter may rewrite the key in place: lowercase letters become uppercase, and a key set to
  // 0 is dropped.
  f().edit->OnKeyPress = [](ui::TObject*, char32_t& key) {
    if (key >= U'a' && key <= U'z') key = key - U'a' + U'A';
    if (key == U'!') key = 0;
  };
  for (wchar_t c : std::wstring(L"ab!cd")) SendMessageW(Hwnd(f().edit), WM_CHAR, c, 0);
  EXPECT_EQ(f().edit->Text(), "ABC");
  EXPECT_EQ(win32backend::GetText(Hwnd(f().edit)), "ABC");
  // Backspace passes the filter unchanged, since it is neither a letter nor "!", and removes the
  // last character.
  SendMessageW(Hwnd(f().edit), WM_CHAR, VK_BACK, 0);
  EXPECT_EQ(win32backend::GetText(Hwnd(f().edit)), "AB");
  // An edit the window makes itself (Delete, cut) is the model's too.
  SendMessageW(Hwnd(f().edit), EM_SETSEL, 0, 1);
  SendMessageW(Hwnd(f().edit), WM_CLEAR, 0, 0);
  EXPECT_EQ(f().edit->Text(), "B");
}

// The model's SetItemIndex(0) adds no change of its own; the count of 1 comes from the user's edit
// alone.
TEST_F(Win32ControlsTest, TheUsersTypingInADropDownClearsItsItem) {
  int changes = 0;
  f().combo->OnChange = [&](ui::TObject*) { ++changes; };
  f().combo->SetItemIndex(0);
  // The window's text is replaced as if typed. The CBN_EDITCHANGE that follows is the user's edit,
  // and it leaves no item selected.
  win32backend::SetText(Hwnd(f().combo), "on");
  Notify(f().combo, CBN_EDITCHANGE);
  EXPECT_EQ(f().combo->Text(), "on");
  EXPECT_EQ(f().combo->ItemIndex(), -1);
  EXPECT_EQ(changes, 1);
}

// The first move raises enter and the second, still inside, raises nothing. A press and release
// inside make one click. The release at x 500, outside the 100-wide label, makes none, and
// WM_MOUSELEAVE raises leave.
TEST_F(Win32ControlsTest, ALinkLabelReportsTheMouseAndShowsTheHandCursor) {
  std::vector<std::string> events;
  f().label->OnMouseEnter = [&](ui::TObject*) { events.push_back("enter"); };
  f().label->OnMouseLeave = [&](ui::TObject*) { events.push_back("leave"); };
  f().label->OnClick = [&](ui::TObject*) { events.push_back("click"); };
  f().label->SetCursor(ui::TCursor::crHandPoint);
  HWND link = Hwnd(f().label);
  SendMessageW(link, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  SendMessageW(link, WM_MOUSEMOVE, 0, MAKELPARAM(3, 2));
  SendMessageW(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 2));
  SendMessageW(link, WM_LBUTTONUP, 0, MAKELPARAM(3, 2));
  // Released outside the label: no click.
  SendMessageW(link, WM_LBUTTONUP, 0, MAKELPARAM(500, 2));
  SendMessageW(link, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"enter", "click", "leave"}));
  // TRUE means the label set the cursor itself, which must be the system's hand for crHandPoint.
  EXPECT_EQ(SendMessageW(link, WM_SETCURSOR, reinterpret_cast<WPARAM>(link),
                         MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
            TRUE);
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND)));
}

// Controls with equal model fonts share one font handle, and a control whose font changes gets its
// own.
TEST_F(Win32ControlsTest, FontsAreSharedPerDistinctFontAndFollowTheModel) {
  const auto fontOf = [](const ui::TControl* c) {
    return reinterpret_cast<HFONT>(SendMessageW(Hwnd(c), WM_GETFONT, 0, 0));
  };
  EXPECT_EQ(fontOf(f().label), fontOf(f().check));
  ui::TFont bold = f().label->Font();
  bold.Bold = true;
  bold.PixelHeight = 9;
  f().label->SetFont(bold);
  ASSERT_NE(fontOf(f().label), fontOf(f().check));
  LOGFONTW face{};
  GetObjectW(fontOf(f().label), sizeof(face), &face);
  // A negative height asks for the character height rather than the cell height, in device pixels:
  // 9 model units become ToDevice(9).
  EXPECT_EQ(face.lfHeight, -win32backend::ToDevice(9));
  EXPECT_EQ(face.lfWeight, FW_BOLD);
  // The face comes from the label's model font, copied before the change.
  EXPECT_STREQ(face.lfFaceName, L"Verdana");
  // The class library's default face is the system's message font.
  ui::TFont system;
  system.Name = "MS Sans Serif";
  system.PixelHeight = 9;
  f().check->SetFont(system);
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  GetObjectW(fontOf(f().check), sizeof(face), &face);
  EXPECT_STREQ(face.lfFaceName, metrics.lfMessageFont.lfFaceName);
}

// A static control asks its parent for colours through WM_CTLCOLORSTATIC. The parent answers with
// a brush and sets up the device context it was given.
TEST_F(Win32ControlsTest, ALabelIsDrawnInItsFontsColourOnItsOwnOrItsParentsBackground) {
  HWND label = Hwnd(f().label);
  HDC dc = GetDC(label);
  // Returns the colour of the brush that the label's parent window answers.
  const auto ask = [&] {
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(label), WM_CTLCOLORSTATIC,
                                                             reinterpret_cast<WPARAM>(dc),
                                                             reinterpret_cast<LPARAM>(label)));
    LOGBRUSH fill{};
    GetObjectW(brush, sizeof(fill), &fill);
    return fill.lbColor;
  };
  ui::TFont red = f().label->Font();
  red.Color = ui::clRed;
  f().label->SetFont(red);
  f().group->SetColor(ui::clSilver);
  f().label->SetColor(ui::clWhite);
  f().label->SetTransparent(true);
  // Transparent, the label gets its model parent's silver and a transparent background mode, and
  // its text is the font's red.
  EXPECT_EQ(ask(), RGB(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
  EXPECT_EQ(GetTextColor(dc), RGB(255, 0, 0));
  f().label->SetTransparent(false);
  // Resets the mode the first answer set, so the next check shows what the opaque answer leaves.
  SetBkMode(dc, OPAQUE);
  EXPECT_EQ(ask(), RGB(255, 255, 255));
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  ReleaseDC(label, dc);
}

// The window's picture, as it paints itself.
COLORREF PixelOf(HWND window, int x, int y) {
  RECT client{};
  GetClientRect(window, &client);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
  const COLORREF pixel = GetPixel(dc, x, y);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return pixel;
}

// At progress 25 the filled part covers the left quarter. So x = width/8 lies in the navy fill,
// and width/2 in the white background.
TEST_F(Win32ControlsTest, TheGaugeDrawsItsBarInTheModelsColours) {
  f().gauge->SetForeColor(ui::clNavy);
  f().gauge->SetBackColor(ui::clWhite);
  f().gauge->SetShowText(false);
  f().gauge->SetProgress(25);
  HWND gauge = Hwnd(f().gauge);
  RECT client{};
  GetClientRect(gauge, &client);
  const int y = client.bottom / 2;
  EXPECT_EQ(PixelOf(gauge, client.right / 8, y), RGB(0, 0, 0x80));
  EXPECT_EQ(PixelOf(gauge, client.right / 2, y), RGB(255, 255, 255));
  f().gauge->SetProgress(100);
  // At 100 the fill reaches the right end; 3 px in from the edge is still inside the bar.
  EXPECT_EQ(PixelOf(gauge, client.right - 3, y), RGB(0, 0, 0x80));
  // Paused, the bar takes the colour of disabled text, and its own again when resumed.
  f().gauge->SetPaused(true);
  // Progress is still 100 here, so the middle pixel belongs to the bar and shows the paused
  // colour.
  EXPECT_EQ(PixelOf(gauge, client.right / 2, y), GetSysColor(COLOR_GRAYTEXT));
  f().gauge->SetPaused(false);
  EXPECT_EQ(PixelOf(gauge, client.right / 2, y), RGB(0, 0, 0x80));
}

// A click on the gauge is its click (the countdown's bar pauses with it); a release outside
// is none.
TEST_F(Win32ControlsTest, AClickOnTheGaugeRunsItsClickHandler) {
  int clicks = 0;
  f().gauge->OnClick = [&](ui::TObject*) { ++clicks; };
  HWND gauge = Hwnd(f().gauge);
  SendMessageW(gauge, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  SendMessageW(gauge, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
  EXPECT_EQ(clicks, 1);
  // x 500 lies outside the 100-wide gauge, so this release is not a click.
  SendMessageW(gauge, WM_LBUTTONUP, 0, MAKELPARAM(500, 3));
  EXPECT_EQ(clicks, 1);
}

// The image's model parent is the form, so the silver given to the form is what a transparent
// corner must show.
TEST_F(Win32ControlsTest, ATransparentPictureShowsItsParentAroundItAndAnOpaqueOneItsColour) {
  HWND image = Hwnd(f().image);
  form->SetColor(ui::clSilver);
  f().image->SetTransparent(true);
  // The corner of the picture is transparent.
  EXPECT_EQ(PixelOf(image, 0, 0), RGB(0xC0, 0xC0, 0xC0));
  f().image->SetColor(ui::clRed);
  f().image->SetTransparent(false);
  EXPECT_EQ(PixelOf(image, 0, 0), RGB(255, 0, 0));
  // Inside the clock face the picture itself shows.
  RECT client{};
  GetClientRect(image, &client);
  // The centre of the picture must not be the red background colour.
  EXPECT_NE(PixelOf(image, client.right / 2, client.bottom / 2), RGB(255, 0, 0));
}

// Each named picture loads as a bitmap of the listed size, and an unknown name gives no bitmap.
TEST(Win32PicturesTest, EveryPictureIsABitmapResourceOfItsSize) {
  struct Row {
    const char* name;
    int width;
    int height;
  };
  for (const Row& row : {Row{"options", 32, 32}, Row{"stopwatch", 32, 32}, Row{"about", 232, 65},
                         Row{"setupbanner", 137, 345}}) {
    SCOPED_TRACE(row.name);
    HBITMAP picture = win32backend::PictureOf(row.name);
    ASSERT_NE(picture, nullptr);
    BITMAP info{};
    GetObjectW(picture, sizeof(info), &info);
    EXPECT_EQ(info.bmWidth, row.width);
    EXPECT_EQ(info.bmHeight, row.height);
  }
  EXPECT_EQ(win32backend::PictureOf("nothing"), nullptr);
}

}  // namespace
