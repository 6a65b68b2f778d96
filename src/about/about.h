// SPDX-License-Identifier: MIT
// The about box: the banner, version and maker, the two links, the hint and the version
// history. Made once at start-up, hidden, and shown modally on each request.
#pragma once

#include "ui/application.h"
#include "ui/form.h"
#include "ui/stdctrls.h"

// The box's components; the table in about_layout.cpp makes them and fills these pointers.
struct AboutComponents {
  ui::TImage* about1img = nullptr;
  ui::TLabel* about2lbl = nullptr;
  ui::TLabel* about3lbl = nullptr;
  ui::TLabel* about5lbl = nullptr;
  ui::TLabel* about6lbl = nullptr;
  ui::TMemo* helpmemo = nullptr;
  ui::TBevel* Bevel1 = nullptr;
  ui::TButton* about1btn = nullptr;
};

// Makes every component of the box on the form with its place, text and look.
void CreateAboutComponents(ui::TForm& form, AboutComponents& components);

class Taboutform final : public ui::TForm, public AboutComponents {
 public:
  explicit Taboutform(ui::TApplication& app);
  ~Taboutform() override;
  std::string ClassName() const override { return "Taboutform"; }

  // "OK": closes the box, which ends its modal loop.
  void about1btnClick(ui::TObject* Sender);
  // The links hand their address to the desktop: a new mail message, the web site.
  void about5lblClick(ui::TObject* Sender);
  void about6lblClick(ui::TObject* Sender);
  // Both links light up under the mouse pointer; each acts on the label that sent it.
  void about5lblMouseEnter(ui::TObject* Sender);
  void about5lblMouseLeave(ui::TObject* Sender);
};

// The one about box while it exists; none in the setup role.
extern Taboutform* aboutform;
