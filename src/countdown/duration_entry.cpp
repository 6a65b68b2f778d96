// SPDX-License-Identifier: MIT
#include "countdown/duration_entry.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <iterator>

#include "ui/exception.h"
#include "ui/sysutils.h"

namespace countdown {

namespace {

constexpr char32_t kBackspace = 8;

constexpr int kStandardSeconds[] = {60,   120,  180,  300,  600,   900,   1200,  1800,
                                    2700, 3600, 5400, 7200, 10800, 18000, 43200, 86400};

// An empty field counts as 0; any other text must be a whole number.
long long FieldValue(const ui::TEdit* field) {
  return field->Text().empty() ? 0 : ui::StrToInt(field->Text());
}

}  // namespace

DurationEntry::DurationEntry(const Controls& controls) : c_(controls) {
  for (ui::TEdit* field : {c_.timerhhedt, c_.timermmedt, c_.timerssedt}) {
    field->OnKeyPress = [this](ui::TObject* s, char32_t& k) { timerssedtKeyPress(s, k); };
    field->OnClick = [this](ui::TObject* s) { timerssedtClick(s); };
  }
  c_.timertimelist->OnClick = [this](ui::TObject* s) { timertimelistClick(s); };
}

std::optional<int> DurationEntry::StandardSeconds(int itemIndex) {
  if (itemIndex < 0 || itemIndex >= static_cast<int>(std::size(kStandardSeconds))) return {};
  return kStandardSeconds[itemIndex];
}

std::optional<int> DurationEntry::ChosenStandardSeconds() const {
  if (!c_.timerstandchk->Checked()) return {};
  return StandardSeconds(c_.timertimelist->ItemIndex());
}

std::optional<std::string> DurationEntry::TypedDuration() const {
  if (!c_.timerstandchk->Checked() || StandardSeconds(c_.timertimelist->ItemIndex())) return {};
  // An empty field selects no duration, as no item does: the start does nothing.
  if (c_.timertimelist->Text().empty()) return {};
  return c_.timertimelist->Text();
}

void DurationEntry::CountCustomTimeProc() {
  const long long hours = FieldValue(c_.timerhhedt);
  const long long minutes = FieldValue(c_.timermmedt);
  const long long seconds = FieldValue(c_.timerssedt);
  // Parts from a settings file may be large or negative; the sum is kept within 32 bits
  // instead of wrapping around.
  const long long total = hours * 3600 + minutes * 60 + seconds;
  CustomSeconds = static_cast<std::int32_t>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

void DurationEntry::timerssedtKeyPress(ui::TObject*, char32_t& Key) {
  if (Key == kBackspace) return;
  if (Key >= U'0' && Key <= U'9') return;
  ui::Abort();
}

void DurationEntry::timerssedtClick(ui::TObject*) {
  c_.timercustchk->SetChecked(true);
}

void DurationEntry::timertimelistClick(ui::TObject*) {
  c_.timerstandchk->SetChecked(true);
}

}  // namespace countdown
