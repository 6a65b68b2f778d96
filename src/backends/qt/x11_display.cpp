// SPDX-License-Identifier: MIT
#include "backends/qt/x11_display.h"

#include <xcb/xcb.h>

#include <QGuiApplication>

namespace qtbackend {

xcb_connection_t* X11Connection() {
  // The native interface is null when Qt does not run on X11; that gives nullptr here and leaves
  // FlushDisplay doing nothing.
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

void FlushDisplay() {
  if (xcb_connection_t* connection = X11Connection()) xcb_flush(connection);
}

}  // namespace qtbackend
