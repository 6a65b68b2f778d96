// SPDX-License-Identifier: MIT
// The peers of the control kinds.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QVariant>
#include <algorithm>
#include <climits>
#include <functional>
#include <limits>
#include <string_view>

#include "backends/qt/control_peer.h"
#include "backends/qt/drop_down_box.h"
#include "backends/qt/form_peer.h"
#include "backends/qt/gauge_widget.h"
#include "backends/qt/menu_peer.h"
#include "backends/qt/peer_factory.h"
#include "backends/qt/pictures.h"
#include "backends/qt/widget_style.h"
#include "ui/comctrls.h"
#include "ui/edit_rules.h"
#include "ui/form.h"
#include "ui/stdctrls.h"

namespace qtbackend {

namespace {

using ui::Prop;

std::string FromQt(const QString& text) {
  return text.toStdString();
}

QStringList ToQtList(const std::vector<std::string>& items) {
  QStringList list;
  for (const auto& item : items) list << ToQt(item);
  return list;
}

// The QLabel of a label or an image, reporting the mouse to its control: its coming and going,
// and a click of the left button that is released over it.
class ModelLabel final : public QLabel {
 public:
  ModelLabel(ui::TControl& label, QWidget* parent) : QLabel(parent), label_(label) {
    setTextFormat(Qt::PlainText);
  }

 protected:
  void enterEvent(QEnterEvent* event) override {
    QLabel::enterEvent(event);
    app().HandleEvent([this] { label_.MouseEnter(); });
  }
  void leaveEvent(QEvent* event) override {
    QLabel::leaveEvent(event);
    app().HandleEvent([this] { label_.MouseLeave(); });
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
      app().HandleEvent([this] { label_.Click(); });
    }
  }

 private:
  ui::TApplication& app() const { return label_.Owner().Application(); }
  ui::TControl& label_;
};

class LabelPeer final : public ControlPeer {
 public:
  LabelPeer(ui::TLabel& label, QWidget* parent)
      : ControlPeer(label, new ModelLabel(label, parent)), label_(label) {}

 protected:
  bool fillsBackground() const override { return !label_.Transparent(); }
  void apply(Prop what) override {
    ControlPeer::apply(what);
    auto* w = static_cast<QLabel*>(widget());
    if (what == Prop::Caption) w->setText(WithoutAccelerators(label_.Caption()));
    if (what == Prop::WordWrap) w->setWordWrap(label_.WordWrap());
    if (what == Prop::Alignment) {
      Qt::Alignment horizontal = Qt::AlignLeft;
      if (label_.Alignment() == ui::TAlignment::taCenter) horizontal = Qt::AlignHCenter;
      if (label_.Alignment() == ui::TAlignment::taRightJustify) horizontal = Qt::AlignRight;
      w->setAlignment(horizontal | Qt::AlignTop);
    }
  }

