// SPDX-License-Identifier: MIT
#include "backends/qt/drop_down_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

namespace qtbackend {

namespace {

// What assistive technology sees of a drop-down box: Qt's own interface for a combo box asks
// QComboBox for its edit field, and this box's field is its own. As Qt's interface for an
// editable box: the list and the field are its children, the field's text is its value (and
// on Linux its name, which the label's relation names otherwise), the field is its focus
// child, and its actions open and close the list.
class DropDownAccessible final : public QAccessibleWidget {
 public:
  explicit DropDownAccessible(DropDownBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  int childCount() const override { return box()->field() ? 2 : 1; }

  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(box()->list());
    if (index == 1 && box()->field()) return QAccessible::queryAccessibleInterface(box()->field());
    return nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    QObject* object = child->object();
    if (object && object == box()->field()) return 1;
    // Only a list that exists has an interface; asking for the box's view would make one.
    if (object && object == box()->findChild<QAbstractItemView*>()) return 0;
    return -1;
  }

  QAccessibleInterface* focusChild() const override {
    // The field never has the focus itself: the box takes it for the field.
    if (box()->field() && box()->hasFocus()) return child(1);
    return QAccessibleWidget::focusChild();
  }

  QString text(QAccessible::Text t) const override {
    // On Linux the label's relation names a combo box, and Qt gives its text as the name too.
    const QString text =
        t == QAccessible::Name || t == QAccessible::Value ? box()->shownText() : QString();
    return text.isEmpty() ? QAccessibleWidget::text(t) : text;
  }

  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

  void doAction(const QString& name) override {
    if (name != showMenuAction() && name != pressAction()) return;
    if (box()->list()->isVisible()) {
      box()->hidePopup();
    } else {
      box()->showPopup();
    }
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  DropDownBox* box() const { return static_cast<DropDownBox*>(widget()); }
};

// The application's style, telling Qt's list that the box it belongs to is an editable one
// while the box has its field. Qt's list asks the style about the box with its own picture of
// it, which takes the box for a list-only one: under Fusion that list would pop up over the
// box with scroll arrows, where an editable box's list drops below it with a scroll bar. The
// box takes this style when its list is first made (until then nothing asks), and it answers
// for the field the box has at each question.
class EditableListStyle final : public QProxyStyle {
 public:
  EditableListStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    const auto* box = dynamic_cast<const DropDownBox*>(widget);
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (box && box->field() && combo && !combo->editable) {
      QStyleOptionComboBox editable(*combo);
      editable.editable = true;
      return QProxyStyle::styleHint(hint, &editable, widget, answer);
    }
    return QProxyStyle::styleHint(hint, option, widget, answer);
  }
};

QAccessibleInterface* DropDownInterface(const QString& className, QObject* object) {
  // The box has no meta-object of its own: it is asked for as a QComboBox.
  if (className != QLatin1String("QComboBox")) return nullptr;
  auto* box = dynamic_cast<DropDownBox*>(object);
  return box ? new DropDownAccessible(box) : nullptr;
}

}  // namespace

DropDownBox::DropDownBox(QWidget* parent) : QComboBox(parent) {
  static const bool interfaceKnown = [] {
    QAccessible::installFactory(&DropDownInterface);
    return true;
  }();
  (void)interfaceKnown;
}

void DropDownBox::setEditField(bool on) {
  if (on == (field_ != nullptr)) return;
  if (on) {
    field_ = new QLineEdit(this);
    field_->setFrame(false);
    // The box takes the focus for the field, as Qt's editable box does: the Tab key stops at
    // the box once, and the box passes the field its focus, keys and input method events.
    field_->setFocusProxy(this);
    // To a screen reader the field is the box: it goes by the box's name.
    field_->setAccessibleName(accessibleName());
    setAttribute(Qt::WA_InputMethodEnabled);
    placeField();
    if (isVisible()) field_->show();
  } else {
    delete field_;
    field_ = nullptr;
    setAttribute(Qt::WA_InputMethodEnabled, false);
  }
  update();
}

QString DropDownBox::shownText() const {
  return field_ ? field_->text() : currentText();
}

void DropDownBox::initStyleOption(QStyleOptionComboBox* option) const {
  QComboBox::initStyleOption(option);
  if (!field_) return;
  // The style draws an editable box: the field's frame and the arrow beside it. The focus
  // shows as the field's caret, not as the chosen look a list-only box takes.
  option->editable = true;
  option->state &= ~QStyle::State_Selected;
  option->currentText = field_->text();
}

QAbstractItemView* DropDownBox::list() {
  if (auto* made = findChild<QAbstractItemView*>()) return made;
  auto* style = new EditableListStyle;
  style->setParent(this);
  setStyle(style);
  QAbstractItemView* list = view();
  list->window()->setFont(font());
  if (field_) list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  return list;
}

void DropDownBox::showPopup() {
  list();
  QComboBox::showPopup();
}

QVariant DropDownBox::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (!field_) return QComboBox::inputMethodQuery(query);
  const QVariant value = field_->inputMethodQuery(query);
  // The field's places are the box's, moved by where the field sits in it.
  if (value.typeId() == QMetaType::QRect) return value.toRect().translated(field_->pos());
  if (value.typeId() == QMetaType::QRectF) return value.toRectF().translated(field_->pos());
  return value;
}

