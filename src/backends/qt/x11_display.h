// SPDX-License-Identifier: MIT
// The X connection Qt opened, for what Qt does not offer on X11.
#pragma once

struct xcb_connection_t;

namespace qtbackend {

// The application's connection to the X server; nullptr on another platform.
xcb_connection_t* X11Connection();
// Sends the requests waiting in the connection's buffer to the X server now, rather than when
// the event loop next waits; nothing on another platform.
void FlushDisplay();

}  // namespace qtbackend
