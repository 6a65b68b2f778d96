// SPDX-License-Identifier: MIT
// What every Qt peer shares: the widget that shows its model object.
#pragma once

#include <QWidget>

#include "ui/control.h"

namespace qtbackend {

class NativePeer {
 public:
  virtual ~NativePeer() = default;
  // The widget that shows the control or form.
  virtual QWidget* widget() const = 0;
  // The widget that holds the control's children, at their places relative to it.
  virtual QWidget* container() const { return widget(); }
};

// The widget of a control, form or popup menu that has a Qt peer; nullptr otherwise.
QWidget* WidgetOf(const ui::TComponent& component);
// The widget that holds the children of a control; nullptr when it has no Qt peer.
QWidget* ContainerOf(const ui::TControl& control);

}  // namespace qtbackend
