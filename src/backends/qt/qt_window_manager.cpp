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
  // Handles step by four like the system's, so a stray small number never names a window.
  next_ += 4;
  windows_[next_].window = window;
  return next_;
}

void QtWindowManager::remove(platform::WindowHandle handle) {
  windows_.erase(handle);
}

QWidget* QtWindowManager::find(platform::WindowHandle handle) const {
  auto it = windows_.find(handle);
  return it == windows_.end() ? nullptr : it->second.window.data();
}

bool QtWindowManager::isFormWindow(const QWidget* window) const {
  return std::any_of(windows_.begin(), windows_.end(),
                     [window](const auto& entry) { return entry.second.window.data() == window; });
}

platform::MenuHandle QtWindowManager::addMenu(std::function<QMenu*()> menu) {
  next_ += 4;
  menus_[next_] = std::move(menu);
  return next_;
}

void QtWindowManager::removeMenu(platform::MenuHandle handle) {
  menus_.erase(handle);
}

QMenu* QtWindowManager::findMenu(platform::MenuHandle handle) const {
  auto it = menus_.find(handle);
  return it == menus_.end() ? nullptr : it->second();
}

void QtWindowManager::setForegroundWindow(platform::WindowHandle window) {
  QWidget* widget = find(window);
  if (!widget || !widget->isVisible()) return;
  widget->raise();
  widget->activateWindow();
}

std::uint32_t QtWindowManager::getWindowLong(platform::WindowHandle window, int index) {
  auto it = windows_.find(window);
  if (index != platform::kGwlExStyle || it == windows_.end()) return 0;
  return it->second.exStyle;
}

void QtWindowManager::setWindowLong(platform::WindowHandle window, int index, std::uint32_t value) {
  auto it = windows_.find(window);
  if (index == platform::kGwlExStyle && it != windows_.end()) it->second.exStyle = value;
}

void QtWindowManager::setLayeredWindowAttributes(platform::WindowHandle window, std::uint32_t,
                                                 std::uint8_t alpha, std::uint32_t flags) {
  auto it = windows_.find(window);
  if (it == windows_.end() || !it->second.window) return;
  // Like the system call, the alpha takes effect only on a window made layered first.
  if (!(it->second.exStyle & platform::kWsExLayered) || !(flags & platform::kLwaAlpha)) return;
  it->second.window->setWindowOpacity(alpha / 255.0);
}

void QtWindowManager::setWindowPos(platform::WindowHandle window,
                                   platform::WindowHandle insertAfter, int, int, int, int,
                                   unsigned) {
  QWidget* widget = find(window);
  if (!widget) return;
  // Only the topmost state is ever asked for; the place and size stay.
  if (insertAfter == platform::kHwndTopmost) {
    SetTopLevelFlags(*widget, widget->windowFlags() | Qt::WindowStaysOnTopHint);
  } else if (insertAfter == platform::kHwndNoTopmost) {
    SetTopLevelFlags(*widget, widget->windowFlags() & ~Qt::WindowStaysOnTopHint);
  }
}

platform::Rect QtWindowManager::workArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QRect r = screen->availableGeometry();
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

platform::WindowAbilities QtWindowManager::abilities() {
  const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  return {.place = !wayland, .translucent = !wayland};
}

platform::FrameSize QtWindowManager::frameSize(bool framed) {
  return framed ? kSingleBorderFrame : platform::FrameSize{};
}

}  // namespace qtbackend
