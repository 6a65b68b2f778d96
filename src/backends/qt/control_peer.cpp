// SPDX-License-Identifier: MIT
#include "backends/qt/control_peer.h"

#include <QCursor>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolTip>
#include <algorithm>

#include "backends/qt/drop_down_box.h"
#include "backends/qt/form_peer.h"
#include "backends/qt/widget_style.h"
#include "ui/form.h"

namespace qtbackend {

QWidget* WidgetOf(const ui::TComponent& component) {
  auto* peer = dynamic_cast<NativePeer*>(component.Peer());
  return peer ? peer->widget() : nullptr;
}

QWidget* ContainerOf(const ui::TControl& control) {
  auto* peer = dynamic_cast<NativePeer*>(control.Peer());
  return peer ? peer->container() : nullptr;
}

ControlPeer::ControlPeer(ui::TControl& control, QWidget* widget)
    : control_(control), widget_(widget), tabStopPolicy_(widget->focusPolicy()) {
  widget->setObjectName(QString::fromStdString(control.Name()));
  // A control whose widget is made after some of its siblings' (a part of the window shown
  // later) stands below the siblings that follow it in the model, as if made in order.
  if (const ui::TControl* parent = control.Parent()) {
    const auto& siblings = parent->Children();
    auto next = std::find(siblings.begin(), siblings.end(), &control);
    for (; next != siblings.end(); ++next) {
      QWidget* sibling = *next == &control ? nullptr : WidgetOf(**next);
      if (sibling && sibling->parentWidget() == widget->parentWidget()) {
        widget->stackUnder(sibling);
        break;
      }
    }
  }
}

ControlPeer::~ControlPeer() {
  delete widget_.data();
}

void ControlPeer::changed(ui::Prop what) {
  if (!widget_) return;
  const QSignalBlocker block(widget_.data());
  apply(what);
}

void ControlPeer::syncAll() {
  using ui::Prop;
  // The style first: it decides which widgets a combo box has.
  for (Prop p : {Prop::Style,          Prop::Font,           Prop::Transparent, Prop::Cursor,
                 Prop::Items,          Prop::Range,          Prop::Caption,     Prop::Text,
                 Prop::ItemIndex,      Prop::Position,       Prop::Progress,    Prop::Checked,
                 Prop::ReadOnly,       Prop::ActivePage,     Prop::Alignment,   Prop::WordWrap,
                 Prop::Picture,        Prop::Default,        Prop::ThumbLength, Prop::HotTrack,
                 Prop::Colors,         Prop::ShowText,       Prop::Enabled,     Prop::Bounds,
                 Prop::Visible,        Prop::TabStop,        Prop::ScrollBars,  Prop::Hint,
                 Prop::AccessibleName, Prop::AccessibleValue}) {
    changed(p);
  }
}

void ControlPeer::apply(ui::Prop what) {
  switch (what) {
    case ui::Prop::Bounds:
      widget_->setGeometry(control_.Left(), control_.Top(), std::max(0, control_.Width()),
                           std::max(0, control_.Height()));
      break;
    case ui::Prop::Visible:
      widget_->setVisible(control_.Visible());
      break;
    case ui::Prop::Enabled:
      widget_->setEnabled(control_.Enabled());
      break;
    case ui::Prop::Font:
    case ui::Prop::Transparent:
      ApplyFontAndColor(*widget_, control_, fillsBackground());
      break;
    case ui::Prop::Cursor:
      ApplyCursor(*widget_, control_.Cursor());
      break;
    case ui::Prop::TabStop:
      applyTabStop();
      break;
    case ui::Prop::Hint: {
      const QString hint = QString::fromStdString(control_.Hint());
      // A tip on show for the control follows its text (the bar's tip counts the time down).
      const bool showing = QToolTip::isVisible() && !widget_->toolTip().isEmpty() &&
                           QToolTip::text() == widget_->toolTip();
      widget_->setToolTip(hint);
      if (showing && hint.isEmpty()) QToolTip::hideText();
      if (showing && !hint.isEmpty()) QToolTip::showText(QCursor::pos(), hint, widget_);
      break;
    }
    case ui::Prop::Focus:
      widget_->setFocus(Qt::ShortcutFocusReason);
      break;
    case ui::Prop::AccessibleName:
      if (!control_.AccessibleName().empty()) {
        const QString name = QString::fromStdString(control_.AccessibleName());
        widget_->setAccessibleName(name);
        // A combo box's edit field takes the focus for it and goes by its name.
        if (auto* box = dynamic_cast<DropDownBox*>(widget_.data()); box && box->field()) {
          box->field()->setAccessibleName(name);
        }
      }
      break;
    case ui::Prop::AccessibleValue:
      // Qt's AT-SPI bridge carries no text for a value: the text goes as the description,
      // which a screen reader reads after the name.
      widget_->setAccessibleDescription(QString::fromStdString(control_.AccessibleValue()));
      break;
    case ui::Prop::TabOrder:
      if (auto* form = dynamic_cast<QtFormPeer*>(control_.Owner().Peer())) form->applyTabOrder();
      break;
    default:
      break;
  }
}

void ControlPeer::applyTabStop() {
  if (tabStopPolicy_ == Qt::NoFocus) return;
  // Qt passes the policy on to the part that takes the focus for the widget (a tab bar).
  widget_->setFocusPolicy(control_.TabStop() ? tabStopPolicy_ : Qt::ClickFocus);
}

void ControlPeer::userInput(const std::function<void()>& input, ui::Prop resync) {
  // The model may refuse or change what the user did; the widget shows the model after it.
  QPointer<QWidget> alive(widget_);
  control_.Owner().Application().HandleEvent(input);
  if (alive) changed(resync);
}

}  // namespace qtbackend
