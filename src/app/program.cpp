// SPDX-License-Identifier: MIT
#include "app/program.h"

#include "about/about.h"
#include "app/main.h"
#include "app/role.h"
#include "setup/install.h"

namespace app {

ui::TForm* CreateRoleWindows(ui::TApplication& application) {
  auto& env = application.Platform().environment;
  if (IsMainRole(env.executablePath(), env.pathSeparators(), env.executableSuffix())) {
    ui::TForm* main = application.CreateForm<Tmainform>();
    application.CreateForm<Taboutform>();
    return main;
  }
  return application.CreateForm<Tinstallform>();
}

int RunProgram(platform::Platform& platform, ui::PeerFactory& peers) {
  ui::TApplication application(platform, peers);
  CreateRoleWindows(application);
  return application.Run();
}

}  // namespace app
