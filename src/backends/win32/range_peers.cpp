// SPDX-License-Identifier: MIT
// The peers of the controls that show a value in a range: track bars, spin edits and gauges.
#include "backends/win32/control_peer.h"

// The common controls and accessibility need the base definitions of <windows.h>.
#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "backends/win32/control_style.h"
#include "backends/win32/dpi.h"
#include "backends/win32/text.h"
#include "ui/comctrls.h"

namespace win32backend {

namespace {

using ui::Prop;

// The bar gauge: the bar on the back colour with a single border and the completed percentage
// centred over it, reading in the back colour where it lies over the bar.
class GaugePeer final : public DrawnPeer {
 public:
  explicit GaugePeer(ui::TGauge& gauge) : DrawnPeer(gauge), gauge_(gauge) { createHolder(0); }

 protected:
  // A click on the gauge is the control's (the countdown's bar pauses with it).
  bool reportsMouse() const override { return true; }
  // Drawn here, the gauge is a progress bar to assistive technology only by saying so.
  LONG accessibleRole() const override { return ROLE_SYSTEM_PROGRESSBAR; }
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
    // A paused gauge draws its bar and text in the colour of disabled text.
    const COLORREF fore =
        gauge_.Paused() ? GetSysColor(COLOR_GRAYTEXT) : ColorRefOf(gauge_.ForeColor());
    HBRUSH foreBrush =
        gauge_.Paused() ? GetSysColorBrush(COLOR_GRAYTEXT) : BrushOf(gauge_.ForeColor());
    FillRect(dc, &bar, foreBrush);
    if (!gauge_.ShowText()) return;
    const std::wstring text = ToWide(gauge_.ProgressText());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, fore);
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

}  // namespace

std::unique_ptr<ControlPeer> MakeTrackBarPeer(ui::TTrackBar& track) {
  return std::make_unique<TrackBarPeer>(track);
}

std::unique_ptr<ControlPeer> MakeSpinEditPeer(ui::TSpinEdit& spin) {
  return std::make_unique<SpinEditPeer>(spin);
}

std::unique_ptr<ControlPeer> MakeGaugePeer(ui::TGauge& gauge) {
  return std::make_unique<GaugePeer>(gauge);
}

}  // namespace win32backend
