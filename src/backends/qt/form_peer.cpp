// SPDX-License-Identifier: MIT
#include "backends/qt/form_peer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "backends/qt/app_icon.h"
#include "backends/qt/widget_style.h"
#include "backends/qt/x11_display.h"
#include "ui/application.h"

namespace qtbackend {

namespace {
// Move notices that never come back (a window manager that places the window itself) must
// not pile up.
constexpr std::size_t kMaxPendingMoves = 8;
// How long a change of the frame is waited for after a change of the border style.
constexpr int kFrameCheckMs = 20;
constexpr int kFrameChecks = 50;
// A user's drag reports many moves; it has ended when none came for this long.
constexpr int kUserMoveRestMs = 150;
}  // namespace

// The top-level window. Its events go to the model through the event boundary.
class FormWindow final : public QWidget {
 public:
  FormWindow(ui::TForm& form, QtFormPeer& peer)
      : QWidget(nullptr, Qt::Window), form_(form), peer_(peer) {
    setObjectName(QString::fromStdString(form.Name()));
    // The window's own keys are offered before the focused control sees them.
    QApplication::instance()->installEventFilter(this);
  }

  // An application that has ended ran its close sequence: neither a request of the session
  // nor the quit that follows the end closes a form through the model a second time, which
  // would save and register the alarm again.
  // A request that comes while the close sequence of the one before still runs (its save
  // failed and the error box waits for the user) ends the program as it is: the old settings
  // file stays, and a session that ends is not held by a box for good.
  void closeMainForm() {
    if (closing_) {
      app().Terminate();
      return;
    }
    closing_ = true;
    app().HandleEvent([this] {
      if (app().Terminated()) return;
      if (ui::TForm* main = app().MainForm()) {
        main->Close();
      } else {
        app().Terminate();
      }
    });
    closing_ = false;
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    // The quit that ends the loop closes every window first: after the end the window goes
    // with the application, and a window that stayed would refuse the quit.
    if (app().Terminated()) {
      event->accept();
      return;
    }
    // The model decides: the main form ends the application, another form hides.
    event->ignore();
    closing_ = true;
    app().HandleEvent([this] { form_.Close(); });
    closing_ = false;
  }

  // A key pressed in this window goes to the form first. The key event is offered once, to
  // the control with the focus (or the window without one), not again as it climbs up to the
  // parents; a key the form took keeps its repeats and its release from the control.
  bool eventFilter(QObject* receiver, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    if (!receiver->isWidgetType() || static_cast<QWidget*>(receiver)->window() != this) {
      return false;
    }
    QWidget* focus = QApplication::focusWidget();
    if (receiver != (focus && focus->window() == this ? focus : this)) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat()) return key->key() == taken_;
    if (type == QEvent::KeyRelease) {
      if (key->key() != taken_) return false;
      taken_ = 0;
      return true;
    }
    const std::uint16_t code = VirtualKey(key->key());
    if (code == 0) return false;
    const Qt::KeyboardModifiers held = key->modifiers();
    const ui::TShortCut shortCut{.key = code,
                                 .ctrl = held.testFlag(Qt::ControlModifier),
                                 .alt = held.testFlag(Qt::AltModifier),
                                 .shift = held.testFlag(Qt::ShiftModifier)};
    bool took = false;
    app().HandleEvent([&] { took = form_.ShortCut(shortCut); });
    taken_ = took ? key->key() : 0;
    return took;
  }

  void keyPressEvent(QKeyEvent* event) override {
    // Enter reaches the window when the focused control has no use for it; an open combo
    // box list is a window of its own and keeps the key.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      event->accept();
      app().HandleEvent([this] { form_.PressEnter(); });
      return;
    }
    QWidget::keyPressEvent(event);
  }

  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    // The paint handler may hide the window, which must not happen inside the paint.
    QTimer::singleShot(0, this, [this] { app().HandleEvent([this] { form_.Paint(); }); });
  }

  void moveEvent(QMoveEvent* event) override {
    QWidget::moveEvent(event);
    if (event->spontaneous()) peer_.windowMoved();
  }

  void changeEvent(QEvent* event) override {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) peer_.windowStateChanged();
  }

 private:
  ui::TApplication& app() const { return form_.Application(); }
  ui::TForm& form_;
  QtFormPeer& peer_;
  // A close of a form runs, through a request or the window's close button: one for the
  // whole application, whichever window the request reached.
  static inline bool closing_ = false;
  // The Qt key the form took last, while it is held down; 0 for none.
  int taken_ = 0;

  // The virtual-key code of a key the forms may take; 0 for the others.
  static std::uint16_t VirtualKey(int key) {
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
      return static_cast<std::uint16_t>(key);
    }
    switch (key) {
      case Qt::Key_Space:
        return ui::vkSpace;
      case Qt::Key_Escape:
        return ui::vkEscape;
      case Qt::Key_F2:
        return ui::vkF2;
      default:
        return 0;
    }
  }
};

