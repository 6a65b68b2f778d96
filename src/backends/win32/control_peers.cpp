// SPDX-License-Identifier: MIT
// The peers of the control kinds on native Windows controls, and the popup menu's peer.
#include "backends/win32/control_peers.h"

#include <windows.h>
// The common controls need the base definitions above.
#include <commctrl.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/win32/control_style.h"
#include "backends/win32/dpi.h"
#include "backends/win32/hints.h"
#include "backends/win32/native_peer.h"
#include "backends/win32/text.h"
#include "ui/application.h"
#include "ui/comctrls.h"
#include "ui/edit_rules.h"
#include "ui/form.h"
#include "ui/stdctrls.h"

namespace win32backend {

namespace {

using ui::Prop;

constexpr UINT_PTR kControlSubclassId = 0x484c5843;  // "HLXC"
constexpr wchar_t kHolderClass[] = L"HoralixHolder";
// Room below a combo box's edit field for its drop-down list.
constexpr int kDropDownHeight = 160;
// A change of a window's place among its siblings only.
constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

HINSTANCE Instance() {
  return GetModuleHandleW(nullptr);
}

LONG_PTR StyleOf(HWND window) {
  return GetWindowLongPtrW(window, GWL_STYLE);
}

void SetStyleBits(HWND window, LONG_PTR mask, LONG_PTR bits) {
  const LONG_PTR style = StyleOf(window);
  const LONG_PTR wanted = (style & ~mask) | (bits & mask);
  if (wanted == style) return;
  SetWindowLongPtrW(window, GWL_STYLE, wanted);
  SetWindowPos(window, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  InvalidateRect(window, nullptr, TRUE);
}

// Line breaks are line feeds in the model and CR LF in a multi-line edit.
std::string ToWindowLines(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    if (c != '\r') out += c;
  }
  return out;
}

std::string FromWindowLines(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != '\r') out += c;
  }
  return out;
}

class ControlPeer;

LRESULT CALLBACK ControlSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR id, DWORD_PTR data);
LRESULT CALLBACK HolderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A window class for the controls drawn here and for plain holders of controls (pages): it
// routes its children's notifications and lets the peer paint.
void RegisterHolderClass() {
  static const bool registered = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = HolderProc;
    wc.hInstance = Instance();
    wc.lpszClassName = kHolderClass;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    return RegisterClassExW(&wc) != 0;
  }();
  (void)registered;
}

// The common part of every control's peer: the window at the model's place, shown and enabled
// as the model says, in the model's font and colours. A change from the model never comes back
// as the user's input: notifications are ignored while a change is applied.
class ControlPeer : public ui::Peer, public NativePeer {
 public:
  explicit ControlPeer(ui::TControl& control) : control_(control) {}
  // A derived peer with more windows lets them go in its own destructor.
  ~ControlPeer() override {
    life_.reset();
    ControlPeer::destroyWindow();
  }
  ControlPeer(const ControlPeer&) = delete;
  ControlPeer& operator=(const ControlPeer&) = delete;

  HWND hwnd() const override { return hwnd_; }
  ui::TControl& control() const { return control_; }

