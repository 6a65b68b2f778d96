// SPDX-License-Identifier: MIT
// Choosing the countdown's duration: one of the standard durations, or typed hours, minutes
// and seconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/stdctrls.h"

namespace countdown {

class DurationEntry {
 public:
  struct Controls {
    ui::TRadioButton* timerstandchk;
    ui::TRadioButton* timercustchk;
    ui::TComboBox* timertimelist;
    ui::TEdit* timerhhedt;
    ui::TEdit* timermmedt;
    ui::TEdit* timerssedt;
  };

  // Takes the key presses and clicks of the fields and the clicks of the list from now on.
  explicit DurationEntry(const Controls& controls);
  DurationEntry(const DurationEntry&) = delete;
  DurationEntry& operator=(const DurationEntry&) = delete;

  // The seconds of a standard duration by its item index; none for an index that selects none.
  static std::optional<int> StandardSeconds(int itemIndex);

  // The standard duration the next start uses: its seconds when the standard choice is
  // checked and the list selects an item, none otherwise.
  std::optional<int> ChosenStandardSeconds() const;
  // The text typed into the list's field when the standard choice is checked and no item is
  // selected: a duration to read. None otherwise, and for an empty field.
  std::optional<std::string> TypedDuration() const;
  // Whether the next start uses the custom fields.
  bool CustomChosen() const { return c_.timercustchk->Checked(); }

  // Sums the three custom fields into CustomSeconds. A field that is not a whole number raises
  // the conversion error and leaves CustomSeconds as it was.
  void CountCustomTimeProc();
  // The key filter of the digit fields: digits and backspace pass, anything else is dropped.
  void timerssedtKeyPress(ui::TObject* Sender, char32_t& Key);
  void timerssedtClick(ui::TObject* Sender);
  void timertimelistClick(ui::TObject* Sender);

  // The custom duration as last computed, in seconds.
  std::int32_t CustomSeconds = 0;

 private:
  Controls c_;
};

}  // namespace countdown
