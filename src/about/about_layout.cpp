// SPDX-License-Identifier: MIT
// The about box's component table: one row per component with its kind (the type of its
// pointer), place, text and look.
#include <functional>
#include <type_traits>
#include <vector>

#include "about/about.h"
#include "about/about_texts.h"

namespace {

struct Place {
  int x = 0, y = 0, w = 0, h = 0;
};

using C = AboutComponents;
using Row = std::function<void(ui::TForm&, AboutComponents&)>;

template <class T>
Row Control(T* C::*member, const char* name, Place place, const char* caption = "",
            std::type_identity_t<std::function<void(T&)>> look = {}) {
  return [=](ui::TForm& form, AboutComponents& c) {
    T* control = form.Make<T>(name, &form);
    control->SetBounds(place.x, place.y, place.w, place.h);
    control->SetCaption(caption);
    if (look) look(*control);
    c.*member = control;
  };
}

void Bold(ui::TLabel& label) {
  ui::TFont font = label.Font();
  font.Bold = true;
  label.SetFont(font);
}

// Blue underlined Verdana under a pointing hand.
void Link(ui::TLabel& label) {
  ui::TFont font;
  font.Name = "Verdana";
  font.PixelHeight = 11;
  font.Color = ui::clBlue;
  font.Underline = true;
  label.SetFont(font);
  label.SetCursor(ui::TCursor::crHandPoint);
}

void HelpMemo(ui::TMemo& memo) {
  memo.SetColor(ui::clBtnFace);
  memo.SetReadOnly(true);
  memo.SetScrollBars(ui::TScrollStyle::ssVertical);
  memo.SetLines({about::kHelpLines.begin(), about::kHelpLines.end()});
}

// The labels that have no size of their own take the width between equal margins.
const std::vector<Row>& Inventory() {
  static const std::vector<Row> rows = {
      Control(&C::about1img, "about1img", {0, 0, 232, 65}, "",
              [](ui::TImage& i) { i.SetPicture("about"); }),
      Control(&C::about2lbl, "about2lbl", {8, 68, 225, 13}, about::kVersion),
      Control(&C::about3lbl, "about3lbl", {19, 90, 194, 13}, about::kMaker, Bold),
      Control(&C::about5lbl, "about5lbl", {27, 105, 178, 13}, about::kMakerEmail, Link),
      Control(&C::about6lbl, "about6lbl", {16, 120, 200, 13}, about::kWebSite, Link),
      Control(&C::helpmemo, "helpmemo", {1, 144, 229, 105}, "", HelpMemo),
      Control(&C::Bevel1, "Bevel1", {1, 255, 229, 2}),
      Control(&C::about1btn, "about1btn", {155, 260, 75, 25}, about::kOk),
  };
  return rows;
}

}  // namespace

void CreateAboutComponents(ui::TForm& form, AboutComponents& components) {
  for (const Row& row : Inventory()) row(form, components);
}