  // Puts the control's windows over their siblings.
  virtual void stackOnTop() {
    if (hwnd_) SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, kKeepPlace);
  }

  void changed(Prop what) final {
    if (!hwnd_) return;
    ++applying_;
    apply(what);
    --applying_;
  }

  // Applies every property of the model at once. The window takes its size before its text:
  // an edit given a text while it has no width scrolls to the text's end and stays so.
  void syncAll() {
    for (Prop p :
         {Prop::Style,       Prop::ScrollBars, Prop::Font,     Prop::Bounds,   Prop::Transparent,
          Prop::Cursor,      Prop::Items,      Prop::Range,    Prop::Caption,  Prop::Text,
          Prop::ItemIndex,   Prop::Position,   Prop::Progress, Prop::Checked,  Prop::ReadOnly,
          Prop::ActivePage,  Prop::Alignment,  Prop::WordWrap, Prop::Picture,  Prop::Default,
          Prop::ThumbLength, Prop::HotTrack,   Prop::Colors,   Prop::ShowText, Prop::Enabled,
          Prop::TabStop,     Prop::Visible,    Prop::Hint}) {
      changed(p);
    }
  }

  bool notify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    switch (message) {
      case WM_CTLCOLORSTATIC:
      case WM_CTLCOLORBTN:
      case WM_CTLCOLOREDIT:
      case WM_CTLCOLORLISTBOX:
        result = reinterpret_cast<LRESULT>(colors(reinterpret_cast<HDC>(wParam), message));
        return true;
      case WM_COMMAND:
        if (applying_) return true;
        return command(HIWORD(wParam), lParam);
      case WM_NOTIFY:
        if (applying_) return false;
        return notification(*reinterpret_cast<const NMHDR*>(lParam), result);
      case WM_HSCROLL:
      case WM_VSCROLL:
        if (applying_) return true;
        return scrolled();
      default:
        return false;
    }
  }

  // A message of the control's own window; true when handled, with the answer in result.
  virtual bool windowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // A message of a window of the holder class: the drawn controls paint themselves here.
  virtual bool holderMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  // The window is gone with its parent; the peer stays until the model lets it go.
  virtual void windowGone(HWND window) {
    if (window == hwnd_) hwnd_ = nullptr;
  }

 protected:
  // Makes the control's window, hidden until the model's state is applied.
  void create(const wchar_t* windowClass, DWORD style, DWORD exStyle = 0) {
    HWND parent = control_.Parent() ? ContainerOf(*control_.Parent()) : nullptr;
    if (!parent) return;
    static int nextId = 1000;
    hwnd_ = CreateWindowExW(exStyle, windowClass, L"", style | WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0,
                            0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextId++)),
                            Instance(), nullptr);
    if (!hwnd_) return;
    adopt(hwnd_);
  }
  // Makes a window of the holder class.
  void createHolder(DWORD style, DWORD exStyle = 0) {
    RegisterHolderClass();
    create(kHolderClass, style, exStyle);
  }
  // Links a window of the peer's with it: its notifications and its own messages come here.
  void adopt(HWND window) {
    AttachPeer(window, this);
    SetWindowSubclass(window, ControlSubclassProc, kControlSubclassId,
                      reinterpret_cast<DWORD_PTR>(this));
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(control_.Font())), FALSE);
  }
  void release(HWND window) {
    if (!window) return;
    RemoveHint(window);
    RemoveWindowSubclass(window, ControlSubclassProc, kControlSubclassId);
    DetachPeer(window);
    DestroyWindow(window);
  }
  virtual void destroyWindow() {
    release(hwnd_);
    hwnd_ = nullptr;
  }
  // Makes the window anew with other creation styles, and shows the model on it.
  void recreate(const std::function<void()>& createWindow) {
    destroyWindow();
    createWindow();
    if (!hwnd_) return;
    syncAll();
    if (control_.Parent()) ApplyStacking(*control_.Parent(), false);
  }

  virtual void apply(Prop what);
  virtual bool command(WORD, LPARAM) { return false; }
  virtual bool notification(const NMHDR&, LRESULT&) { return false; }
  virtual bool scrolled() { return false; }
  // The place of the window inside its parent, in device pixels.
  virtual void place() {
    SetWindowPos(hwnd_, nullptr, ToDevice(control_.Left()), ToDevice(control_.Top()),
                 ToDevice(std::max(0, control_.Width())), ToDevice(std::max(0, control_.Height())),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  virtual bool shown() const { return control_.Visible(); }
  // Whether the mouse's coming, going and clicks on the window are the model's (labels and
  // pictures; the other controls report what they do with it).
  virtual bool reportsMouse() const { return false; }
  // Whether the Tab key may stop at the control.
  virtual bool takesFocus() const { return control_.Windowed(); }
  // The colours of a system control's text and background.
  virtual HBRUSH colors(HDC dc, UINT message) {
    SetTextColor(dc, ColorRefOf(control_.Font().Color));
    const bool field = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
    ui::TColor back = control_.Color();
    if (back == ui::clBtnFace && field) back = ui::clWindow;
    SetBkColor(dc, ColorRefOf(back));
    return BrushOf(back);
  }
  // The colour behind the control: its parent's.
  ui::TColor parentColor() const {
    return control_.Parent() ? control_.Parent()->Color() : ui::clBtnFace;
  }

  // Runs the user's input in the model, then shows whatever state the model ended in.
  void userInput(const std::function<void()>& input, Prop resync) {
    if (applying_) return;
    const std::weak_ptr<int> alive = life_;
    app().HandleEvent(input);
    if (!alive.expired()) changed(resync);
  }
  ui::TApplication& app() const { return control_.Owner().Application(); }
  bool applying() const { return applying_ > 0; }

  ui::TControl& control_;
  HWND hwnd_ = nullptr;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);

 private:
  int applying_ = 0;
  bool tracking_ = false;
};

LRESULT CALLBACK ControlSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR id, DWORD_PTR data) {
  auto* peer = reinterpret_cast<ControlPeer*>(data);
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, ControlSubclassProc, id);
    RemoveHint(window);
    peer->windowGone(window);
    return DefSubclassProc(window, message, wParam, lParam);
  }
  LRESULT result = 0;
  if (peer->windowMessage(message, wParam, lParam, result)) return result;
  return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK HolderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (RouteNotification(message, wParam, lParam, result)) return result;
  if (auto* peer = dynamic_cast<ControlPeer*>(PeerOfWindow(window))) {
    if (peer->holderMessage(message, wParam, lParam, result)) return result;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

bool ControlPeer::windowMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_SETCURSOR:
      if (control_.Cursor() != ui::TCursor::crHandPoint) return false;
      SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND)));
      result = TRUE;
      return true;
    case WM_MOUSEMOVE:
      if (!reportsMouse() || tracking_) return false;
      {
        TRACKMOUSEEVENT track{};
        track.cbSize = sizeof(track);
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = hwnd_;
        tracking_ = TrackMouseEvent(&track) != FALSE;
      }
      app().HandleEvent([this] { control_.MouseEnter(); });
      return false;
    case WM_MOUSELEAVE:
      if (!reportsMouse()) return false;
      tracking_ = false;
      app().HandleEvent([this] { control_.MouseLeave(); });
      return false;
    case WM_LBUTTONUP: {
      if (!reportsMouse()) return false;
      RECT client{};
      GetClientRect(hwnd_, &client);
      const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      if (!PtInRect(&client, at)) return false;
      // The click may take the window down; nothing of the peer is used after it.
      ui::TApplication& application = app();
      ui::TControl& control = control_;
      application.HandleEvent([&control] { control.Click(); });
      result = 0;
      return true;
    }
    default:
      return false;
  }
}

bool ControlPeer::holderMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message != WM_ERASEBKGND) return false;
  RECT client{};
  GetClientRect(hwnd_, &client);
  FillRect(reinterpret_cast<HDC>(wParam), &client, BrushOf(control_.Color()));
  result = 1;
  return true;
}