bool DropDownBox::event(QEvent* event) {
  // A key that the field takes (Delete, Ctrl+C, Home) is not a shortcut of the window.
  if (field_ && event->type() == QEvent::ShortcutOverride) return field_->event(event);
  return QComboBox::event(event);
}

void DropDownBox::changeEvent(QEvent* event) {
  // QComboBox gives a new font to its list, which it makes for that when there is none yet.
  if (event->type() == QEvent::FontChange && !findChild<QAbstractItemView*>()) {
    QWidget::changeEvent(event);
  } else {
    QComboBox::changeEvent(event);
  }
  if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) placeField();
}

void DropDownBox::resizeEvent(QResizeEvent* event) {
  QComboBox::resizeEvent(event);
  placeField();
}

void DropDownBox::keyPressEvent(QKeyEvent* event) {
  if (!field_) {
    QComboBox::keyPressEvent(event);
    return;
  }
  // The list's keys, as Qt's editable box takes them: Up, Down, Page Up and Page Down choose
  // another item, Alt+Down and F4 open the list. Ctrl+Up and Ctrl+Down are the field's.
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (event->modifiers() & Qt::ControlModifier) break;
      [[fallthrough]];
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_F4:
      QComboBox::keyPressEvent(event);
      return;
    default:
      break;
  }
  // Everything else is typing: Space and Home are the field's, and the keys the field leaves
  // (Enter, Escape) go on to the window.
  field_->event(event);
}

void DropDownBox::keyReleaseEvent(QKeyEvent* event) {
  if (field_) {
    field_->event(event);
  } else {
    QComboBox::keyReleaseEvent(event);
  }
}

void DropDownBox::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  if (field_) field_->event(event);
}

void DropDownBox::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  if (field_) field_->event(event);
}

void DropDownBox::inputMethodEvent(QInputMethodEvent* event) {
  if (field_) {
    field_->event(event);
  } else {
    QComboBox::inputMethodEvent(event);
  }
}

void DropDownBox::mousePressEvent(QMouseEvent* event) {
  if (field_) {
    // Of an editable box, only the arrow opens the list; the field takes its own clicks.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QStyle::SubControl hit = style()->hitTestComplexControl(
        QStyle::CC_ComboBox, &option, event->position().toPoint(), this);
    if (hit != QStyle::SC_ComboBoxArrow) {
      event->ignore();
      return;
    }
  }
  // Qt's box makes its list on a press, before it opens it.
  if (event->button() == Qt::LeftButton) list();
  QComboBox::mousePressEvent(event);
}

void DropDownBox::wheelEvent(QWheelEvent* event) {
  // Qt's box makes its list to see whether it is open.
  list();
  QComboBox::wheelEvent(event);
}

void DropDownBox::placeField() {
  if (!field_) return;
  QStyleOptionComboBox option;
  initStyleOption(&option);
  field_->setGeometry(
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this));
}

}  // namespace qtbackend
