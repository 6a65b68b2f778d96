// SPDX-License-Identifier: MIT
// A title change on X11 that does not notify the program of its own change.
#include "backends/qt/quiet_title.h"

#include <xcb/xcb.h>

#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>

#include "backends/qt/x11_display.h"

namespace qtbackend {

namespace {

// The events the program selected on the window; 0 when it cannot be asked.
std::uint32_t EventMask(xcb_connection_t* connection, xcb_window_t window) {
  std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window),
                                      nullptr),
      &std::free);
  return reply ? reply->your_event_mask : 0;
}

}  // namespace

void QuietTitle::set(QWidget& window, const QString& title) {
  xcb_connection_t* connection = X11Connection();
  QWindow* native = window.windowHandle();
  if (!connection || !native || !window.testAttribute(Qt::WA_WState_Created) ||
      title == window.windowTitle()) {
    window.setWindowTitle(title);
    return;
  }
  const auto id = static_cast<xcb_window_t>(native->winId());
  // Asked once per window: the reply is a round trip that wakes the X event thread.
  if (window_ != id) {
    window_ = id;
    mask_ = EventMask(connection, id);
  }
  if (!(mask_ & XCB_EVENT_MASK_PROPERTY_CHANGE)) {
    window.setWindowTitle(title);
    return;
  }
  const std::uint32_t quiet = mask_ & ~std::uint32_t{XCB_EVENT_MASK_PROPERTY_CHANGE};
  xcb_grab_server(connection);
  xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &quiet);
  // Qt writes the title's properties through both of its X libraries on this connection; the
  // requests below follow them, since Xlib hands its buffered requests to xcb first.
  window.setWindowTitle(title);
  xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &mask_);
  xcb_ungrab_server(connection);
  xcb_flush(connection);
}

}  // namespace qtbackend