void ControlPeer::apply(Prop what) {
  switch (what) {
    case Prop::Bounds:
      place();
      UpdateHintPlaces(hwnd_);
      break;
    case Prop::Visible:
      ShowWindow(hwnd_, shown() ? SW_SHOWNA : SW_HIDE);
      UpdateHintPlaces(hwnd_);
      break;
    case Prop::Enabled:
      EnableWindow(hwnd_, control_.Enabled());
      break;
    case Prop::Hint:
      SetHint(hwnd_, control_.Hint());
      break;
    case Prop::Font:
      SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(control_.Font())), TRUE);
      InvalidateRect(hwnd_, nullptr, TRUE);
      break;
    case Prop::Transparent:
      InvalidateRect(hwnd_, nullptr, TRUE);
      break;
    case Prop::TabStop:
      if (takesFocus()) SetStyleBits(hwnd_, WS_TABSTOP, control_.TabStop() ? WS_TABSTOP : 0);
      break;
    default:
      break;
  }
}

// A peer whose window is of the holder class and draws itself.
class DrawnPeer : public ControlPeer {
 public:
  using ControlPeer::ControlPeer;
  bool holderMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    if (message == WM_PAINT) {
      PAINTSTRUCT ps{};
      HDC dc = BeginPaint(hwnd_, &ps);
      paintWithFont(dc);
      EndPaint(hwnd_, &ps);
      result = 0;
      return true;
    }
    // Drawing into a device context that another asks for (a print, a picture of the window).
    if (message == WM_PRINTCLIENT) {
      HDC dc = reinterpret_cast<HDC>(wParam);
      if (lParam & PRF_ERASEBKGND) SendMessageW(hwnd_, WM_ERASEBKGND, wParam, 0);
      paintWithFont(dc);
      result = 0;
      return true;
    }
    return ControlPeer::holderMessage(message, wParam, lParam, result);
  }

 protected:
  virtual void paint(HDC, const RECT&) {}
  void paintWithFont(HDC dc) {
    RECT client{};
    GetClientRect(hwnd_, &client);
    HGDIOBJ oldFont = SelectObject(dc, FontOf(control_.Font()));
    paint(dc, client);
    SelectObject(dc, oldFont);
  }
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what != Prop::Bounds && what != Prop::Visible && what != Prop::Enabled &&
        what != Prop::Hint) {
      InvalidateRect(hwnd_, nullptr, TRUE);
    }
  }
};

class LabelPeer final : public ControlPeer {
 public:
  explicit LabelPeer(ui::TLabel& label) : ControlPeer(label), label_(label) {
    create(L"STATIC", SS_NOTIFY);
  }

 protected:
  bool reportsMouse() const override { return true; }
  HBRUSH colors(HDC dc, UINT) override {
    SetTextColor(dc, ColorRefOf(label_.Font().Color));
    const ui::TColor back = label_.Transparent() ? parentColor() : label_.Color();
    SetBkColor(dc, ColorRefOf(back));
    if (label_.Transparent()) SetBkMode(dc, TRANSPARENT);
    return BrushOf(back);
  }
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::Caption) SetText(hwnd_, label_.Caption());
    if (what == Prop::Alignment || what == Prop::WordWrap) {
      LONG_PTR kind = label_.WordWrap() ? SS_LEFT : SS_LEFTNOWORDWRAP;
      if (label_.Alignment() == ui::TAlignment::taCenter) kind = SS_CENTER;
      if (label_.Alignment() == ui::TAlignment::taRightJustify) kind = SS_RIGHT;
      SetStyleBits(hwnd_, SS_TYPEMASK, kind);
    }
  }

 private:
  ui::TLabel& label_;
};

class EditPeer final : public ControlPeer {
 public:
  explicit EditPeer(ui::TEdit& edit) : ControlPeer(edit), edit_(edit) {
    // Flat, with a thin line instead of a sunken frame.
    create(L"EDIT", WS_BORDER | ES_AUTOHSCROLL | ES_LEFT);
  }

