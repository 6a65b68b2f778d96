// SPDX-License-Identifier: MIT
#include "setup/install.h"

namespace {
constexpr int kClientWidth = 500;
constexpr int kClientHeight = 346;
}  // namespace

Tinstallform::Tinstallform(ui::TApplication& app) : ui::TForm(app, "installform") {
  ui::TFont font;
  font.Name = "MS Sans Serif";
  font.PixelHeight = 11;
  SetFont(font);
  SetClientSize(kClientWidth, kClientHeight);
  // Centred on the desktop.
  const platform::Rect area = app.Platform().windows.workArea();
  SetLeft(area.left + (area.right - area.left - Width()) / 2);
  SetTop(area.top + (area.bottom - area.top - Height()) / 2);
  app.SetTitle("Setup");
  SetCaption("Setup");
}
