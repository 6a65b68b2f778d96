// SPDX-License-Identifier: MIT
#include "app/program.h"

#include "about/about.h"
#include "app/main.h"
#include "app/role.h"
#include "setup/install.h"

namespace app {

ui::TForm* CreateRoleWindows(ui::TApplication& application) {
  platform::Platform& ports = application.Platform();
  auto& env = ports.environment;
  if (IsMainRole(env.executablePath(), env.pathSeparators(), env.executableSuffix())) {
    // Two windows over one settings file would each save their own state at their close, and
    // the last one would undo the other's alarm: a later start brings the running copy's
    // window forward and leaves, touching nothing.
    if (!ports.instances.claim(ports.settingsFile.fileName())) {
      ports.instances.handOver({});
      return nullptr;
    }
    ui::TForm* main = application.CreateForm<Tmainform>();
    application.CreateForm<Taboutform>();
    return main;
  }
  return application.CreateForm<Tinstallform>();
}

int RunProgram(platform::Platform& platform, ui::PeerFactory& peers) {
  ui::TApplication application(platform, peers);
  if (!CreateRoleWindows(application)) return 0;
  return application.Run();
}

}  // namespace app