  bool windowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    switch (message) {
      case WM_CHAR:
        if (edit_.ReadOnly()) break;
        if (wParam == VK_BACK) {
          typeKey(8);
          return true;
        }
        if (IS_HIGH_SURROGATE(wParam)) {
          highSurrogate_ = static_cast<wchar_t>(wParam);
          return true;
        }
        if (wParam >= 0x20 && wParam != 0x7F) {
          char32_t c = static_cast<char32_t>(wParam);
          if (IS_LOW_SURROGATE(wParam) && highSurrogate_) {
            c = 0x10000 + ((static_cast<char32_t>(highSurrogate_) - 0xD800) << 10) +
                (static_cast<char32_t>(wParam) - 0xDC00);
          }
          highSurrogate_ = 0;
          typeKey(c);
          return true;
        }
        break;
      case WM_PASTE:
        if (edit_.ReadOnly()) break;
        paste();
        result = 0;
        return true;
      case WM_LBUTTONDOWN:
        result = DefSubclassProc(hwnd_, message, wParam, lParam);
        app().HandleEvent([this] { edit_.Click(); });
        return true;
      case WM_LBUTTONDBLCLK:
        result = DefSubclassProc(hwnd_, message, wParam, lParam);
        app().HandleEvent([this] { edit_.DblClick(); });
        return true;
      default:
        break;
    }
    return ControlPeer::windowMessage(message, wParam, lParam, result);
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::Caption || what == Prop::Text) {
      if (GetText(hwnd_) == edit_.Text()) return;
      SetText(hwnd_, edit_.Text());
      // A new text puts the caret after its end, as in the model; the user's edits place it
      // afterwards through the selection.
      const auto end = static_cast<LPARAM>(GetWindowTextLengthW(hwnd_));
      SendMessageW(hwnd_, EM_SETSEL, static_cast<WPARAM>(end), end);
    } else if (what == Prop::Selection) {
      showSelection();
    } else if (what == Prop::ReadOnly) {
      SendMessageW(hwnd_, EM_SETREADONLY, edit_.ReadOnly(), 0);
    }
  }
  bool command(WORD code, LPARAM) override {
    if (code == EN_CHANGE) userEdited();
    return code == EN_CHANGE;
  }

 private:
  std::wstring windowText() const { return ToWide(GetText(hwnd_)); }

  // The user's typing or pasting, in the model at the window's selection.
  void toModel(const std::function<void()>& typing) {
    app().HandleEvent([&] {
      selectionToModel();
      typing();
    });
  }
  void typeKey(char32_t key) {
    const std::weak_ptr<int> alive = life_;
    toModel([&] { edit_.TypeKey(key); });
    if (!alive.expired()) changed(Prop::Text);
  }
  void paste() {
    if (!OpenClipboard(hwnd_)) return;
    std::string pasted;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
        pasted = FromWide(text);
        GlobalUnlock(data);
      }
    }
    CloseClipboard();
    const std::weak_ptr<int> alive = life_;
    toModel([&] { edit_.PasteText(pasted); });
    if (!alive.expired()) changed(Prop::Text);
  }

  void selectionToModel() {
    DWORD from = 0, to = 0;
    SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    copyingSelection_ = true;
    ui::SelectFromUtf16<wchar_t>(edit_, windowText(),
                                 {static_cast<int>(from), static_cast<int>(to)});
    copyingSelection_ = false;
  }

  void showSelection() {
    // The model hears of the window's own selection; it need not be shown back.
    if (copyingSelection_) return;
    const ui::Utf16Range shown = ui::SelectionInUtf16<wchar_t>(edit_, windowText());
    SendMessageW(hwnd_, EM_SETSEL, static_cast<WPARAM>(shown.from), static_cast<LPARAM>(shown.to));
  }

  // The window edited its text itself: Delete, cut, undo, or a paste that came another way
  // than WM_PASTE. What it removed is removed in the model as well; what it put in is typed
  // there, over what it replaced, so the key filter and the length limit see every character
  // the user adds.
  void userEdited() {
    const std::wstring now = windowText();
    const ui::TextChange change = ui::FindTextChange<wchar_t>(ToWide(edit_.Text()), now);
    const std::wstring inserted = now.substr(change.at, change.inserted);
    if (inserted.empty()) {
      userInput(
          [&] {
            edit_.SetText(FromWide(now));
            selectionToModel();
          },
          Prop::Text);
      return;
    }
    changed(Prop::Text);
    SendMessageW(hwnd_, EM_SETSEL, change.at, change.at + change.removed);
    const std::weak_ptr<int> alive = life_;
    toModel([&] { edit_.PasteText(FromWide(inserted)); });
    if (!alive.expired()) changed(Prop::Text);
  }

  ui::TEdit& edit_;
  wchar_t highSurrogate_ = 0;
  bool copyingSelection_ = false;
};

class MemoPeer final : public ControlPeer {
 public:
  explicit MemoPeer(ui::TMemo& memo) : ControlPeer(memo), memo_(memo) { make(); }

 protected:
  void apply(Prop what) override {
    if (what == Prop::ScrollBars) {
      if (styleFor(memo_.ScrollBars()) != style_) recreate([this] { make(); });
      return;
    }
    ControlPeer::apply(what);
    if (what == Prop::Caption || what == Prop::Text) {
      const std::string text = ToWindowLines(memo_.Text());
      if (GetText(hwnd_) != text) SetText(hwnd_, text);
    }
    if (what == Prop::ReadOnly) SendMessageW(hwnd_, EM_SETREADONLY, memo_.ReadOnly(), 0);
  }
  bool command(WORD code, LPARAM) override {
    if (code != EN_CHANGE) return false;
    userInput([this] { memo_.SetText(FromWindowLines(GetText(hwnd_))); }, Prop::Text);
    return true;
  }

 private:
  // Without a horizontal bar long lines wrap; the bars show whether the text needs them.
  static DWORD styleFor(ui::TScrollStyle bars) {
    using S = ui::TScrollStyle;
    DWORD style = WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | ES_LEFT;
    if (bars == S::ssVertical || bars == S::ssBoth) style |= WS_VSCROLL;
    if (bars == S::ssHorizontal || bars == S::ssBoth) style |= WS_HSCROLL | ES_AUTOHSCROLL;
    return style;
  }
  void make() {
    style_ = styleFor(memo_.ScrollBars());
    create(L"EDIT", style_);
  }
  HBRUSH colors(HDC dc, UINT) override {
    // The text's background is the memo's own colour, read-only or not.
    SetTextColor(dc, ColorRefOf(memo_.Font().Color));
    SetBkColor(dc, ColorRefOf(memo_.Color()));
    return BrushOf(memo_.Color());
  }

  ui::TMemo& memo_;
  DWORD style_ = 0;
};

class ButtonPeer final : public ControlPeer {
 public:
  explicit ButtonPeer(ui::TButton& button) : ControlPeer(button), button_(button) {
    create(L"BUTTON", BS_PUSHBUTTON);
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::Caption) SetText(hwnd_, button_.Caption());
    if (what == Prop::Default) {
      SendMessageW(hwnd_, BM_SETSTYLE, button_.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
  }
  bool command(WORD code, LPARAM) override {
    if (code != BN_CLICKED) return false;
    userInput([this] { button_.Click(); }, Prop::Enabled);
    return true;
  }

 private:
  ui::TButton& button_;
};

// Check boxes and radio buttons: the model decides the state, so the system's buttons do not
// change it by themselves; a radio button's model unchecks its siblings.
template <class Model>
class CheckPeer final : public ControlPeer {
 public:
  CheckPeer(Model& model, DWORD kind) : ControlPeer(model), model_(model) {
    create(L"BUTTON", kind | (kind == BS_RADIOBUTTON && firstRadio() ? WS_GROUP : 0));
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::Caption) SetText(hwnd_, model_.Caption());
    if (what == Prop::Checked) {
      SendMessageW(hwnd_, BM_SETCHECK, model_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
    }
  }
  bool command(WORD code, LPARAM) override {
    if (code != BN_CLICKED) return false;
    userInput([this] { model_.Click(); }, Prop::Checked);
    return true;
  }
  HBRUSH colors(HDC dc, UINT) override {
    SetTextColor(dc, ColorRefOf(model_.Font().Color));
    SetBkColor(dc, ColorRefOf(parentColor()));
    return BrushOf(parentColor());
  }