 private:
  ui::TLabel& label_;
};

// The UTF-16 units of a QString, for the model's rules on positions and edits.
std::u16string_view Utf16(const QString& text) {
  return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

// The character a key press types, as the model takes it: backspace, or a printable
// character; 0 for keys that type none (Delete, arrows, Ctrl shortcuts), which the widget
// handles itself. Like the widget, Alt does not stop a character.
char32_t TypedCharacter(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  const bool control = held & (Qt::ControlModifier | Qt::MetaModifier);
  if (event.key() == Qt::Key_Backspace) return control || (held & Qt::AltModifier) ? 0 : 8;
  const QList<uint> typed = event.text().toUcs4();
  if (typed.isEmpty() || control) return 0;
  const char32_t c = typed.first();
  return c >= U' ' && c != 127 ? c : 0;
}

// The line edit of a TEdit. Typed characters and pasted text go to the model with the
// widget's selection, and the model's text and caret come back through its peer.
class ModelLineEdit final : public QLineEdit {
 public:
  ModelLineEdit(ui::TEdit& edit, QWidget* parent) : QLineEdit(parent), edit_(edit) {}

  // The user's typing or pasting, in the model at the widget's selection.
  void toModel(const std::function<void()>& typing) {
    edit_.Owner().Application().HandleEvent([&] {
      selectionToModel();
      typing();
    });
  }

  void selectionToModel() {
    const QString t = text();
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    const int to = hasSelectedText() ? selectionEnd() : from;
    copyingSelection_ = true;
    ui::SelectFromUtf16(edit_, Utf16(t), {from, to});
    copyingSelection_ = false;
  }
  // The model hears of the widget's own selection; it need not be shown back.
  bool copyingSelection() const { return copyingSelection_; }

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QLineEdit::mouseDoubleClickEvent(event);
    edit_.Owner().Application().HandleEvent([this] { edit_.DblClick(); });
  }
  // Flat, with a thin line instead of a sunken frame, drawn here rather than by a style sheet:
  // a style sheet puts every edit under the style-sheet engine, which costs the start time and
  // memory of a whole second style.
  void paintEvent(QPaintEvent* event) override {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (edit_.ReadOnly()) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    if (event->matches(QKeySequence::Paste)) {
      const QString pasted = QGuiApplication::clipboard()->text();
      toModel([&] { edit_.PasteText(FromQt(pasted)); });
      event->accept();
      return;
    }
    const char32_t typed = TypedCharacter(*event);
    if (typed == 0) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    toModel([&] { edit_.TypeKey(typed); });
    event->accept();
  }

  void mousePressEvent(QMouseEvent* event) override {
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
      edit_.Owner().Application().HandleEvent([this] { edit_.Click(); });
    }
  }

 private:
  ui::TEdit& edit_;
  bool copyingSelection_ = false;
};

class EditPeer final : public ControlPeer {
 public:
  EditPeer(ui::TEdit& edit, QWidget* parent)
      : ControlPeer(edit, new ModelLineEdit(edit, parent)), edit_(edit) {
    auto* w = lineEdit();
    w->setFrame(false);
    // The text keeps clear of the line around it.
    w->setTextMargins(1, 1, 1, 1);
    // The model decides how long a text may be: Qt's own limit of 32,767 would cut a longer
    // one that the settings file gave, and the next edit would lose the rest.
    w->setMaxLength(std::numeric_limits<int>::max());
    QObject::connect(w, &QLineEdit::textEdited, w, [this](const QString& t) { userEdited(t); });
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    auto* w = lineEdit();
    if (what == Prop::Caption || what == Prop::Text) {
      const QString text = ToQt(edit_.Text());
      if (w->text() != text) w->setText(text);
    } else if (what == Prop::Selection) {
      showSelection();
    } else if (what == Prop::ReadOnly) {
      w->setReadOnly(edit_.ReadOnly());
    }
  }

 private:
  ModelLineEdit* lineEdit() const { return static_cast<ModelLineEdit*>(widget()); }

  void showSelection() {
    auto* w = lineEdit();
    if (w->copyingSelection()) return;
    const auto [from, to] = ui::SelectionInUtf16(edit_, Utf16(w->text()));
    const int shownFrom = w->hasSelectedText() ? w->selectionStart() : w->cursorPosition();
    const int shownTo = w->hasSelectedText() ? w->selectionEnd() : shownFrom;
    // A selection shown already keeps its direction.
    if (from == shownFrom && to == shownTo) return;
    if (from == to) {
      w->setCursorPosition(from);
    } else {
      w->setSelection(from, to - from);
    }
  }

  // The widget edited its text itself: Delete, cut, undo, or a paste that came another way
  // than the keyboard (the context menu, the middle button, a drop, an input method). What it
  // removed is removed in the model as well; what it put in is typed there, over what it
  // replaced, so the key filter and the length limit see every character the user adds.
  void userEdited(const QString& now) {
    auto* w = lineEdit();
    const QString before = ToQt(edit_.Text());
    const ui::TextChange change = ui::FindTextChange(Utf16(before), Utf16(now));
    const QString inserted =
        now.mid(static_cast<qsizetype>(change.at), static_cast<qsizetype>(change.inserted));
    if (inserted.isEmpty()) {
      userInput(
          [&] {
            edit_.SetText(FromQt(now));
            w->selectionToModel();
          },
          Prop::Text);
      return;
    }
    changed(Prop::Text);
    const auto at = static_cast<int>(change.at);
    if (change.removed == 0) {
      w->setCursorPosition(at);
    } else {
      w->setSelection(at, static_cast<int>(change.removed));
    }
    w->toModel([&] { edit_.PasteText(FromQt(inserted)); });
  }

