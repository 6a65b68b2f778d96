// SPDX-License-Identifier: MIT
// The peers of the controls that hold others: group boxes, panels, page controls and their pages.
#include "backends/win32/control_peer.h"

// The common controls need the base definitions of <windows.h>.
#include <commctrl.h>

#include <string>

#include "backends/win32/control_style.h"
#include "backends/win32/text.h"
#include "ui/comctrls.h"
#include "ui/stdctrls.h"

namespace win32backend {

namespace {

using ui::Prop;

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

}  // namespace

std::unique_ptr<ControlPeer> MakeGroupBoxPeer(ui::TGroupBox& group) {
  return std::make_unique<GroupBoxPeer>(group);
}

std::unique_ptr<ControlPeer> MakePanelPeer(ui::TPanel& panel) {
  return std::make_unique<PanelPeer>(panel);
}

std::unique_ptr<ControlPeer> MakePageControlPeer(ui::TPageControl& pages) {
  return std::make_unique<PageControlPeer>(pages);
}

std::unique_ptr<ControlPeer> MakeTabSheetPeer(ui::TTabSheet& sheet) {
  return std::make_unique<TabSheetPeer>(sheet);
}

}  // namespace win32backend
