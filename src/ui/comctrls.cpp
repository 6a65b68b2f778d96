// SPDX-License-Identifier: MIT
#include "ui/comctrls.h"

#include <algorithm>
#include <climits>

#include "ui/exception.h"
#include "ui/form.h"
#include "ui/sysutils.h"

namespace ui {

void TTrackBar::SetRange(int min, int max) {
  min_ = min;
  // A maximum below the minimum collapses the range to one value: SetRange(5, 2) gives min 5 and
  // max 5.
  max_ = std::max(min, max);
  Notify(Prop::Range);
  // Passing the current position through SetPosition pulls it into the new range, with OnChange
  // only when that moved it.
  SetPosition(position_);
}

void TTrackBar::SetPosition(int v) {
  // Clamping comes before the comparison, so a request beyond the end where the position already
  // sits is no change and runs no handler.
  v = std::clamp(v, min_, max_);
  if (v == position_) return;
  position_ = v;
  Notify(Prop::Position);
  if (OnChange) OnChange(this);
}

void TTrackBar::SetThumbLength(int v) {
  if (v == thumbLength_) return;
  thumbLength_ = v;
  Notify(Prop::ThumbLength);
}

void TSpinEdit::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  Notify(Prop::Range);
  // As with the track bar, the current value is clamped into the new limits and OnChange runs only
  // if it moved.
  SetValue(value_);
}

int TSpinEdit::Clamp(int v) const {
  // A spin edit whose limits are equal has no limits.
  if (min_ == max_) return v;
  // std::clamp needs its low bound not above its high one; with min 5 and max 2 the upper bound
  // becomes 5, so every value comes out 5.
  return std::clamp(v, min_, std::max(min_, max_));
}

void TSpinEdit::SetValue(int v) {
  v = Clamp(v);
  if (v == value_) return;
  value_ = v;
  Notify(Prop::Position);
  if (OnChange) OnChange(this);
}

void TGauge::SetMaxValue(int v) {
  if (v < min_) throw Exception(Format("Value must be between %d and %d", {min_ + 1, INT_MAX}));
  max_ = v;
  // The progress is pulled into the new range so that it never lies above the maximum.
  progress_ = std::clamp(progress_, min_, max_);
  Notify(Prop::Range);
}

void TGauge::SetProgress(int v) {
  v = std::clamp(v, min_, max_);
  if (v == progress_) return;
  progress_ = v;
  Notify(Prop::Progress);
}

void TGauge::AddProgress(int v) {
  // The sum is taken in 64 bits and saturated to int, so a progress of INT_MAX plus 1 stays
  // INT_MAX instead of overflowing; SetProgress then clamps it to the range.
  long long next = static_cast<long long>(progress_) + v;
  SetProgress(static_cast<int>(std::clamp<long long>(next, INT_MIN, INT_MAX)));
}

void TGauge::SetForeColor(TColor v) {
  if (v == foreColor_) return;
  foreColor_ = v;
  Notify(Prop::Colors);
}

void TGauge::SetBackColor(TColor v) {
  if (v == backColor_) return;
  backColor_ = v;
  Notify(Prop::Colors);
}

void TGauge::SetShowText(bool v) {
  if (v == showText_) return;
  showText_ = v;
  Notify(Prop::ShowText);
}

void TGauge::SetPaused(bool v) {
  if (v == paused_) return;
  paused_ = v;
  Notify(Prop::Colors);
}

int TGauge::PercentDone() const {
  // The span is taken in 64 bits so that max minus min cannot overflow; an empty span gives 0
  // instead of dividing by zero. With min 0, max 200 and progress 50 the result is 50 * 100 / 200
  // = 25.
  long long span = static_cast<long long>(max_) - min_;
  if (span == 0) return 0;
  return static_cast<int>((static_cast<long long>(progress_) - min_) * 100 / span);
}

std::string TGauge::ProgressText() const {
  return Format("%d%%", {PercentDone()});
}

std::vector<TTabSheet*> TPageControl::Pages() const {
  std::vector<TTabSheet*> pages;
  // Only children that are tab sheets count, in child order, so page indexes skip any other child.
  for (TControl* c : Children()) {
    if (auto* sheet = dynamic_cast<TTabSheet*>(c)) pages.push_back(sheet);
  }
  return pages;
}

void TPageControl::SetHotTrack(bool v) {
  if (v == hotTrack_) return;
  hotTrack_ = v;
  Notify(Prop::HotTrack);
}

bool TPageControl::ShowsChild(const TControl& child) const {
  const std::vector<TTabSheet*> pages = Pages();
  const auto at = std::find(pages.begin(), pages.end(), &child);
  // A child that is not a page is always shown; a page only when its index equals the active
  // index.
  return at == pages.end() || at - pages.begin() == activePage_;
}

void TPageControl::SetActivePageIndex(int index) {
  if (index == activePage_) return;
  activePage_ = index;
  // An index outside the pages (such as -1) is stored, but no page is announced to the form; every
  // page then hears of it, as any one may have been shown or hidden.
  if (index >= 0 && index < static_cast<int>(Pages().size())) Owner().ControlShown(*Pages()[index]);
  Notify(Prop::ActivePage);
  for (TTabSheet* page : Pages()) page->ActivePageChanged();
}

void TPageControl::SetBounds(int left, int top, int width, int height) {
  TControl::SetBounds(left, top, width, height);
  // Each page fits itself to the page control's new size.
  for (TTabSheet* page : Pages()) page->FitIntoPageControl();
}

TTabSheet::TTabSheet(TForm& owner, std::string name, TControl* parent)
    : TControl(owner, std::move(name), parent) {
  SetTabStop(false);
  // The page takes its place at once from the page control's current size.
  FitIntoPageControl();
}

TPageControl* TTabSheet::PageControl() const {
  return dynamic_cast<TPageControl*>(Parent());
}

void TTabSheet::SetBounds(int left, int top, int width, int height) {
  if (PageControl() != nullptr) {
    // The given place is ignored: a page on a page control always fills the area the page control
    // leaves it.
    FitIntoPageControl();
    return;
  }
  TControl::SetBounds(left, top, width, height);
}

void TTabSheet::FitIntoPageControl() {
  const TPageControl* pages = PageControl();
  if (pages == nullptr) return;
  constexpr int frame = TPageControl::kFrameWidth;
  // A 300 by 200 page control puts its page at (4, 24) with size 292 by 172; std::max keeps both
  // sizes at least 0 on a very small page control.
  TControl::SetBounds(frame, TPageControl::kTabRowHeight, std::max(0, pages->Width() - 2 * frame),
                      std::max(0, pages->Height() - TPageControl::kTabRowHeight - frame));
}

bool TTabSheet::IsActivePage() const {
  const TPageControl* pages = PageControl();
  return pages == nullptr || pages->ShowsChild(*this);
}

}  // namespace ui