  ui::TEdit& edit_;
};

class ButtonPeer final : public ControlPeer {
 public:
  ButtonPeer(ui::TButton& button, QWidget* parent)
      : ControlPeer(button, new QPushButton(parent)), button_(button) {
    auto* w = static_cast<QPushButton*>(widget());
    // Enter goes to the form, which picks the default button that is showing.
    w->setAutoDefault(false);
    QObject::connect(w, &QPushButton::clicked, w,
                     [this] { userInput([this] { button_.Click(); }, Prop::Enabled); });
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    auto* w = static_cast<QPushButton*>(widget());
    if (what == Prop::Caption) w->setText(ToQt(button_.Caption()));
    // The default look; a focused default button also takes Enter itself, as on Windows.
    if (what == Prop::Default) w->setDefault(button_.Default());
  }

 private:
  ui::TButton& button_;
};

// A check or radio button whose state only the model changes: the user's click asks the
// model, and the model's answer comes back as a change of state.
template <class Button>
class ModelCheckButton final : public Button {
 public:
  ModelCheckButton(std::function<void()> onClick, QWidget* parent)
      : Button(parent), onClick_(std::move(onClick)) {}

 protected:
  void nextCheckState() override { onClick_(); }
  // The whole control answers the mouse, not only the box and the text.
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

 private:
  std::function<void()> onClick_;
};

template <class Model, class Button>
class CheckPeer final : public ControlPeer {
 public:
  CheckPeer(Model& model, QWidget* parent)
      : ControlPeer(model,
                    new ModelCheckButton<Button>(
                        [this] { userInput([this] { model_.Click(); }, Prop::Checked); }, parent)),
        model_(model) {
    if constexpr (std::is_same_v<Button, QRadioButton>) {
      // The model unchecks the siblings itself.
      static_cast<QRadioButton*>(widget())->setAutoExclusive(false);
    }
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    auto* w = static_cast<Button*>(widget());
    if (what == Prop::Caption) w->setText(ToQt(model_.Caption()));
    if (what == Prop::Checked) w->setChecked(model_.Checked());
  }

 private:
  Model& model_;
};

class ComboBoxPeer final : public ControlPeer {
 public:
  ComboBoxPeer(ui::TComboBox& combo, QWidget* parent)
      : ControlPeer(combo, new DropDownBox(parent)), combo_(combo) {
    auto* w = box();
    QObject::connect(w, &QComboBox::activated, w, [this](int index) {
      userInput([&] { combo_.UserSelect(index); }, Prop::ItemIndex);
    });
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    auto* w = box();
    switch (what) {
      case Prop::Style:
        applyStyle();
        break;
      case Prop::Items:
        w->clear();
        w->addItems(ToQtList(combo_.Items()));
        showSelection();
        break;
      case Prop::ItemIndex:
      case Prop::Caption:
      case Prop::Text:
        showSelection();
        break;
      default:
        break;
    }
  }

 private:
  DropDownBox* box() const { return static_cast<DropDownBox*>(widget()); }

  // A drop-down combo box has an edit field whose typing reaches the model; the field is made
  // anew when the style changes.
  void applyStyle() {
    auto* w = box();
    const bool editable = combo_.Style() == ui::TComboBoxStyle::csDropDown;
    if ((w->field() != nullptr) == editable) return;
    w->setEditField(editable);
    if (QLineEdit* field = w->field()) {
      QObject::connect(field, &QLineEdit::textEdited, w, [this](const QString& t) {
        userInput([&] { combo_.UserEditText(FromQt(t)); }, Prop::ItemIndex);
      });
    }
    showSelection();
  }

