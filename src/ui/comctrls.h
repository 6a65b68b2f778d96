// SPDX-License-Identifier: MIT
// Range controls and the page control.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class TTrackBar : public TControl {
 public:
  using TControl::TControl;
  ControlKind Kind() const override { return ControlKind::TrackBar; }
  std::string ClassName() const override { return "TTrackBar"; }
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  // The range; the position is pulled into it.
  void SetRange(int min, int max);
  // Positions outside the range are pulled to its nearer end. Runs the change handler
  // when the position changes.
  void SetPosition(int v);
  // Length of the slider's thumb across the track, in pixels.
  int ThumbLength() const { return thumbLength_; }
  void SetThumbLength(int v);
  TNotifyEvent OnChange;

 private:
  int min_ = 0, max_ = 10, position_ = 0;
  int thumbLength_ = 20;
};

class TSpinEdit : public TControl {
 public:
  using TControl::TControl;
  ControlKind Kind() const override { return ControlKind::SpinEdit; }
  std::string ClassName() const override { return "TSpinEdit"; }
  int MinValue() const { return min_; }
  int MaxValue() const { return max_; }
  int Value() const { return value_; }
  void SetRange(int min, int max);
  // Values outside the range are pulled to its nearer end; runs the change handler when
  // the value changes.
  void SetValue(int v);
  TNotifyEvent OnChange;

 private:
  int Clamp(int v) const;
  int min_ = 0, max_ = 0, value_ = 0;
};

// A horizontal bar gauge that shows the completed percentage as text.
class TGauge : public TControl {
 public:
  using TControl::TControl;
  ControlKind Kind() const override { return ControlKind::Gauge; }
  std::string ClassName() const override { return "TGauge"; }
  int MinValue() const { return min_; }
  int MaxValue() const { return max_; }
  int Progress() const { return progress_; }
  // A maximum below the minimum is refused with an error.
  void SetMaxValue(int v);
  // Kept within minimum and maximum.
  void SetProgress(int v);
  void AddProgress(int v);
  // Completed percentage, rounded down.
  int PercentDone() const;
  // The text drawn over the bar ("42%").
  std::string ProgressText() const;
  // The bar's colour and the colour of the part not yet done.
  TColor ForeColor() const { return foreColor_; }
  void SetForeColor(TColor v);
  TColor BackColor() const { return backColor_; }
  void SetBackColor(TColor v);
  bool ShowText() const { return showText_; }
  void SetShowText(bool v);
  // A paused gauge keeps its progress and draws its bar and text in the disabled colours.
  bool Paused() const { return paused_; }
  void SetPaused(bool v);

 private:
  int min_ = 0, max_ = 100, progress_ = 0;
  bool paused_ = false;
  TColor foreColor_ = clBlack;
  TColor backColor_ = clBtnFace;
  bool showText_ = true;
};

class TTabSheet;

// A set of pages with a row of tabs above them. The page control places its pages: each fills
// the area inside the frame below the tabs, whatever place it is given.
class TPageControl : public TControl {
 public:
  // The row of tabs and the frame around the pages, in pixels.
  static constexpr int kTabRowHeight = 24;
  static constexpr int kFrameWidth = 4;

  using TControl::TControl;
  ControlKind Kind() const override { return ControlKind::PageControl; }
  std::string ClassName() const override { return "TPageControl"; }
  std::vector<TTabSheet*> Pages() const;
  int ActivePageIndex() const { return activePage_; }
  void SetActivePageIndex(int index);
  // Tabs light up under the mouse.
  bool HotTrack() const { return hotTrack_; }
  void SetHotTrack(bool v);
  void SetBounds(int left, int top, int width, int height) override;
  bool ShowsChild(const TControl& child) const override;

 private:
  friend class TTabSheet;
  int activePage_ = 0;
  bool hotTrack_ = false;
};

class TTabSheet : public TControl {
 public:
  TTabSheet(TForm& owner, std::string name, TControl* parent);
  ControlKind Kind() const override { return ControlKind::TabSheet; }
  std::string ClassName() const override { return "TTabSheet"; }
  // On a page control the place is the page control's to give.
  void SetBounds(int left, int top, int width, int height) override;
  // Whether this is the page its page control shows (a page without one is always shown).
  bool IsActivePage() const;

 private:
  friend class TPageControl;
  TPageControl* PageControl() const;
  void FitIntoPageControl();
  void ActivePageChanged() { Notify(Prop::Visible); }
};

}  // namespace ui