 private:
  // The first radio button of its parent starts the group the arrow keys move in.
  bool firstRadio() const {
    if (!model_.Parent()) return true;
    for (ui::TControl* sibling : model_.Parent()->Children()) {
      if (sibling->Kind() == ui::ControlKind::RadioButton) return sibling == &model_;
    }
    return true;
  }
  Model& model_;
};

class ComboBoxPeer final : public ControlPeer {
 public:
  explicit ComboBoxPeer(ui::TComboBox& combo) : ControlPeer(combo), combo_(combo) { make(); }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    switch (what) {
      case Prop::Style:
        if (combo_.Style() != style_) recreate([this] { make(); });
        break;
      case Prop::Items:
        SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0);
        for (const std::string& item : combo_.Items()) {
          SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(item).c_str()));
        }
        showSelection();
        break;
      case Prop::ItemIndex:
      case Prop::Caption:
      case Prop::Text:
        showSelection();
        break;
      default:
        break;
    }
  }
  void place() override {
    // The window's height takes in the drop-down list; the field itself is the model's height.
    SetWindowPos(hwnd_, nullptr, ToDevice(combo_.Left()), ToDevice(combo_.Top()),
                 ToDevice(std::max(0, combo_.Width())),
                 ToDevice(std::max(0, combo_.Height()) + kDropDownHeight),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The selection field is its item's height and a frame of three pixels above and below.
    const int item = ToDevice(combo_.Height()) - 6;
    if (item > 0) SendMessageW(hwnd_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), item);
  }
  bool command(WORD code, LPARAM) override {
    if (code == CBN_SELCHANGE) {
      const int index = static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0));
      userInput([&] { combo_.UserSelect(index); }, Prop::ItemIndex);
      return true;
    }
    if (code == CBN_EDITCHANGE) {
      userInput([this] { combo_.UserEditText(GetText(hwnd_)); }, Prop::ItemIndex);
      return true;
    }
    return false;
  }

 private:
  // A drop-down combo box has an edit field that the user types into; the style is the
  // window's creation style, so a new style makes the window anew.
  void make() {
    style_ = combo_.Style();
    const DWORD kind = style_ == ui::TComboBoxStyle::csDropDown ? CBS_DROPDOWN | CBS_AUTOHSCROLL
                                                                : CBS_DROPDOWNLIST;
    create(L"COMBOBOX", kind | WS_VSCROLL);
    if (!hwnd_) return;
    // The edit field inside reports to the combo box, which the peer already hears.
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (GetComboBoxInfo(hwnd_, &info) && info.hwndItem && info.hwndItem != hwnd_) {
      SendMessageW(info.hwndItem, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(combo_.Font())), 0);
    }
  }
  // The edit field shows the model's text even with no item selected ("TIMER").
  void showSelection() {
    const int shown = static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0));
    if (shown != combo_.ItemIndex()) SendMessageW(hwnd_, CB_SETCURSEL, combo_.ItemIndex(), 0);
    if (combo_.Style() == ui::TComboBoxStyle::csDropDown && GetText(hwnd_) != combo_.Text()) {
      SetText(hwnd_, combo_.Text());
    }
  }

  ui::TComboBox& combo_;
  ui::TComboBoxStyle style_ = ui::TComboBoxStyle::csDropDown;
};

class ListBoxPeer final : public ControlPeer {
 public:
  explicit ListBoxPeer(ui::TListBox& list) : ControlPeer(list), list_(list) {
    create(L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER);
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::Items) {
      SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0);
      for (const std::string& item : list_.Items()) {
        SendMessageW(hwnd_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(item).c_str()));
      }
    }
    if (what == Prop::Items || what == Prop::ItemIndex) {
      SendMessageW(hwnd_, LB_SETCURSEL, static_cast<WPARAM>(list_.ItemIndex()), 0);
    }
  }
  bool command(WORD code, LPARAM) override {
    if (code != LBN_SELCHANGE) return false;
    const int index = static_cast<int>(SendMessageW(hwnd_, LB_GETCURSEL, 0, 0));
    userInput([&] { list_.SetItemIndex(index); }, Prop::ItemIndex);
    return true;
  }

 private:
  ui::TListBox& list_;
};

// A group box holds its controls: its children's notifications pass through it.
class GroupBoxPeer final : public ControlPeer {
 public:
  explicit GroupBoxPeer(ui::TGroupBox& group) : ControlPeer(group), group_(group) {
    create(L"BUTTON", BS_GROUPBOX, WS_EX_CONTROLPARENT);
    if (hwnd_) RouteChildNotifications(hwnd_);
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::Caption) SetText(hwnd_, group_.Caption());
  }
  HBRUSH colors(HDC dc, UINT) override {
    SetTextColor(dc, ColorRefOf(group_.Font().Color));
    SetBkColor(dc, ColorRefOf(parentColor()));
    return BrushOf(parentColor());
  }
  // The system's group box draws only its frame and caption. Its controls are its children,
  // so the parent does not paint under it either: the box fills its inside with its colour.
  bool windowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    if (message == WM_ERASEBKGND)
      return ControlPeer::holderMessage(message, wParam, lParam, result);
    return ControlPeer::windowMessage(message, wParam, lParam, result);
  }

 private:
  ui::TGroupBox& group_;
};

