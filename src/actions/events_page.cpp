// SPDX-License-Identifier: MIT
#include "actions/events_page.h"

#include <initializer_list>
#include <string_view>

namespace actions {

// Keeps a copy of the control pointers, so every control must outlive the page; each check box and
// radio button click re-runs SpecProc01Proc, and the two buttons open the pickers.
EventsPage::EventsPage(const Controls& controls) : c_(controls) {
  c_.events1chk->OnClick = [this](ui::TObject* s) { events1chkClick(s); };
  c_.events2chk->OnClick = [this](ui::TObject* s) { events2chkClick(s); };
  c_.events3chk->OnClick = [this](ui::TObject* s) { events3chkClick(s); };
  c_.events1rbt->OnClick = [this](ui::TObject* s) { events1rbtClick(s); };
  c_.events2rbt->OnClick = [this](ui::TObject* s) { events2rbtClick(s); };
  c_.events1btn->OnClick = [this](ui::TObject* s) { events1btnClick(s); };
  c_.events2btn->OnClick = [this](ui::TObject* s) { events2btnClick(s); };
}

// Recomputes every field's enabled state from the check boxes and radio buttons alone, so it gives
// the same result however often it runs.
void EventsPage::SpecProc01Proc() {
  c_.events1edt->SetEnabled(c_.events1chk->Checked());
  // With the sound on, the chosen radio button enables either the beep count or the WAV file field
  // and its picker.
  if (c_.events2chk->Checked()) {
    if (c_.events1rbt->Checked()) {
      c_.events1spe->SetEnabled(true);
      c_.events1lbl->SetEnabled(true);
      c_.events1rbt->SetEnabled(true);
      c_.events2rbt->SetEnabled(true);
      c_.events1btn->SetEnabled(false);
      c_.events2edt->SetEnabled(false);
    }
    if (c_.events2rbt->Checked()) {
      c_.events1spe->SetEnabled(false);
      c_.events1lbl->SetEnabled(false);
      c_.events1rbt->SetEnabled(true);
      c_.events2rbt->SetEnabled(true);
      c_.events1btn->SetEnabled(true);
      c_.events2edt->SetEnabled(true);
    }
  } else {
    // With the sound off, its radio buttons are disabled too, not just the fields.
    for (ui::TControl* control :
         std::initializer_list<ui::TControl*>{c_.events1rbt, c_.events2rbt, c_.events1spe,
                                              c_.events1btn, c_.events2edt, c_.events1lbl}) {
      control->SetEnabled(false);
    }
  }
  c_.events3edt->SetEnabled(c_.events3chk->Checked());
  c_.events2btn->SetEnabled(c_.events3chk->Checked());
}

void EventsPage::events1chkClick(ui::TObject*) {
  SpecProc01Proc();
}

void EventsPage::events2chkClick(ui::TObject*) {
  SpecProc01Proc();
}

void EventsPage::events3chkClick(ui::TObject*) {
  SpecProc01Proc();
}

void EventsPage::events1rbtClick(ui::TObject*) {
  SpecProc01Proc();
}

void EventsPage::events2rbtClick(ui::TObject*) {
  SpecProc01Proc();
}

void EventsPage::events1btnClick(ui::TObject*) {
  // Only a confirmed pick replaces the text; a cancelled dialog leaves it unchanged.
  if (c_.soundopen->Execute()) c_.events2edt->SetText(c_.soundopen->FileName);
}

void EventsPage::events2btnClick(ui::TObject*) {
  // The text is a command line: a path with a blank would otherwise start the program named
  // by its first word.
  if (c_.fileopen->Execute()) c_.events3edt->SetText(QuotedPath(c_.fileopen->FileName));
}

std::string EventsPage::QuotedPath(const std::string& path) {
  constexpr std::string_view kSplitsOrQuotes = " \t\n\"'\\$`";
  // An empty path is still quoted, giving "" so that it stays one word.
  if (!path.empty() && path.find_first_of(kSplitsOrQuotes) == std::string::npos) return path;
  std::string quoted = "\"";
  for (char c : path) {
    // Inside double quotes only these four stay special, so blanks and single quotes pass as they
    // are: /opt/my app becomes "/opt/my app", and a$b becomes "a\$b".
    if (c == '"' || c == '\\' || c == '$' || c == '`') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace actions