  // The edit field shows the model's text even with no item selected ("TIMER").
  void showSelection() {
    auto* w = box();
    const QSignalBlocker block(w->field());
    if (w->currentIndex() != combo_.ItemIndex()) w->setCurrentIndex(combo_.ItemIndex());
    const QString text = ToQt(combo_.Text());
    if (QLineEdit* field = w->field()) {
      if (field->text() != text) field->setText(text);
    } else {
      w->setPlaceholderText(text);
    }
  }

  ui::TComboBox& combo_;
};

// A group box whose frame is drawn here under Fusion. Fusion draws the frame from a PNG picture
// of its resources, opened by a reader free to choose the format: the first group box painted
// loaded every image-format plugin (GIF, ICO, JPEG with libjpeg) and the PNG library, with
// their memory, at every start. A frame of the same look is drawn here; the style draws the
// title.
class FramedGroupBox final : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
      QGroupBox::paintEvent(event);
      return;
    }
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QPainter painter(this);
    // Fusion leaves 3 pixels above the frame, and the title's height besides when there is one.
    int top = 3;
    if (isCheckable() || !title().isEmpty()) {
      top += std::max(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this),
                      option.fontMetrics.height());
    }
    const QRect frame =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
    DrawGroupFrame(painter, frame.adjusted(0, top, 0, 0), palette().color(backgroundRole()));
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
  }

 private:
  // A one-pixel line of a faint grey whose corner pixels are left out, a fainter line inside
  // it, and a barely darkened face; the line runs one pixel in from the top and left edges and
  // on the right and bottom ones. The colours are blended with the face here and drawn opaque:
  // Qt's raster engine hands a translucent fill of more than 96 lines to a pool of threads it
  // starts for it, each with its stack and allocation arena, for a frame of a few hundred
  // pixels.
  static void DrawGroupFrame(QPainter& painter, const QRect& rect, const QColor& face) {
    const QColor line = Over(face, QColor(0x75, 0x75, 0x75), 0x32);
    const QColor shade = Over(face, Qt::black, 7);
    const QColor inside = Over(face, Qt::black, 3);
    const int l = rect.left() + 1, t = rect.top() + 1, r = rect.right(), b = rect.bottom();
    if (r - l < 4 || b - t < 4) return;
    painter.fillRect(QRect(QPoint(l + 1, t), QPoint(r - 1, t)), line);
    painter.fillRect(QRect(QPoint(l + 1, b), QPoint(r - 1, b)), line);
    painter.fillRect(QRect(QPoint(l, t + 1), QPoint(l, b - 1)), line);
    painter.fillRect(QRect(QPoint(r, t + 1), QPoint(r, b - 1)), line);
    painter.fillRect(QRect(QPoint(l + 1, t + 1), QPoint(r - 1, t + 1)), shade);
    painter.fillRect(QRect(QPoint(l + 1, b - 1), QPoint(r - 1, b - 1)), shade);
    painter.fillRect(QRect(QPoint(l + 1, t + 2), QPoint(l + 1, b - 2)), shade);
    painter.fillRect(QRect(QPoint(r - 1, t + 2), QPoint(r - 1, b - 2)), shade);
    painter.fillRect(QRect(QPoint(l + 2, t + 2), QPoint(r - 2, b - 2)), inside);
  }

  // The colour of a pixel of the given colour and alpha drawn over an opaque one.
  static QColor Over(const QColor& under, const QColor& over, int alpha) {
    const auto mix = [alpha](int a, int b) { return (a * (255 - alpha) + b * alpha + 127) / 255; };
    return QColor(mix(under.red(), over.red()), mix(under.green(), over.green()),
                  mix(under.blue(), over.blue()));
  }
};

class GroupBoxPeer final : public ControlPeer {
 public:
  GroupBoxPeer(ui::TGroupBox& group, QWidget* parent)
      : ControlPeer(group, new FramedGroupBox(parent)), group_(group) {}

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::Caption) static_cast<QGroupBox*>(widget())->setTitle(ToQt(group_.Caption()));
  }

 private:
  ui::TGroupBox& group_;
};