// A raised frame with its caption in the middle; the controls inside are its children.
class PanelPeer final : public DrawnPeer {
 public:
  explicit PanelPeer(ui::TPanel& panel) : DrawnPeer(panel) {
    createHolder(WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
  }

 protected:
  void paint(HDC dc, const RECT& client) override {
    RECT edge = client;
    DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorRefOf(control_.Font().Color));
    RECT text = client;
    const std::wstring caption = ToWide(control_.Caption());
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
};

// The bar gauge: the bar on the back colour with a single border and the completed percentage
// centred over it, reading in the back colour where it lies over the bar.
class GaugePeer final : public DrawnPeer {
 public:
  explicit GaugePeer(ui::TGauge& gauge) : DrawnPeer(gauge), gauge_(gauge) { createHolder(0); }

 protected:
  bool holderMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    // The whole gauge is painted at once, without a blank between.
    if (message == WM_ERASEBKGND) {
      result = 1;
      return true;
    }
    return DrawnPeer::holderMessage(message, wParam, lParam, result);
  }
  void paint(HDC dc, const RECT& outer) override {
    FillRect(dc, &outer, BrushOf(gauge_.BackColor()));
    FrameRect(dc, &outer, GetSysColorBrush(COLOR_3DSHADOW));
    RECT inner = outer;
    InflateRect(&inner, -1, -1);
    const long long span = static_cast<long long>(gauge_.MaxValue()) - gauge_.MinValue();
    const long long done = static_cast<long long>(gauge_.Progress()) - gauge_.MinValue();
    const long long width = inner.right - inner.left;
    RECT bar = inner;
    bar.right = inner.left + (span > 0 ? static_cast<int>(width * done / span) : 0);
    FillRect(dc, &bar, BrushOf(gauge_.ForeColor()));
    if (!gauge_.ShowText()) return;
    const std::wstring text = ToWide(gauge_.ProgressText());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorRefOf(gauge_.ForeColor()));
    constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &inner, kCentred);
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, bar.left, bar.top, bar.right, bar.bottom);
    SetTextColor(dc, ColorRefOf(gauge_.BackColor()));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &inner, kCentred);
    RestoreDC(dc, saved);
  }

 private:
  ui::TGauge& gauge_;
};

class ImagePeer final : public DrawnPeer {
 public:
  explicit ImagePeer(ui::TImage& image) : DrawnPeer(image), image_(image) { createHolder(0); }

 protected:
  bool reportsMouse() const override { return true; }
  bool holderMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    if (message == WM_ERASEBKGND) {
      RECT client{};
      GetClientRect(hwnd_, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, BrushOf(background()));
      result = 1;
      return true;
    }
    return DrawnPeer::holderMessage(message, wParam, lParam, result);
  }
  // The picture stretched to the control's place, scaled with the system DPI; a transparent
  // image shows its parent's background around the picture.
  void paint(HDC dc, const RECT& client) override {
    HBITMAP picture = PictureOf(image_.Picture());
    if (!picture) return;
    BITMAP info{};
    GetObjectW(picture, sizeof(info), &info);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, picture);
    GdiTransparentBlt(dc, 0, 0, client.right, client.bottom, source, 0, 0, info.bmWidth,
                      info.bmHeight, kPictureKeyColor);
    SelectObject(source, old);
    DeleteDC(source);
  }

 private:
  ui::TColor background() const { return image_.Transparent() ? parentColor() : image_.Color(); }
  ui::TImage& image_;
};

class BevelPeer final : public ControlPeer {
 public:
  explicit BevelPeer(ui::TBevel& bevel) : ControlPeer(bevel), bevel_(bevel) {
    create(L"STATIC", SS_ETCHEDFRAME);
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what != Prop::Bounds) return;
    // A thin bevel is a separator line; a larger one a sunken box.
    LONG_PTR kind = SS_ETCHEDFRAME;
    if (bevel_.Height() <= 2) {
      kind = SS_ETCHEDHORZ;
    } else if (bevel_.Width() <= 2) {
      kind = SS_ETCHEDVERT;
    }
    SetStyleBits(hwnd_, SS_TYPEMASK, kind);
  }

 private:
  ui::TBevel& bevel_;
};

class TrackBarPeer final : public ControlPeer {
 public:
  explicit TrackBarPeer(ui::TTrackBar& track) : ControlPeer(track), track_(track) {
    create(TRACKBAR_CLASSW, TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS | TBS_FIXEDLENGTH);
    if (!hwnd_) return;
    SendMessageW(hwnd_, TBM_SETLINESIZE, 0, 1);
    SendMessageW(hwnd_, TBM_SETPAGESIZE, 0, 1);
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::Range) {
      SendMessageW(hwnd_, TBM_SETRANGEMIN, FALSE, track_.Min());
      SendMessageW(hwnd_, TBM_SETRANGEMAX, FALSE, track_.Max());
      SendMessageW(hwnd_, TBM_SETTICFREQ, 1, 0);
      SendMessageW(hwnd_, TBM_SETPOS, TRUE, track_.Position());
    }
    if (what == Prop::Position) SendMessageW(hwnd_, TBM_SETPOS, TRUE, track_.Position());
    if (what == Prop::ThumbLength) {
      SendMessageW(hwnd_, TBM_SETTHUMBLENGTH, static_cast<WPARAM>(ToDevice(track_.ThumbLength())),
                   0);
    }
  }
  bool scrolled() override {
    const int position = static_cast<int>(SendMessageW(hwnd_, TBM_GETPOS, 0, 0));
    userInput([&] { track_.SetPosition(position); }, Prop::Position);
    return true;
  }

 private:
  ui::TTrackBar& track_;
};

