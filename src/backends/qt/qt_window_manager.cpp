// SPDX-License-Identifier: MIT
#include "backends/qt/qt_window_manager.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace qtbackend {

namespace {
// The sizes the application's outer window sizes are made for: a 3-pixel border on each side
// and a 19-pixel title bar. The window manager draws its own frame around the client area.
constexpr platform::FrameSize kSingleBorderFrame{6, 25};
}  // namespace

// Flags that have not changed return at once. A window that is hidden, or has no native window
// yet, gets the plain setWindowFlags, whose hide-and-recreate then shows nothing on screen.
void SetTopLevelFlags(QWidget& window, Qt::WindowFlags flags) {
  if (window.windowFlags() == flags) return;
  if (QWindow* native = window.windowHandle(); native && window.isVisible()) {
    window.overrideWindowFlags(flags);
    native->setFlags(flags);
  } else {
    window.setWindowFlags(flags);
  }
}

platform::WindowHandle QtWindowManager::add(QWidget* window) {
  // Windows and menus take their handles from the one counter next_, increased before use. The
  // first handle is therefore 1, and a window handle never equals a menu handle.
  windows_[++next_] = window;
  return next_;
}

void QtWindowManager::remove(platform::WindowHandle handle) {
  windows_.erase(handle);
}

QWidget* QtWindowManager::find(platform::WindowHandle handle) const {
  auto it = windows_.find(handle);
  // The QPointer turns null once its widget is destroyed, so a handle still in the map then yields
  // nullptr, just as an unknown handle does.
  return it == windows_.end() ? nullptr : it->second.data();
}

bool QtWindowManager::isFormWindow(const QWidget* window) const {
  return std::any_of(windows_.begin(), windows_.end(),
                     [window](const auto& entry) { return entry.second.data() == window; });
}

platform::MenuHandle QtWindowManager::addMenu(std::function<QMenu*()> menu) {
  menus_[++next_] = std::move(menu);
  return next_;
}

void QtWindowManager::removeMenu(platform::MenuHandle handle) {
  menus_.erase(handle);
}

QMenu* QtWindowManager::findMenu(platform::MenuHandle handle) const {
  auto it = menus_.find(handle);
  // Each lookup calls the stored factory again; an unknown handle yields nullptr without calling
  // anything.
  return it == menus_.end() ? nullptr : it->second();
}

void QtWindowManager::setForegroundWindow(platform::WindowHandle window) {
  QWidget* widget = find(window);
  if (!widget || !widget->isVisible()) return;
  widget->raise();
  widget->activateWindow();
}

void QtWindowManager::setOpacity(platform::WindowHandle window, std::uint8_t alpha) {
  // Alpha 0..255 maps onto Qt's 0.0..1.0: 255 gives 1.0 and 128 gives about 0.502.
  if (QWidget* widget = find(window)) widget->setWindowOpacity(alpha / 255.0);
}

void QtWindowManager::setTopmost(platform::WindowHandle window, bool topmost) {
  QWidget* widget = find(window);
  if (!widget) return;
  // The place and the size stay; the hint changes on the native window without re-creating it.
  SetTopLevelFlags(*widget, topmost ? widget->windowFlags() | Qt::WindowStaysOnTopHint
                                    : widget->windowFlags() & ~Qt::WindowStaysOnTopHint);
}

platform::Rect QtWindowManager::workArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen, the work area is the value-initialized rectangle.
  if (!screen) return {};
  const QRect r = screen->availableGeometry();
  // Right and bottom are one past the last pixel, unlike QRect::right(): a 1920-wide area at left
  // 0 gives right 1920, not 1919.
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

platform::WindowAbilities QtWindowManager::abilities() {
  // The prefix test matches every platform plugin name that begins with wayland.
  const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  return {.place = !wayland, .translucent = !wayland};
}

platform::FrameSize QtWindowManager::frameSize(bool framed) {
  return framed ? kSingleBorderFrame : platform::FrameSize{};
}

}  // namespace qtbackend