// A raised frame with its caption in the middle; the controls inside are its children.
class PanelPeer final : public ControlPeer {
 public:
  PanelPeer(ui::TPanel& panel, QWidget* parent)
      : ControlPeer(panel, new QLabel(parent)), panel_(panel) {
    auto* w = static_cast<QLabel*>(widget());
    w->setTextFormat(Qt::PlainText);
    w->setFrameStyle(QFrame::Panel | QFrame::Raised);
    w->setAlignment(Qt::AlignCenter);
  }

 protected:
  bool fillsBackground() const override { return true; }
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::Caption) static_cast<QLabel*>(widget())->setText(ToQt(panel_.Caption()));
  }

 private:
  ui::TPanel& panel_;
};

// A row of tabs that tells its page control when its tabs change: the row's height follows
// them, also for tabs added while the page control is showing already.
class PageTabBar final : public QTabBar {
 public:
  PageTabBar(QWidget* parent, std::function<void()> changed)
      : QTabBar(parent), changed_(std::move(changed)) {}

 protected:
  void tabLayoutChange() override {
    QTabBar::tabLayoutChange();
    changed_();
  }

 private:
  std::function<void()> changed_;
};

// A row of tabs over a framed pane. The pages are children of the pane's widget at the places
// the model gives them, so a page's controls sit exactly where the model says on every style.
class PageControlWidget final : public QWidget {
 public:
  explicit PageControlWidget(QWidget* parent)
      : QWidget(parent), bar_(new PageTabBar(this, [this] { placeBar(); })) {
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(true);
    setFocusPolicy(Qt::TabFocus);
    // The tabs take the focus for the page control, as the native control's do.
    setFocusProxy(bar_);
  }
  QTabBar* tabBar() const { return bar_; }

 protected:
  void resizeEvent(QResizeEvent*) override { placeBar(); }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.shape = QTabBar::RoundedNorth;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    frame.tabBarSize = bar_->size();
    frame.tabBarRect = bar_->geometry();
    frame.rect = QRect(0, paneTop(), width(), height() - paneTop());
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
  }

 private:
  // The tabs stand on the pane's upper edge; the pages begin below the row of tabs.
  int paneTop() const { return bar_->geometry().bottom() + 1 - overlap(); }
  int overlap() const { return style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this); }
  void placeBar() {
    const int height = std::min(bar_->sizeHint().height(), ui::TPageControl::kTabRowHeight);
    bar_->setGeometry(2, 0, std::max(0, width() - 4), height);
    bar_->raise();
  }

  QTabBar* bar_;
};

class PageControlPeer final : public ControlPeer {
 public:
  PageControlPeer(ui::TPageControl& pages, QWidget* parent)
      : ControlPeer(pages, new PageControlWidget(parent)), pages_(pages) {
    QTabBar* bar = static_cast<PageControlWidget*>(widget())->tabBar();
    QObject::connect(bar, &QTabBar::currentChanged, bar, [this](int index) {
      userInput([&] { pages_.SetActivePageIndex(index); }, Prop::ActivePage);
    });
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    QTabBar* bar = static_cast<PageControlWidget*>(widget())->tabBar();
    if (what == Prop::ActivePage) {
      const QSignalBlocker block(bar);
      bar->setCurrentIndex(pages_.ActivePageIndex());
    }
    // Hover effects are what hot tracking shows.
    if (what == Prop::HotTrack) bar->setAttribute(Qt::WA_Hover, pages_.HotTrack());
  }

 private:
  ui::TPageControl& pages_;
};