void CloseMainForm() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = dynamic_cast<FormWindow*>(widget)) {
      window->closeMainForm();
      return;
    }
  }
  QApplication::quit();
}

QtFormPeer::QtFormPeer(ui::TForm& form, QtWindowManager& windows)
    : form_(form), windows_(windows), window_(new FormWindow(form, *this)) {
  handle_ = windows_.add(window_);
  window_->setWindowIcon(ApplicationIcon());
  QObject::connect(&frameWatch_, &QTimer::timeout, window_, [this] { frameWatchTick(); });
  userMoveRest_.setSingleShot(true);
  userMoveRest_.setInterval(kUserMoveRestMs);
  QObject::connect(&userMoveRest_, &QTimer::timeout, window_,
                   [this] { form_.Application().HandleEvent([this] { form_.UserMoveEnded(); }); });
}

QtFormPeer::~QtFormPeer() {
  windows_.remove(handle_);
  delete window_.data();
}

QWidget* QtFormPeer::widget() const {
  return window_;
}

void QtFormPeer::syncAll() {
  applyFlags();
  changed(ui::Prop::Font);
  applyGeometry();
  applyTitle();
  changed(ui::Prop::Enabled);
  changed(ui::Prop::Cursor);
  applyVisible();
}

void QtFormPeer::changed(ui::Prop what) {
  if (!window_) return;
  switch (what) {
    case ui::Prop::Bounds:
      applyGeometry();
      break;
    case ui::Prop::Visible:
    case ui::Prop::WindowState:
      applyVisible();
      break;
    case ui::Prop::Enabled:
      window_->setEnabled(form_.Enabled());
      break;
    case ui::Prop::Caption:
    case ui::Prop::Title:
      applyTitle();
      break;
    case ui::Prop::BorderStyle:
      changeFrame();
      break;
    case ui::Prop::Font:
      ApplyFontAndColor(*window_, form_, true);
      break;
    case ui::Prop::Cursor:
      ApplyCursor(*window_, form_.Cursor());
      break;
    case ui::Prop::TabOrder:
      applyTabOrder();
      break;
    case ui::Prop::Modal:
      // Takes effect when the window is next shown; the model makes it modal before then.
      window_->setWindowModality(form_.Modal() ? Qt::ApplicationModal : Qt::NonModal);
      break;
    default:
      break;
  }
}

void QtFormPeer::applyGeometry() {
  // The model's size is the outer size; the window system draws the frame around the client.
  // The model's place is that of the frame's corner, as the window system's own places are;
  // a window without a frame is its client area.
  const QSize client(std::max(0, form_.ClientWidth()), std::max(0, form_.ClientHeight()));
  window_->setFixedSize(client);
  noteFrame();
  const QPoint target(form_.Left(), form_.Top());
  const bool framed = form_.BorderStyle() != ui::TFormBorderStyle::bsNone;
  // A frame on its way is not there to be placed yet: the place follows once it is.
  if (place() == target || (framed && frameWatch_.isActive())) return;
  pendingMoves_.push_back(target);
  if (pendingMoves_.size() > kMaxPendingMoves) pendingMoves_.pop_front();
  if (framed) {
    window_->move(target);
  } else {
    window_->setGeometry(QRect(target, client));
  }
}

void QtFormPeer::changeFrame() {
  noteFrame();
  const bool framed = form_.BorderStyle() != ui::TFormBorderStyle::bsNone;
  if (framed && window_->isVisible() && !framedMargins_.isNull()) {
    // A window manager keeps the client area where it is while it draws a frame around it:
    // the client area goes first to where it will sit inside the frame to come.
    const QPoint client =
        QPoint(form_.Left(), form_.Top()) + QPoint(framedMargins_.left(), framedMargins_.top());
    window_->setGeometry(QRect(client, window_->size()));
  }
  applyFlags();
  watchFrame();
  applyGeometry();
}

void QtFormPeer::noteFrame() {
  const QWindow* native = window_->windowHandle();
  if (!native || !window_->isVisible() || !(window_->windowFlags() & Qt::WindowTitleHint)) return;
  const QMargins frame = native->frameMargins();
  if (!frame.isNull()) framedMargins_ = frame;
}

