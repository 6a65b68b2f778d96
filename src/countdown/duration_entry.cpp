// Choosing the countdown's duration: the standard list or typed hours, minutes and seconds.
#include <algorithm>
#include <climits>

#include "app/main.h"

namespace {

constexpr char32_t kBackspace = 8;

// An empty field counts as 0; any other text must be a whole number.
long long FieldValue(const ui::TEdit* field) {
  return field->Text().empty() ? 0 : ui::StrToInt(field->Text());
}

}  // namespace

void Tmainform::CountCustomTimeProc() {
  const long long hours = FieldValue(timerhhedt);
  const long long minutes = FieldValue(timermmedt);
  const long long seconds = FieldValue(timerssedt);
  // Parts from a settings file may be large or negative; the sum is kept within 32 bits
  // instead of wrapping around.
  const long long total = hours * 3600 + minutes * 60 + seconds;
  CustomSeconds = static_cast<std::int32_t>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

void Tmainform::timerssedtKeyPress(ui::TObject*, char32_t& Key) {
  if (Key == kBackspace) return;
  if (Key >= U'0' && Key <= U'9') return;
  ui::Abort();
}

void Tmainform::timerssedtClick(ui::TObject*) {
  timercustchk->SetChecked(true);
}

void Tmainform::timertimelistClick(ui::TObject*) {
  timerstandchk->SetChecked(true);
}
