// SPDX-License-Identifier: MIT
#include "backends/qt/start_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <QDBusConnection>
#include <cstdlib>

namespace qtbackend {

FontsWarmUp::FontsWarmUp() {
  if (std::getenv("DESKTOP_STARTUP_ID")) return;
  // Fontconfig initializes on its own thread while startup goes on; finish() waits for it.
  thread_ = std::thread([] { FcInit(); });
}

FontsWarmUp::~FontsWarmUp() {
  finish();
}

void FontsWarmUp::finish() {
  if (thread_.joinable()) thread_.join();
}

// Opens the session bus connection on another thread; the destructor waits for it.
SessionBusWarmUp::SessionBusWarmUp() : thread_([] { QDBusConnection::sessionBus(); }) {}

SessionBusWarmUp::~SessionBusWarmUp() {
  thread_.join();
}

}  // namespace qtbackend
