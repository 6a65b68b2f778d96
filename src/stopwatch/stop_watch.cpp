// SPDX-License-Identifier: MIT
#include "stopwatch/stop_watch.h"

#include <cstdint>
#include <string>

#include "platform/dialogs.h"
#include "settings/help_box.h"
#include "stopwatch/stopwatch_texts.h"
#include "ui/application.h"

namespace stopwatch {

namespace {
// Folds whole days into the hours field when a span is shown.
constexpr std::uint64_t kHoursPerDay = 24;
}  // namespace

StopWatch::StopWatch(const Controls& controls, const settings::Languages& languages)
    : c_(controls), languages_(languages), strings_(languages.Strings()) {
  // The handlers capture this, so the object must stay where it is while the controls can fire;
  // this is why copying is deleted.
  c_.secondstartbtn->OnClick = [this](ui::TObject* s) { secondstartbtnClick(s); };
  c_.secondstopbtn->OnClick = [this](ui::TObject* s) { secondstopbtnClick(s); };
  c_.second1img->OnClick = [this](ui::TObject* s) { second1imgClick(s); };
}

void StopWatch::secondstartbtnClick(ui::TObject*) {
  // Enabling starts no periodic work: the component has no tick handler.
  c_.timer3->SetEnabled(true);
  c_.timer3->StartCount();
  // Each of the four fields shows the running mark until the stop fills it.
  for (ui::TEdit* field : {c_.secondhhedt, c_.secondmmedt, c_.secondssedt, c_.secondmsedt}) {
    field->SetText(kTexts.runningMark);
  }
  c_.secondstartbtn->Hide();
  c_.secondstopbtn->Show();
}

void StopWatch::secondstopbtnClick(ui::TObject*) {
  TAccuTimer& timer = *c_.timer3;
  // StopCount fills FDays to FMSeconds, which are read below; without a running measurement it
  // clears them and every field shows 0.
  timer.StopCount();
  timer.SetEnabled(false);
  // The whole days go into the hours: a span of 25 hours shows 25, not 1.
  const std::uint64_t hours = timer.FDays * kHoursPerDay + timer.FHours;
  c_.secondhhedt->SetText(std::to_string(hours));
  c_.secondmmedt->SetText(std::to_string(timer.FMinutes));
  c_.secondssedt->SetText(std::to_string(timer.FSeconds));
  c_.secondmsedt->SetText(std::to_string(timer.FMSeconds));
  c_.secondstartbtn->Show();
  c_.secondstopbtn->Hide();
}

void StopWatch::second1imgClick(ui::TObject*) {
  // With no language selected, no help box is shown.
  if (const settings::Language* language = languages_.Selected()) {
    settings::ShowHelpBox(c_.timer3->Owner().Application().Platform().dialogs,
                          language->stopWatchHelp);
  }
}

void StopWatch::WindowsTimeProc() {
  // A single Uptime reading gives the parts, so they agree with each other; the words come from
  // the strings reference taken at construction.
  const SpanParts up = c_.timer3->Uptime();
  c_.windownslbl->SetCaption(strings_.UptimeLabelText + std::to_string(up.days) +
                             strings_.DaySuffix + std::to_string(up.hours) + strings_.HourSuffix +
                             std::to_string(up.minutes) + strings_.MinuteSuffix +
                             std::to_string(up.seconds) + strings_.SecondSuffix);
}

}  // namespace stopwatch