// An edit for the number with an up-down control at its right edge.
class SpinEditPeer final : public ControlPeer {
 public:
  explicit SpinEditPeer(ui::TSpinEdit& spin) : ControlPeer(spin), spin_(spin) {
    create(L"EDIT", WS_BORDER | ES_AUTOHSCROLL | ES_LEFT);
    if (!hwnd_) return;
    arrows_ = CreateWindowExW(0, UPDOWN_CLASSW, L"",
                              WS_CHILD | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, 0, 0,
                              0, GetParent(hwnd_), nullptr, Instance(), nullptr);
    if (arrows_) adopt(arrows_);
  }

  ~SpinEditPeer() override { release(arrows_); }
  SpinEditPeer(const SpinEditPeer&) = delete;
  SpinEditPeer& operator=(const SpinEditPeer&) = delete;

  void windowGone(HWND window) override {
    if (window == arrows_) arrows_ = nullptr;
    ControlPeer::windowGone(window);
  }
  // The arrows stay right under their edit.
  void stackOnTop() override {
    ControlPeer::stackOnTop();
    if (hwnd_ && arrows_) SetWindowPos(arrows_, hwnd_, 0, 0, 0, 0, kKeepPlace);
  }

 protected:
  void destroyWindow() override {
    release(arrows_);
    arrows_ = nullptr;
    ControlPeer::destroyWindow();
  }
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (!arrows_) return;
    if (what == Prop::Range) {
      // Equal limits mean no limits.
      const bool limited = spin_.MinValue() != spin_.MaxValue();
      SendMessageW(arrows_, UDM_SETRANGE32, limited ? spin_.MinValue() : INT_MIN,
                   limited ? spin_.MaxValue() : INT_MAX);
    }
    if (what == Prop::Position || what == Prop::Range) {
      SendMessageW(arrows_, UDM_SETPOS32, 0, spin_.Value());
      const std::string text = std::to_string(spin_.Value());
      if (GetText(hwnd_) != text) SetText(hwnd_, text);
    }
    if (what == Prop::Visible) ShowWindow(arrows_, shown() ? SW_SHOWNA : SW_HIDE);
    if (what == Prop::Enabled) EnableWindow(arrows_, spin_.Enabled());
  }
  void place() override {
    ControlPeer::place();
    // The arrows take their place at the edit's right edge, which gives up that much room.
    if (arrows_) SendMessageW(arrows_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(hwnd_), 0);
  }
  bool command(WORD code, LPARAM) override {
    if (code != EN_CHANGE) return false;
    const std::string text = GetText(hwnd_);
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // A half-typed number ("", "-") waits for the rest.
    if (text.empty() || *end != '\0' || value < INT_MIN || value > INT_MAX) return true;
    userInput([&] { spin_.SetValue(static_cast<int>(value)); }, Prop::Position);
    return true;
  }
  bool notification(const NMHDR& header, LRESULT& result) override {
    if (header.hwndFrom != arrows_ || header.code != static_cast<UINT>(UDN_DELTAPOS)) return false;
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    const long long wanted = static_cast<long long>(spin_.Value()) + change.iDelta;
    const int value = static_cast<int>(std::clamp<long long>(wanted, INT_MIN, INT_MAX));
    userInput([&] { spin_.SetValue(value); }, Prop::Position);
    // The model's value is shown; the arrows keep no position of their own.
    result = TRUE;
    return true;
  }
  bool scrolled() override { return true; }

 private:
  ui::TSpinEdit& spin_;
  HWND arrows_ = nullptr;
};

// The tabs of the page control's sheets over a frame; the sheets are its children, at the
// places the model gives them.
class PageControlPeer final : public ControlPeer {
 public:
  explicit PageControlPeer(ui::TPageControl& pages) : ControlPeer(pages), pages_(pages) {
    create(WC_TABCONTROLW, WS_CLIPCHILDREN | TCS_FOCUSONBUTTONDOWN, WS_EX_CONTROLPARENT);
    if (hwnd_) RouteChildNotifications(hwnd_);
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::ActivePage) {
      SendMessageW(hwnd_, TCM_SETCURSEL, static_cast<WPARAM>(pages_.ActivePageIndex()), 0);
    }
    if (what == Prop::HotTrack) SetStyleBits(hwnd_, TCS_HOTTRACK, pages_.HotTrack() ? ~0 : 0);
  }
  bool notification(const NMHDR& header, LRESULT& result) override {
    if (header.hwndFrom != hwnd_) return false;
    if (header.code == static_cast<UINT>(TCN_SELCHANGE)) {
      const int index = static_cast<int>(SendMessageW(hwnd_, TCM_GETCURSEL, 0, 0));
      userInput([&] { pages_.SetActivePageIndex(index); }, Prop::ActivePage);
      result = 0;
      return true;
    }
    return false;
  }

 private:
  ui::TPageControl& pages_;
};

