// SPDX-License-Identifier: MIT
#include "backends/qt/message_box.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>
#include <future>
#include <limits>
#include <memory>
#include <thread>

#include "backends/qt/file_dialog.h"

namespace qtbackend {

namespace {

QMessageBox::Icon IconOf(unsigned flags) {
  switch (flags & platform::kMbIconMask) {
    case platform::kMbIconError:
      return QMessageBox::Critical;
    case platform::kMbIconQuestion:
      return QMessageBox::Question;
    case platform::kMbIconWarning:
      return QMessageBox::Warning;
    case platform::kMbIconInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

struct Answer {
  QMessageBox::StandardButton button;
  int id;
};

// The buttons of each layout, and the answer when the box is closed without one: Escape
// means Cancel where there is one, OK on a lone OK button, and nothing on Yes/No.
void AddButtons(QMessageBox& box, unsigned flags) {
  switch (flags & platform::kMbButtonMask) {
    case platform::kMbOkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case platform::kMbYesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case platform::kMbYesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      break;
    default:
      box.setStandardButtons(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      break;
  }
}

int ResultOf(const QMessageBox& box) {
  constexpr Answer kAnswers[] = {{QMessageBox::Ok, platform::kIdOk},
                                 {QMessageBox::Cancel, platform::kIdCancel},
                                 {QMessageBox::Yes, platform::kIdYes},
                                 {QMessageBox::No, platform::kIdNo}};
  const auto clicked = box.standardButton(box.clickedButton());
  for (const Answer& a : kAnswers) {
    if (a.button == clicked) return a.id;
  }
  return box.standardButtons() & QMessageBox::Cancel ? platform::kIdCancel : platform::kIdOk;
}

// A message box with the frame of the system's: the close button alone, above every other
// window when it is system-modal, and as wide as its title needs, since a window manager cuts a
// title that does not fit between the frame's icon and buttons.
class FramedMessageBox final : public QMessageBox {
 public:
  FramedMessageBox(QWidget* parent, unsigned flags) : QMessageBox(parent) {
    frame_ = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint;
    if (flags & platform::kMbSystemModal) frame_ |= Qt::WindowStaysOnTopHint;
    setWindowFlags(frame_);
  }

 protected:
  bool event(QEvent* event) override {
    const bool handled = QMessageBox::event(event);
    // The box fits its size to its text whenever its layout changes.
    if (event->type() == QEvent::LayoutRequest) fitTitle();
    return handled;
  }

  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    // QMessageBox puts back a frame of its own as it shows; its window is not mapped yet, so
    // the window manager sees this one from the start.
    if (windowFlags() != frame_) {
      overrideWindowFlags(frame_);
      if (QWindow* native = windowHandle()) native->setFlags(frame_);
    }
    fitTitle();
  }

 private:
  // The title in the title font (a window manager's titles are bold), and room for the
  // window's icon and up to three buttons beside it.
  int widthForTitle() const {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(windowTitle()) +
           kTitleBarControls * (metrics.height() + kControlPadding);
  }

  void fitTitle() {
    const int width = widthForTitle();
    if (!isVisible() || this->width() >= width) return;
    setFixedWidth(width);
    // The resize has laid the box out already; another layout request would shrink it again.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
  }

  static constexpr int kTitleBarControls = 4;
  static constexpr int kControlPadding = 8;
  Qt::WindowFlags frame_;
};

// A text the box would show taller than this share of the screen scrolls instead.
constexpr double kMostOfTheScreen = 0.6;
// The width the message box wraps its text to on a wide screen.
constexpr int kWrapWidth = 500;
// A text shorter than this, in characters and in lines, is never that tall.
constexpr qsizetype kShortText = 1000;
constexpr qsizetype kFewLines = 16;

// The box's text, in the label's place, as a field that scrolls: a long message (a settings
// file may give tens of thousands of characters) would make a box taller than the screen,
// with its buttons out of reach. Nothing changes for a text that fits.
void ScrollLongText(QMessageBox& box, const QString& text) {
  if (text.size() < kShortText && text.count(u'\n') < kFewLines) return;
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  const int at = grid && label ? grid->indexOf(label) : -1;
  if (at < 0) return;
  const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  const QRect available = screen->availableGeometry();
  const int wrapWidth = std::min(available.width() / 2, kWrapWidth);
  const int most = static_cast<int>(available.height() * kMostOfTheScreen);
  const QFontMetrics metrics(label->font());
  const QRect needed =
      metrics.boundingRect(QRect(0, 0, wrapWidth, std::numeric_limits<int>::max() / 2),
                           Qt::TextWordWrap | Qt::TextWrapAnywhere, text);
  if (needed.height() <= most) return;

  auto* field = new QPlainTextEdit(&box);
  field->setObjectName(QStringLiteral("message_text"));
  field->setPlainText(text);
  field->setReadOnly(true);
  field->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  field->setFrameShape(QFrame::NoFrame);
  field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The text on the box's own background, as the label showed it.
  field->viewport()->setAutoFillBackground(false);
  field->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
  field->setFixedSize(wrapWidth + field->verticalScrollBar()->sizeHint().width(), most);
  field->setFocusPolicy(Qt::NoFocus);
  int row = 0, column = 0, rows = 0, columns = 0;
  grid->getItemPosition(at, &row, &column, &rows, &columns);
  label->clear();
  label->hide();
  grid->addWidget(field, row, column, rows, columns);
  field->setAccessibleName(box.windowTitle());
}

std::unique_ptr<QMessageBox> MakeBox(QWidget* parent, const std::string& text,
                                     const std::string& caption, unsigned flags) {
  auto box = std::make_unique<FramedMessageBox>(parent, flags);
  box->setIcon(IconOf(flags));
  box->setWindowTitle(QString::fromStdString(caption));
  const QString shown = QString::fromStdString(text);
  box->setText(shown);
  box->setTextFormat(Qt::PlainText);
  AddButtons(*box, flags);
  ScrollLongText(*box, shown);
  return box;
}

}  // namespace

int MessageBoxDialogs::messageBox(platform::WindowHandle owner, const std::string& text,
                                  const std::string& caption, unsigned flags,
                                  std::stop_token dismiss) {
  // The box is known to the other threads by a number only: every Qt object, and every pointer
  // that follows one, stays on the user-interface thread.
  const std::uint64_t id = nextBox_.fetch_add(1);
  auto dismissBox = [this, id] {
    const auto it = open_.find(id);
    if (it == open_.end() || !it->second) return;
    QMessageBox* box = it->second;
    if (QAbstractButton* escape = box->escapeButton()) {
      escape->click();
    } else {
      box->reject();
    }
  };
  if (std::this_thread::get_id() == uiThread_) {
    auto box = MakeBox(windows_.find(owner), text, caption, flags);
    open_[id] = box.get();
    std::stop_callback onDismiss(dismiss,
                                 [calls = calls_, dismissBox] { calls->post(dismissBox); });
    box->exec();
    open_.erase(id);
    return ResultOf(*box);
  }
  auto answer = std::make_shared<std::promise<int>>();
  std::future<int> result = answer->get_future();
  calls_->post([this, id, text, caption, flags, answer] {
    QMessageBox* box = MakeBox(nullptr, text, caption, flags).release();
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    QObject::connect(box, &QMessageBox::finished, box, [this, id, box, answer](int) {
      open_.erase(id);
      answer->set_value(ResultOf(*box));
    });
    open_[id] = box;
    box->show();
  });
  // Registered after the box's making is posted, so that a dismissal (even one asked for
  // already) reaches the box once it exists.
  std::stop_callback onDismiss(dismiss, [calls = calls_, dismissBox] { calls->post(dismissBox); });
  try {
    return result.get();
  } catch (const std::future_error&) {
    // The application went away with the box still open.
    return platform::kIdCancel;
  }
}

std::optional<std::string> MessageBoxDialogs::openFile(platform::WindowHandle owner,
                                                       const std::string& title,
                                                       const std::string& filter,
                                                       const std::string& initialFile) {
  return OpenFileDialog(windows_.find(owner), title, filter, initialFile);
}

}  // namespace qtbackend