QPoint QtFormPeer::place() const {
  // The frame as the window system reports it now: the widget's own idea of its frame can lag
  // behind a frame that came or went.
  const QPoint client = window_->geometry().topLeft();
  const QWindow* native = window_->windowHandle();
  if (form_.BorderStyle() == ui::TFormBorderStyle::bsNone || !native) return client;
  const QMargins frame = native->frameMargins();
  return client - QPoint(frame.left(), frame.top());
}

void QtFormPeer::watchFrame() {
  // A window manager adds or removes the frame some time after the new flags reach it, and
  // keeps the client area in place while it does: a place asked for in between would be off
  // by the old frame. So the place is asked for again once the frame has changed.
  const QWindow* native = window_->windowHandle();
  if (!native || !window_->isVisible()) return;
  frameBefore_ = native->frameMargins();
  frameChecksLeft_ = kFrameChecks;
  // The window manager's moves while the frame changes are no user's.
  userMoveRest_.stop();
  frameWatch_.start(kFrameCheckMs);
}

void QtFormPeer::frameWatchTick() {
  const QWindow* native = window_->windowHandle();
  if (!native || (native->frameMargins() == frameBefore_ && --frameChecksLeft_ > 0)) return;
  frameWatch_.stop();
  noteFrame();
  applyGeometry();
}

void QtFormPeer::applyVisible() {
  showWindow();
  if (form_.Visible() && !shownBefore_) {
    shownBefore_ = true;
    // A window opens with the focus on its first tab stop.
    if (ui::TControl* first = form_.FindNextControl(nullptr, true, true)) {
      if (QWidget* widget = WidgetOf(*first)) widget->setFocus(Qt::TabFocusReason);
    }
  }
}

void QtFormPeer::showWindow() {
  if (!form_.Visible()) {
    window_->hide();
  } else if (form_.WindowState() == ui::TWindowState::wsMinimized) {
    if (!window_->isMinimized() || !window_->isVisible()) window_->showMinimized();
  } else if (window_->isMinimized()) {
    window_->showNormal();
  } else {
    window_->show();
  }
}

void QtFormPeer::showBeforeControls() {
  if (!form_.Visible() || window_->isVisible()) return;
  showWindow();
  // The window reaches the screen now, while Qt makes the controls' widgets and loads their
  // fonts, rather than when the event loop next waits; its first paint follows once they are
  // made.
  FlushDisplay();
}

void QtFormPeer::applyTabOrder() {
  std::vector<ui::TControl*> path;
  form_.GetTabOrderList(path);
  QWidget* previous = nullptr;
  for (const ui::TControl* control : path) {
    QWidget* widget = WidgetOf(*control);
    if (!widget || widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

void QtFormPeer::applyFlags() {
  Qt::WindowFlags flags = Qt::Window;
  if (form_.BorderStyle() == ui::TFormBorderStyle::bsNone) {
    flags |= Qt::FramelessWindowHint;
  } else {
    // A fixed frame with the close button only.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint;
  }
  flags |= window_->windowFlags() & Qt::WindowStaysOnTopHint;
  SetTopLevelFlags(*window_, flags);
  title_.forgetMask();
}

void QtFormPeer::applyTitle() {
  title_.set(*window_, ToQt(form_.WindowTitle()));
}

void QtFormPeer::windowMoved() {
  // While the frame changes, the window manager moves the window itself; the place is asked
  // for again once it is done.
  if (frameWatch_.isActive()) return;
  noteFrame();
  const QPoint at = place();
  if (auto it = std::find(pendingMoves_.begin(), pendingMoves_.end(), at);
      it != pendingMoves_.end()) {
    pendingMoves_.erase(pendingMoves_.begin(), it + 1);
    return;
  }
  if (at == QPoint(form_.Left(), form_.Top())) return;
  // The model follows the drag as it is: a place changed under the user's hand would fight
  // the window manager. The program's own placement comes when the drag has ended.
  form_.Application().HandleEvent([&] { form_.WindowMoved(at.x(), at.y()); });
  userMoveRest_.start();
}

void QtFormPeer::windowStateChanged() {
  const auto state =
      window_->isMinimized() ? ui::TWindowState::wsMinimized : ui::TWindowState::wsNormal;
  if (state == form_.WindowState()) return;
  form_.Application().HandleEvent([&] { form_.SetWindowState(state); });
}

}  // namespace qtbackend
