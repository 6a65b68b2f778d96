// SPDX-License-Identifier: MIT
#include "about/about.h"

#include <string>

#include "about/about_texts.h"

Taboutform* aboutform = nullptr;

namespace {
constexpr int kClientWidth = 232;
constexpr int kClientHeight = 286;
// A link's text: blue, and white while the mouse pointer is over it.
constexpr ui::TColor kLinkColor = ui::clBlue;
constexpr ui::TColor kLinkHoverColor = ui::clWhite;

void SetFontColor(ui::TObject* sender, ui::TColor color) {
  auto* label = dynamic_cast<ui::TLabel*>(sender);
  if (!label) return;
  ui::TFont font = label->Font();
  font.Color = color;
  label->SetFont(font);
}
}  // namespace

Taboutform::Taboutform(ui::TApplication& app) : ui::TForm(app, "aboutform") {
  aboutform = this;
  SetCaption(about::kCaption);
  ui::TFont font;
  font.Name = "MS Sans Serif";
  font.PixelHeight = 11;
  // Set before the components are made: each takes its parent's font.
  SetFont(font);
  SetClientSize(kClientWidth, kClientHeight);
  CenterOnDesktop();
  CreateAboutComponents(*this, *this);
  about1btn->OnClick = [this](ui::TObject* s) { about1btnClick(s); };
  // Enter and Escape close the box, as in any box with one button.
  about1btn->SetDefault(true);
  about1btn->SetCancel(true);
  about5lbl->OnClick = [this](ui::TObject* s) { about5lblClick(s); };
  about6lbl->OnClick = [this](ui::TObject* s) { about6lblClick(s); };
  for (ui::TLabel* link : {about5lbl, about6lbl}) {
    link->OnMouseEnter = [this](ui::TObject* s) { about5lblMouseEnter(s); };
    link->OnMouseLeave = [this](ui::TObject* s) { about5lblMouseLeave(s); };
  }
}

Taboutform::~Taboutform() {
  if (aboutform == this) aboutform = nullptr;
}

void Taboutform::about1btnClick(ui::TObject*) {
  Close();
}

void Taboutform::about5lblClick(ui::TObject*) {
  Application().Platform().programs.openUrl(std::string(about::kMailScheme) + about::kMakerEmail);
}

void Taboutform::about6lblClick(ui::TObject*) {
  Application().Platform().programs.openUrl(about::kWebSite);
}

void Taboutform::about5lblMouseEnter(ui::TObject* Sender) {
  SetFontColor(Sender, kLinkHoverColor);
}

void Taboutform::about5lblMouseLeave(ui::TObject* Sender) {
  SetFontColor(Sender, kLinkColor);
}
