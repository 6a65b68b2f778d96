// SPDX-License-Identifier: MIT
// The peers of the controls the user types text into: edits and memos.
#include "backends/win32/control_peer.h"

// The common controls need the base definitions of <windows.h>.
#include <commctrl.h>

#include <functional>
#include <string>

#include "backends/win32/control_style.h"
#include "backends/win32/text.h"
#include "ui/application.h"
#include "ui/edit_rules.h"
#include "ui/stdctrls.h"

namespace win32backend {

namespace {

using ui::Prop;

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

}  // namespace

std::unique_ptr<ControlPeer> MakeEditPeer(ui::TEdit& edit) {
  return std::make_unique<EditPeer>(edit);
}

std::unique_ptr<ControlPeer> MakeMemoPeer(ui::TMemo& memo) {
  return std::make_unique<MemoPeer>(memo);
}

}  // namespace win32backend