// A page of a page control: a plain container shown while it is the active page, with a tab
// of its own on the page control's row.
class TabSheetPeer final : public ControlPeer {
 public:
  TabSheetPeer(ui::TTabSheet& sheet, QWidget* parent)
      : ControlPeer(sheet, new QWidget(parent)), sheet_(sheet) {
    if (auto* pages = dynamic_cast<PageControlWidget*>(parent)) {
      bar_ = pages->tabBar();
      const QSignalBlocker block(bar_);
      // The tab knows its page, so it is found again whatever the order pages go in.
      bar_->setTabData(bar_->addTab(QString()),
                       QVariant::fromValue(reinterpret_cast<quintptr>(this)));
      if (auto* control = dynamic_cast<ui::TPageControl*>(sheet.Parent())) {
        bar_->setCurrentIndex(control->ActivePageIndex());
      }
    }
  }
  ~TabSheetPeer() override {
    if (!bar_) return;
    const QSignalBlocker block(bar_);
    bar_->removeTab(tabIndex());
  }
  TabSheetPeer(const TabSheetPeer&) = delete;
  TabSheetPeer& operator=(const TabSheetPeer&) = delete;

 protected:
  void apply(Prop what) override {
    if (what == Prop::Visible) {
      widget()->setVisible(sheet_.Visible() && sheet_.IsActivePage());
      return;
    }
    ControlPeer::apply(what);
    if (what == Prop::Caption && bar_) {
      // Tab captions take accelerator marks like buttons do.
      bar_->setTabText(tabIndex(), ToQt(sheet_.Caption()));
    }
  }

 private:
  // Found through the tab's own record: while the form is taken down the page control may
  // already be gone.
  int tabIndex() const {
    for (int i = 0; i < bar_->count(); ++i) {
      if (bar_->tabData(i).value<quintptr>() == reinterpret_cast<quintptr>(this)) return i;
    }
    return -1;
  }

  ui::TTabSheet& sheet_;
  QPointer<QTabBar> bar_;
};

// The application's style with the slider's thumb as long across the track as the model says.
class ThumbLengthStyle final : public QProxyStyle {
 public:
  ThumbLengthStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
  void setThumbLength(int length) { thumbLength_ = length; }
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    // Styles differ in which of the two sizes they give the thumb across the track.
    if (metric == PM_SliderThickness || metric == PM_SliderControlThickness) return thumbLength_;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

 private:
  int thumbLength_ = 0;
};

class TrackBarPeer final : public ControlPeer {
 public:
  TrackBarPeer(ui::TTrackBar& track, QWidget* parent)
      : ControlPeer(track, new QSlider(Qt::Horizontal, parent)), track_(track) {
    auto* w = slider();
    style_ = new ThumbLengthStyle;
    style_->setParent(w);
    w->setStyle(style_);
    w->setTickPosition(QSlider::TicksBelow);
    w->setTickInterval(1);
    w->setPageStep(1);
    QObject::connect(w, &QSlider::valueChanged, w, [this](int value) {
      userInput([&] { track_.SetPosition(value); }, Prop::Position);
    });
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::Range) slider()->setRange(track_.Min(), track_.Max());
    if (what == Prop::Position) slider()->setValue(track_.Position());
    if (what == Prop::ThumbLength) {
      style_->setThumbLength(track_.ThumbLength());
      slider()->update();
    }
  }

 private:
  QSlider* slider() const { return static_cast<QSlider*>(widget()); }
  ui::TTrackBar& track_;
  // Owned by the slider.
  ThumbLengthStyle* style_;
};

class SpinEditPeer final : public ControlPeer {
 public:
  SpinEditPeer(ui::TSpinEdit& spin, QWidget* parent)
      : ControlPeer(spin, new QSpinBox(parent)), spin_(spin) {
    auto* w = box();
    QObject::connect(w, &QSpinBox::valueChanged, w, [this](int value) {
      userInput([&] { spin_.SetValue(value); }, Prop::Position);
    });
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::Range) {
      // Equal limits mean no limits.
      if (spin_.MinValue() == spin_.MaxValue()) {
        box()->setRange(INT_MIN, INT_MAX);
      } else {
        box()->setRange(spin_.MinValue(), spin_.MaxValue());
      }
    }
    if (what == Prop::Position) box()->setValue(spin_.Value());
  }

 private:
  QSpinBox* box() const { return static_cast<QSpinBox*>(widget()); }
  ui::TSpinEdit& spin_;
};

