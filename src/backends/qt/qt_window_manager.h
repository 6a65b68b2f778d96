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

  std::uint32_t getWindowLong(platform::WindowHandle window, int index) override;
  void setWindowLong(platform::WindowHandle window, int index, std::uint32_t value) override;
  void setLayeredWindowAttributes(platform::WindowHandle window, std::uint32_t colorKey,
                                  std::uint8_t alpha, std::uint32_t flags) override;
  void setWindowPos(platform::WindowHandle window, platform::WindowHandle insertAfter, int x, int y,
                    int cx, int cy, unsigned flags) override;
  platform::Rect workArea() override;
  platform::FrameSize frameSize(bool framed) override;
  void setForegroundWindow(platform::WindowHandle window) override;
  // On Qt's Wayland platform the compositor places the windows, and Qt gives a window no
  // constant opacity there; on X11 (XWayland included) the program may do both.
  platform::WindowAbilities abilities() override;

 private:
  struct Record {
    QPointer<QWidget> window;
    std::uint32_t exStyle = 0;
  };
  std::map<platform::WindowHandle, Record> windows_;
  std::map<platform::MenuHandle, std::function<QMenu*()>> menus_;
  platform::WindowHandle next_ = 0x1000;
};

}  // namespace qtbackend
