// The peers of the control kinds.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <climits>

#include "backends/qt/control_peer.h"
#include "backends/qt/form_peer.h"
#include "backends/qt/gauge_widget.h"
#include "backends/qt/peer_factory.h"
#include "backends/qt/pictures.h"
#include "backends/qt/widget_style.h"
#include "ui/comctrls.h"
#include "ui/form.h"
#include "ui/stdctrls.h"
#include "ui/utf8.h"

namespace qtbackend {

namespace {

using platform::Prop;

std::string FromQt(const QString& text) {
  return text.toStdString();
}

QStringList ToQtList(const std::vector<std::string>& items) {
  QStringList list;
  for (const auto& item : items) list << ToQt(item);
  return list;
}

class LabelPeer final : public ControlPeer {
 public:
  LabelPeer(ui::TLabel& label, QWidget* parent)
      : ControlPeer(label, new QLabel(parent)), label_(label) {}

 protected:
  bool fillsBackground() const override { return !label_.Transparent; }
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what != Prop::Caption) return;
    auto* w = static_cast<QLabel*>(widget());
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (label_.Alignment == ui::TAlignment::taCenter) horizontal = Qt::AlignHCenter;
    if (label_.Alignment == ui::TAlignment::taRightJustify) horizontal = Qt::AlignRight;
    w->setAlignment(horizontal | Qt::AlignTop);
    w->setWordWrap(label_.WordWrap);
    w->setTextFormat(Qt::PlainText);
    w->setText(WithoutAccelerators(label_.Caption()));
  }

 private:
  ui::TLabel& label_;
};

// Typing goes through the model's key filter first; the text the user leaves goes to the
// model as a change of text.
class ModelLineEdit final : public QLineEdit {
 public:
  ModelLineEdit(ui::TEdit& edit, QWidget* parent) : QLineEdit(parent), edit_(edit) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const QString text = event->text();
    const int key = event->key();
    // Keys that type no character on Windows either (Delete edits the field itself).
    const bool noCharacter = key == Qt::Key_Return || key == Qt::Key_Enter ||
                             key == Qt::Key_Escape || key == Qt::Key_Tab ||
                             key == Qt::Key_Backtab || key == Qt::Key_Delete;
    if (text.isEmpty() || noCharacter || edit_.ReadOnly()) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    const char32_t typed = text.toUcs4().value(0);
    char32_t filtered = typed;
    bool passes = false;
    edit_.Owner().Application().HandleEvent([&] { passes = edit_.KeyPress(filtered); });
    if (!passes) {
      event->accept();
      return;
    }
    if (filtered == typed) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    // The handler put another character in place of the typed one.
    QKeyEvent replaced(event->type(), key, event->modifiers(), QString::fromUcs4(&filtered, 1),
                       event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&replaced);
  }

  void mousePressEvent(QMouseEvent* event) override {
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
      edit_.Owner().Application().HandleEvent([this] { edit_.Click(); });
    }
  }

 private:
  ui::TEdit& edit_;
};

class EditPeer final : public ControlPeer {
 public:
  EditPeer(ui::TEdit& edit, QWidget* parent)
      : ControlPeer(edit, new ModelLineEdit(edit, parent)), edit_(edit) {
    auto* w = lineEdit();
    // Flat, with a thin line instead of a sunken frame.
    w->setFrame(false);
    w->setStyleSheet("QLineEdit { border: 1px solid palette(mid); background: palette(base); }");
    QObject::connect(w, &QLineEdit::textEdited, w, [this](const QString& t) { userEdited(t); });
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    auto* w = lineEdit();
    if (what == Prop::Caption || what == Prop::Text) {
      const QString text = ToQt(edit_.Text());
      if (w->text() != text) w->setText(text);
    } else if (what == Prop::ReadOnly) {
      w->setReadOnly(edit_.ReadOnly());
    }
  }

 private:
  QLineEdit* lineEdit() const { return static_cast<QLineEdit*>(widget()); }