class GaugePeer final : public ControlPeer {
 public:
  GaugePeer(ui::TGauge& gauge, QWidget* parent)
      : ControlPeer(gauge, new GaugeWidget(gauge, parent)) {}

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::Progress) {
      static_cast<GaugeWidget*>(widget())->progressChanged();
    } else if (what == Prop::Range || what == Prop::Colors || what == Prop::ShowText) {
      widget()->update();
    }
  }
};

class ListBoxPeer final : public ControlPeer {
 public:
  ListBoxPeer(ui::TListBox& list, QWidget* parent)
      : ControlPeer(list, new QListWidget(parent)), list_(list) {
    auto* w = listWidget();
    QObject::connect(w, &QListWidget::currentRowChanged, w, [this](int row) {
      userInput([&] { list_.SetItemIndex(row); }, Prop::ItemIndex);
    });
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    auto* w = listWidget();
    if (what == Prop::Items) {
      w->clear();
      w->addItems(ToQtList(list_.Items()));
    }
    if (what == Prop::Items || what == Prop::ItemIndex) w->setCurrentRow(list_.ItemIndex());
  }

 private:
  QListWidget* listWidget() const { return static_cast<QListWidget*>(widget()); }
  ui::TListBox& list_;
};

class MemoPeer final : public ControlPeer {
 public:
  MemoPeer(ui::TMemo& memo, QWidget* parent)
      : ControlPeer(memo, new QPlainTextEdit(parent)), memo_(memo) {
    auto* w = editor();
    // Flat, with a thin line instead of a sunken frame, as the edits are.
    w->setFrameShape(QFrame::NoFrame);
    w->setStyleSheet("QPlainTextEdit { border: 1px solid palette(mid); }");
    w->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QObject::connect(w, &QPlainTextEdit::textChanged, w, [this] {
      userInput([this] { memo_.SetText(FromQt(editor()->toPlainText())); }, Prop::Text);
    });
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    auto* w = editor();
    if (what == Prop::Caption || what == Prop::Text) {
      const QString text = ToQt(memo_.Text());
      if (w->toPlainText() != text) w->setPlainText(text);
    }
    if (what == Prop::ReadOnly) w->setReadOnly(memo_.ReadOnly());
    if (what == Prop::Font || what == Prop::Transparent) {
      // The text's background is the memo's own colour, whichever it is.
      QPalette palette = w->palette();
      for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, ColorOf(memo_.Color(), group));
      }
      w->setPalette(palette);
    }
    if (what == Prop::ScrollBars) {
      using S = ui::TScrollStyle;
      const S bars = memo_.ScrollBars();
      const auto policy = [](bool shown) {
        return shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
      };
      w->setVerticalScrollBarPolicy(policy(bars == S::ssVertical || bars == S::ssBoth));
      w->setHorizontalScrollBarPolicy(policy(bars == S::ssHorizontal || bars == S::ssBoth));
      // Without a horizontal bar long lines wrap, as in the native control.
      w->setLineWrapMode(bars == S::ssHorizontal || bars == S::ssBoth
                             ? QPlainTextEdit::NoWrap
                             : QPlainTextEdit::WidgetWidth);
    }
  }

 private:
  QPlainTextEdit* editor() const { return static_cast<QPlainTextEdit*>(widget()); }
  ui::TMemo& memo_;
};

class ImagePeer final : public ControlPeer {
 public:
  ImagePeer(ui::TImage& image, QWidget* parent)
      : ControlPeer(image, new ModelLabel(image, parent)), image_(image) {}

 protected:
  bool fillsBackground() const override { return !image_.Transparent(); }
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::Bounds || what == Prop::Picture) {
      const QSize size(std::max(1, image_.Width()), std::max(1, image_.Height()));
      static_cast<QLabel*>(widget())->setPixmap(BuiltInPicture(image_.Picture(), size));
    }
  }

 private:
  ui::TImage& image_;
};

