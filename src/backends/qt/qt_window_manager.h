// SPDX-License-Identifier: MIT
// Window-manager operations on the top-level windows of the form peers.
#pragma once

#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>

#include "platform/tray.h"
#include "platform/window_manager.h"

namespace qtbackend {

// Sets or clears window flags of a top-level widget. A shown window keeps its native window:
// the flags go to the QWindow, which updates the window manager's hints in place, and the
// widget's own record of its flags is kept in step without the hide-and-recreate that
// QWidget::setWindowFlags would do.
void SetTopLevelFlags(QWidget& window, Qt::WindowFlags flags);

class QtWindowManager : public platform::WindowManager {
 public:
  // Handles name the form windows while they exist.
  platform::WindowHandle add(QWidget* window);
  void remove(platform::WindowHandle handle);
  QWidget* find(platform::WindowHandle handle) const;
  bool isFormWindow(const QWidget* window) const;
  // Handles name the popup menus while they exist; a menu is made when first looked up.
  platform::MenuHandle addMenu(std::function<QMenu*()> menu);
  void removeMenu(platform::MenuHandle handle);
  QMenu* findMenu(platform::MenuHandle handle) const;

  // The stay-on-top hint of the window, set on the native window in place.
  void setTopmost(platform::WindowHandle window, bool topmost) override;
  // The window's opacity, which the compositor applies to the whole window.
  void setOpacity(platform::WindowHandle window, std::uint8_t alpha) override;
  platform::Rect workArea() override;
  platform::FrameSize frameSize(bool framed) override;
  void setForegroundWindow(platform::WindowHandle window) override;
  // On Qt's Wayland platform the compositor places the windows, and Qt gives a window no
  // constant opacity there; on X11 (XWayland included) the program may do both.
  platform::WindowAbilities abilities() override;

 private:
  std::map<platform::WindowHandle, QPointer<QWidget>> windows_;
  std::map<platform::MenuHandle, std::function<QMenu*()>> menus_;
  platform::WindowHandle next_ = 0;
};

}  // namespace qtbackend