// A page of a page control: a plain holder shown while it is the active page, with a tab of
// its own on the page control's row.
class TabSheetPeer final : public DrawnPeer {
 public:
  explicit TabSheetPeer(ui::TTabSheet& sheet) : DrawnPeer(sheet), sheet_(sheet) {
    createHolder(WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
    auto* pages = dynamic_cast<ui::TPageControl*>(sheet.Parent());
    if (!hwnd_ || !pages) return;
    tabs_ = GetParent(hwnd_);
    // The tab goes among the tabs of the pages before this one that have theirs.
    int position = 0;
    for (ui::TTabSheet* page : pages->Pages()) {
      if (page == &sheet) break;
      if (page->Peer()) ++position;
    }
    TCITEMW item{};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = const_cast<wchar_t*>(L"");
    // The tab knows its page, so it is found again whatever the order pages go in.
    item.lParam = reinterpret_cast<LPARAM>(this);
    SendMessageW(tabs_, TCM_INSERTITEMW, static_cast<WPARAM>(position),
                 reinterpret_cast<LPARAM>(&item));
    SendMessageW(tabs_, TCM_SETCURSEL, static_cast<WPARAM>(pages->ActivePageIndex()), 0);
  }
  ~TabSheetPeer() override {
    // While the form is taken down the page control may already be gone.
    if (tabs_ && IsWindow(tabs_) && tabIndex() >= 0) {
      SendMessageW(tabs_, TCM_DELETEITEM, static_cast<WPARAM>(tabIndex()), 0);
    }
  }
  TabSheetPeer(const TabSheetPeer&) = delete;
  TabSheetPeer& operator=(const TabSheetPeer&) = delete;

 protected:
  bool shown() const override { return sheet_.Visible() && sheet_.IsActivePage(); }
  void apply(Prop what) override {
    DrawnPeer::apply(what);
    if (what == Prop::Caption && tabs_ && tabIndex() >= 0) {
      const std::wstring caption = ToWide(sheet_.Caption());
      TCITEMW item{};
      item.mask = TCIF_TEXT;
      item.pszText = const_cast<wchar_t*>(caption.c_str());
      SendMessageW(tabs_, TCM_SETITEMW, static_cast<WPARAM>(tabIndex()),
                   reinterpret_cast<LPARAM>(&item));
    }
  }

 private:
  int tabIndex() const {
    const int count = static_cast<int>(SendMessageW(tabs_, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      TCITEMW item{};
      item.mask = TCIF_PARAM;
      SendMessageW(tabs_, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
      if (item.lParam == reinterpret_cast<LPARAM>(this)) return i;
    }
    return -1;
  }

  ui::TTabSheet& sheet_;
  HWND tabs_ = nullptr;
};

template <class Model>
Model& As(ui::TControl& control) {
  return static_cast<Model&>(control);
}

std::unique_ptr<ControlPeer> MakeControlPeer(ui::TControl& c) {
  using K = ui::ControlKind;
  switch (c.Kind()) {
    case K::Label:
      return std::make_unique<LabelPeer>(As<ui::TLabel>(c));
    case K::Edit:
      return std::make_unique<EditPeer>(As<ui::TEdit>(c));
    case K::Button:
    case K::BitBtn:
      return std::make_unique<ButtonPeer>(As<ui::TButton>(c));
    case K::CheckBox:
      return std::make_unique<CheckPeer<ui::TCheckBox>>(As<ui::TCheckBox>(c), BS_CHECKBOX);
    case K::RadioButton:
      return std::make_unique<CheckPeer<ui::TRadioButton>>(As<ui::TRadioButton>(c), BS_RADIOBUTTON);
    case K::ComboBox:
      return std::make_unique<ComboBoxPeer>(As<ui::TComboBox>(c));
    case K::GroupBox:
      return std::make_unique<GroupBoxPeer>(As<ui::TGroupBox>(c));
    case K::Panel:
      return std::make_unique<PanelPeer>(As<ui::TPanel>(c));
    case K::PageControl:
      return std::make_unique<PageControlPeer>(As<ui::TPageControl>(c));
    case K::TabSheet:
      return std::make_unique<TabSheetPeer>(As<ui::TTabSheet>(c));
    case K::TrackBar:
      return std::make_unique<TrackBarPeer>(As<ui::TTrackBar>(c));
    case K::SpinEdit:
      return std::make_unique<SpinEditPeer>(As<ui::TSpinEdit>(c));
    case K::Gauge:
      return std::make_unique<GaugePeer>(As<ui::TGauge>(c));
    case K::ListBox:
      return std::make_unique<ListBoxPeer>(As<ui::TListBox>(c));
    case K::Memo:
      return std::make_unique<MemoPeer>(As<ui::TMemo>(c));
    case K::Image:
      return std::make_unique<ImagePeer>(As<ui::TImage>(c));
    case K::Bevel:
      return std::make_unique<BevelPeer>(As<ui::TBevel>(c));
    case K::Form:
      return nullptr;
  }
  return nullptr;
}

}  // namespace

void ApplyStacking(const ui::TControl& container, bool nested) {
  // Each window in turn goes to the top: the last one ends over all the others.
  for (const bool windowed : {false, true}) {
    for (ui::TControl* child : container.Children()) {
      if (child->Windowed() != windowed) continue;
      if (auto* peer = dynamic_cast<ControlPeer*>(child->Peer())) peer->stackOnTop();
    }
  }
  if (!nested) return;
  for (ui::TControl* child : container.Children()) ApplyStacking(*child, true);
}

ui::TControl* ControlOfWindow(HWND window) {
  for (; window; window = GetParent(window)) {
    if (auto* peer = dynamic_cast<ControlPeer*>(PeerOfWindow(window))) return &peer->control();
    if (!(GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD)) break;
  }
  return nullptr;
}

std::unique_ptr<ui::Peer> CreateControlPeer(ui::TControl& control) {
  if (!control.Parent() || !ContainerOf(*control.Parent())) return nullptr;
  std::unique_ptr<ControlPeer> peer = MakeControlPeer(control);
  if (!peer || !peer->hwnd()) return nullptr;
  peer->syncAll();
  return peer;
}

}  // namespace win32backend