class BevelPeer final : public ControlPeer {
 public:
  BevelPeer(ui::TBevel& bevel, QWidget* parent)
      : ControlPeer(bevel, new QFrame(parent)), bevel_(bevel) {}

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what != Prop::Bounds) return;
    auto* w = static_cast<QFrame*>(widget());
    // A thin bevel is a separator line; a larger one a sunken box.
    if (bevel_.Height() <= 2) {
      w->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    } else if (bevel_.Width() <= 2) {
      w->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    } else {
      w->setFrameStyle(QFrame::Box | QFrame::Sunken);
    }
  }

 private:
  ui::TBevel& bevel_;
};

template <class Model>
Model& As(ui::TControl& control) {
  return static_cast<Model&>(control);
}

std::unique_ptr<ControlPeer> MakeControlPeer(ui::TControl& c, QWidget* parent) {
  using K = ui::ControlKind;
  switch (c.Kind()) {
    case K::Label:
      return std::make_unique<LabelPeer>(As<ui::TLabel>(c), parent);
    case K::Edit:
      return std::make_unique<EditPeer>(As<ui::TEdit>(c), parent);
    case K::Button:
    case K::BitBtn:
      return std::make_unique<ButtonPeer>(As<ui::TButton>(c), parent);
    case K::CheckBox:
      return std::make_unique<CheckPeer<ui::TCheckBox, QCheckBox>>(As<ui::TCheckBox>(c), parent);
    case K::RadioButton:
      return std::make_unique<CheckPeer<ui::TRadioButton, QRadioButton>>(As<ui::TRadioButton>(c),
                                                                         parent);
    case K::ComboBox:
      return std::make_unique<ComboBoxPeer>(As<ui::TComboBox>(c), parent);
    case K::GroupBox:
      return std::make_unique<GroupBoxPeer>(As<ui::TGroupBox>(c), parent);
    case K::Panel:
      return std::make_unique<PanelPeer>(As<ui::TPanel>(c), parent);
    case K::PageControl:
      return std::make_unique<PageControlPeer>(As<ui::TPageControl>(c), parent);
    case K::TabSheet:
      return std::make_unique<TabSheetPeer>(As<ui::TTabSheet>(c), parent);
    case K::TrackBar:
      return std::make_unique<TrackBarPeer>(As<ui::TTrackBar>(c), parent);
    case K::SpinEdit:
      return std::make_unique<SpinEditPeer>(As<ui::TSpinEdit>(c), parent);
    case K::Gauge:
      return std::make_unique<GaugePeer>(As<ui::TGauge>(c), parent);
    case K::ListBox:
      return std::make_unique<ListBoxPeer>(As<ui::TListBox>(c), parent);
    case K::Memo:
      return std::make_unique<MemoPeer>(As<ui::TMemo>(c), parent);
    case K::Image:
      return std::make_unique<ImagePeer>(As<ui::TImage>(c), parent);
    case K::Bevel:
      return std::make_unique<BevelPeer>(As<ui::TBevel>(c), parent);
    case K::Form:
      return nullptr;
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<ui::Peer> QtPeerFactory::createFormPeer(ui::TForm& form) {
  auto peer = std::make_unique<QtFormPeer>(form, windows_);
  peer->syncAll();
  return peer;
}

std::unique_ptr<ui::Peer> QtPeerFactory::createControlPeer(ui::TControl& control) {
  QWidget* parent = control.Parent() ? ContainerOf(*control.Parent()) : nullptr;
  if (!parent) return nullptr;
  if (auto* form = dynamic_cast<QtFormPeer*>(control.Owner().Peer())) form->showBeforeControls();
  auto peer = MakeControlPeer(control, parent);
  if (peer) peer->syncAll();
  return peer;
}

std::unique_ptr<ui::Peer> QtPeerFactory::createMenuPeer(ui::TPopupMenu& menu) {
  return std::make_unique<QtMenuPeer>(menu, windows_);
}

}  // namespace qtbackend
