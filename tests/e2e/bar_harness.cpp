// SPDX-License-Identifier: MIT
// The main window as a user leaves it with the bar's title bar switched off in the options,
// for the end-to-end scripts. It prints the Tab key's path through the window once shown, and
// the control that takes the focus each time the focus moves:
//   tab-path: NAME NAME ...
//   focus NAME
#include <QApplication>
#include <cstdio>
#include <string>

#include "app/main.h"
#include "backends/qt/native_peer.h"
#include "backends/qt/qt_platform.h"

namespace {

// The control that the widget shows, or of which it is a part (a spin box's edit field).
std::string ControlOf(const ui::TForm& form, const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    for (const auto& component : form.Components()) {
      auto* control = dynamic_cast<ui::TControl*>(component.get());
      if (control && qtbackend::WidgetOf(*control) == w) return control->Name();
    }
  }
  return "(none)";
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  qtbackend::QtPlatform platform;
  ui::TApplication app(platform.ports(), platform.peers());
  auto* form = app.CreateForm<Tmainform>();
  form->options3chk->SetChecked(false);

  QObject::connect(&application, &QApplication::focusChanged, [form](QWidget*, QWidget* now) {
    if (!now) return;
    std::printf("focus %s\n", ControlOf(*form, now).c_str());
    std::fflush(stdout);
  });
  form->Show();
  std::string path;
  const ui::TControl* first = form->FindNextControl(nullptr, true, true);
  for (const ui::TControl* at = first; at;) {
    path += " " + at->Name();
    at = form->FindNextControl(at, true, true);
    if (at == first) break;
  }
  std::printf("tab-path:%s\n", path.c_str());
  std::fflush(stdout);
  return app.Run();
}
