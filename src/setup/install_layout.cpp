// SPDX-License-Identifier: MIT
// The setup wizard's controls: one row per control, in the order of the window, with its
// kind (the type of its pointer), parent, place, caption and state at creation.
#include <functional>
#include <type_traits>
#include <vector>

#include "setup/install.h"
#include "setup/install_texts.h"

namespace {

struct Place {
  int x = 0, y = 0, w = 0, h = 0;
};

using C = InstallComponents;
using Row = std::function<void(ui::TForm&, InstallComponents&)>;

// A control on the form or on the panel: kind from the pointer's type, then place, caption
// and the state at creation.
template <class T>
Row Placed(T* C::*member, const char* name, bool onPanel, Place place, const char* caption,
           std::function<void(T&)> state) {
  return [=](ui::TForm& form, InstallComponents& c) {
    ui::TControl* parent = onPanel ? static_cast<ui::TControl*>(c.panel) : &form;
    T* control = form.Make<T>(name, parent);
    control->SetBounds(place.x, place.y, place.w, place.h);
    control->SetCaption(caption);
    if (state) state(*control);
    c.*member = control;
  };
}

template <class T>
Row OnForm(T* C::*member, const char* name, Place place, const char* caption = "",
           std::type_identity_t<std::function<void(T&)>> state = {}) {
  return Placed<T>(member, name, false, place, caption, std::move(state));
}

template <class T>
Row OnPanel(T* C::*member, const char* name, Place place, const char* caption = "",
            std::type_identity_t<std::function<void(T&)>> state = {}) {
  return Placed<T>(member, name, true, place, caption, std::move(state));
}

void Ticked(ui::TCheckBox& box) {
  box.SetChecked(true);
}

void Wrapped(ui::TLabel& label) {
  label.SetWordWrap(true);
}

const std::vector<Row>& Inventory() {
  const auto& t = setup::kInstallTexts;
  static const std::vector<Row> rows = {
      OnForm(&C::Image1, "Image1", {0, 0, 137, 345}, "",
             [](ui::TImage& i) { i.SetPicture("setupbanner"); }),
      OnForm(&C::panel, "panel", {139, 0, 361, 313}),
      OnPanel(&C::namelabel, "namelabel", {4, 8, 353, 25}, t.name,
              [](ui::TLabel& l) {
                ui::TFont font;
                font.Name = "Verdana";
                font.PixelHeight = 19;
                font.Bold = true;
                l.SetFont(font);
              }),
      OnPanel(&C::Label1, "Label1", {4, 40, 285, 13}, t.wizardTitle,
              [](ui::TLabel& l) {
                ui::TFont font = l.Font();
                font.Color = ui::clNavy;
                l.SetFont(font);
              }),
      OnPanel(&C::verlabel, "verlabel", {4, 56, 209, 13}),
      OnPanel(&C::Label3, "Label3", {4, 76, 353, 65}, t.licence, Wrapped),
      OnPanel(&C::chk5, "chk5", {4, 144, 350, 17}, t.createGroup, Ticked),
      OnPanel(&C::chk3, "chk3", {4, 160, 350, 17}, t.desktopShortcut, Ticked),
      OnPanel(&C::chk6, "chk6", {4, 176, 350, 17}, t.runAfter, Ticked),
      // Wider than the classic 85 pixels, which cut the caption short in the fonts that stand
      // in for MS Sans Serif; nothing else shares its row.
      OnPanel(&C::Label2, "Label2", {4, 196, 305, 13}, t.programDirectory),
      OnPanel(&C::pathedit, "pathedit", {4, 212, 305, 21}, "",
              [](ui::TEdit& e) {
                e.SetReadOnly(true);
                e.SetColor(ui::clWhite);
              }),
      OnPanel(&C::Button3, "Button3", {312, 212, 41, 22}, t.browse),
      OnPanel(&C::logmemo, "logmemo", {4, 234, 353, 13}),
      OnPanel(&C::bar, "bar", {4, 250, 353, 16}, "",
              [](ui::TGauge& g) {
                // A plain progress bar: the system's highlight colour, no percentage.
                g.SetShowText(false);
                g.SetForeColor(ui::clNavy);
              }),
      OnPanel(&C::notelabel, "notelabel", {4, 272, 349, 33}, "", Wrapped),
      OnForm(&C::Bevel4, "Bevel4", {139, 316, 361, 2}),
      OnForm(&C::aboutbtn, "aboutbtn", {140, 320, 75, 25}, t.about),
      OnForm(&C::exit, "exit", {329, 320, 81, 25}, t.exit),
      OnForm(&C::install, "install", {417, 320, 81, 25}, t.install),
  };
  return rows;
}

}  // namespace

void CreateInstallComponents(ui::TForm& form, InstallComponents& components) {
  for (const Row& row : Inventory()) row(form, components);
}