  void userEdited(const QString& text) {
    const std::string next = FromQt(text);
    const std::size_t length = ui::Utf8Length(next);
    const std::size_t before = ui::Utf8Length(edit_.Text());
    // The limit binds only the user; text set from code may be longer and stays whole.
    if (edit_.MaxLength() > 0 && length > static_cast<std::size_t>(edit_.MaxLength()) &&
        length > before) {
      auto* w = lineEdit();
      const int cursor = w->cursorPosition() - static_cast<int>(length - before);
      changed(Prop::Text);
      w->setCursorPosition(std::max(0, cursor));
      return;
    }
    userInput([&] { edit_.SetText(next); }, Prop::Text);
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
    if (what == Prop::Caption)
      static_cast<QPushButton*>(widget())->setText(ToQt(button_.Caption()));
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
      : ControlPeer(combo, new QComboBox(parent)), combo_(combo) {
    auto* w = box();
    w->setEditable(combo.Style == ui::TComboBoxStyle::csDropDown);
    w->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(w, &QComboBox::activated, w, [this](int index) {
      userInput([&] { combo_.UserSelect(index); }, Prop::ItemIndex);
    });
    if (QLineEdit* edit = w->lineEdit()) {
      QObject::connect(edit, &QLineEdit::textEdited, w, [this](const QString& t) {
        userInput([&] { combo_.UserEditText(FromQt(t)); }, Prop::ItemIndex);
      });
    }
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    auto* w = box();
    switch (what) {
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
  QComboBox* box() const { return static_cast<QComboBox*>(widget()); }

  // The edit field shows the model's text even with no item selected ("TIMER").
  void showSelection() {
    auto* w = box();
    const QSignalBlocker block(w->lineEdit());
    if (w->currentIndex() != combo_.ItemIndex()) w->setCurrentIndex(combo_.ItemIndex());
    const QString text = ToQt(combo_.Text());
    if (w->isEditable()) {
      if (w->currentText() != text) w->setEditText(text);
    } else {
      w->setPlaceholderText(text);
    }
  }

  ui::TComboBox& combo_;
};

class GroupBoxPeer final : public ControlPeer {
 public:
  GroupBoxPeer(ui::TGroupBox& group, QWidget* parent)
      : ControlPeer(group, new QGroupBox(parent)), group_(group) {}

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::Caption) static_cast<QGroupBox*>(widget())->setTitle(ToQt(group_.Caption()));
  }

 private:
  ui::TGroupBox& group_;
};

class PageControlPeer final : public ControlPeer {
 public:
  PageControlPeer(ui::TPageControl& pages, QWidget* parent)
      : ControlPeer(pages, new QTabWidget(parent)), pages_(pages) {
    auto* w = static_cast<QTabWidget*>(widget());
    QObject::connect(w, &QTabWidget::currentChanged, w, [this](int index) {
      userInput([&] { pages_.SetActivePageIndex(index); }, Prop::ActivePage);
    });
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::ActivePage) {
      static_cast<QTabWidget*>(widget())->setCurrentIndex(pages_.ActivePageIndex());
    }
  }

 private:
  ui::TPageControl& pages_;
};

// A page of a page control: the tab widget places and shows it.
class TabSheetPeer final : public ControlPeer {
 public:
  TabSheetPeer(ui::TTabSheet& sheet, QWidget* parent)
      : ControlPeer(sheet, new QWidget), sheet_(sheet), tabs_(qobject_cast<QTabWidget*>(parent)) {
    if (!tabs_) {
      widget()->setParent(parent);
      return;
    }
    const QSignalBlocker block(tabs_);
    tabs_->addTab(widget(), QString());
    if (auto* pages = dynamic_cast<ui::TPageControl*>(sheet.Parent())) {
      tabs_->setCurrentIndex(pages->ActivePageIndex());
    }
  }

 protected:
  void apply(Prop what) override {
    if (!tabs_) {
      ControlPeer::apply(what);
      return;
    }
    if (what == Prop::Font || what == Prop::Enabled || what == Prop::TabOrder) {
      ControlPeer::apply(what);
    }
    if (what == Prop::Caption) {
      // Tab captions take accelerator marks like buttons do.
      tabs_->setTabText(tabs_->indexOf(widget()), ToQt(sheet_.Caption()));
    }
  }

 private:
  ui::TTabSheet& sheet_;
  QPointer<QTabWidget> tabs_;
};

class TrackBarPeer final : public ControlPeer {
 public:
  TrackBarPeer(ui::TTrackBar& track, QWidget* parent)
      : ControlPeer(track, new QSlider(Qt::Horizontal, parent)), track_(track) {
    auto* w = slider();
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
  }

 private:
  QSlider* slider() const { return static_cast<QSlider*>(widget()); }
  ui::TTrackBar& track_;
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
    if (what == Prop::Progress || what == Prop::Range) widget()->update();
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
    if (what == Prop::ReadOnly) w->setReadOnly(memo_.ReadOnly);
  }

 private:
  QPlainTextEdit* editor() const { return static_cast<QPlainTextEdit*>(widget()); }
  ui::TMemo& memo_;
};

class ImagePeer final : public ControlPeer {
 public:
  ImagePeer(ui::TImage& image, QWidget* parent)
      : ControlPeer(image, new QLabel(parent)), image_(image) {}

 protected:
  bool fillsBackground() const override { return !image_.Transparent; }
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::Bounds) {
      const QSize size(std::max(1, image_.Width()), std::max(1, image_.Height()));
      static_cast<QLabel*>(widget())->setPixmap(BuiltInPicture(image_.Picture, size));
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

std::unique_ptr<platform::Peer> QtPeerFactory::createFormPeer(ui::TForm& form) {
  auto peer = std::make_unique<QtFormPeer>(form, windows_);
  peer->syncAll();
  return peer;
}

std::unique_ptr<platform::Peer> QtPeerFactory::createControlPeer(ui::TControl& control) {
  QWidget* parent = control.Parent() ? ContainerOf(*control.Parent()) : nullptr;
  if (!parent) return nullptr;
  auto peer = MakeControlPeer(control, parent);
  if (peer) peer->syncAll();
  return peer;
}

}  // namespace qtbackend
