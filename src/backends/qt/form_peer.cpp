#include "backends/qt/form_peer.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "backends/qt/widget_style.h"
#include "ui/application.h"

namespace qtbackend {

namespace {
// Move notices that never come back (a window manager that places the window itself) must
// not pile up.
constexpr std::size_t kMaxPendingMoves = 8;
}  // namespace

// The top-level window. Its events go to the model through the event boundary.
class FormWindow final : public QWidget {
 public:
  FormWindow(ui::TForm& form, QtFormPeer& peer)
      : QWidget(nullptr, Qt::Window), form_(form), peer_(peer) {
    setObjectName(QString::fromStdString(form.Name()));
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    // The model decides: the main form ends the application, another form hides.
    event->ignore();
    app().HandleEvent([this] { form_.Close(); });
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
};

QtFormPeer::QtFormPeer(ui::TForm& form, QtWindowManager& windows)
    : form_(form), windows_(windows), window_(new FormWindow(form, *this)) {
  handle_ = windows_.add(window_);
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
      applyFlags();
      applyGeometry();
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
    default:
      break;
  }
}

void QtFormPeer::applyGeometry() {
  // The model's size is the outer size of its own frame; the window manager draws a frame of
  // its choice around the client area, and the model's place is that of the client area, so
  // a frame that comes or goes with the border style never moves the contents.
  const QSize size(std::max(0, form_.ClientWidth()), std::max(0, form_.ClientHeight()));
  window_->setFixedSize(size);
  const QPoint target = onScreen(QPoint(form_.Left(), form_.Top()));
  if (window_->geometry().topLeft() == target) return;
  pendingMoves_.push_back(target);
  if (pendingMoves_.size() > kMaxPendingMoves) pendingMoves_.pop_front();
  window_->setGeometry(QRect(target, size));
}

QPoint QtFormPeer::onScreen(QPoint client) const {
  // The frame stays on the screen: a framed window asked into the corner shows its title bar.
  // The frame is known once the window manager has drawn it; a borderless window has none,
  // whatever the window manager last said.
  const QWindow* native = window_->windowHandle();
  if (form_.BorderStyle() == ui::TFormBorderStyle::bsNone || !native) return client;
  const QMargins frame = native->frameMargins();
  const QScreen* screen = QGuiApplication::screenAt(client);
  const QRect area = (screen ? screen : window_->screen())->availableGeometry();
  return {std::max(client.x(), area.left() + frame.left()),
          std::max(client.y(), area.top() + frame.top())};
}

void QtFormPeer::applyVisible() {
  if (!form_.Visible()) {
    window_->hide();
    return;
  }
  if (form_.WindowState() == ui::TWindowState::wsMinimized) {
    if (!window_->isMinimized() || !window_->isVisible()) window_->showMinimized();
  } else if (window_->isMinimized()) {
    window_->showNormal();
  } else {
    window_->show();
  }
  if (!shownBefore_) {
    shownBefore_ = true;
    // A window opens with the focus on its first tab stop.
    if (ui::TControl* first = form_.FindNextControl(nullptr, true, true)) {
      if (QWidget* widget = WidgetOf(*first)) widget->setFocus(Qt::TabFocusReason);
    }
  }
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
}

void QtFormPeer::applyTitle() {
  // A Linux desktop shows one string in the taskbar and the title bar: for the main form it
  // is the application's title, the text of the taskbar button elsewhere.
  const ui::TApplication& app = form_.Application();
  const bool isMain = app.MainForm() == &form_;
  const std::string& title = isMain && !app.Title().empty() ? app.Title() : form_.Caption();
  window_->setWindowTitle(ToQt(title));
}

void QtFormPeer::windowMoved() {
  const QPoint at = window_->geometry().topLeft();
  if (auto it = std::find(pendingMoves_.begin(), pendingMoves_.end(), at);
      it != pendingMoves_.end()) {
    pendingMoves_.erase(pendingMoves_.begin(), it + 1);
    return;
  }
  if (at == onScreen(QPoint(form_.Left(), form_.Top()))) return;
  form_.Application().HandleEvent(
      [&] { form_.SetBounds(at.x(), at.y(), form_.Width(), form_.Height()); });
}

void QtFormPeer::windowStateChanged() {
  const auto state =
      window_->isMinimized() ? ui::TWindowState::wsMinimized : ui::TWindowState::wsNormal;
  if (state == form_.WindowState()) return;
  form_.Application().HandleEvent([&] { form_.SetWindowState(state); });
}

}  // namespace qtbackend
