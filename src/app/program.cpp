#include "app/program.h"

#include "app/main.h"
#include "app/role.h"
#include "setup/install.h"

namespace app {

int RunProgram(platform::Platform& platform) {
  ui::TApplication application(platform);
  auto& env = platform.environment;
  if (IsMainRole(env.executablePath(), env.pathSeparators(), env.executableSuffix())) {
    application.CreateForm<Tmainform>();
  } else {
    application.CreateForm<Tinstallform>();
  }
  return application.Run();
}

}  // namespace app
