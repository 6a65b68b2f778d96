// SPDX-License-Identifier: MIT
// The base of the peers of controls: place, visibility, enabled state and font follow the
// model; the user's input goes back through the application's event boundary.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "backends/qt/native_peer.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/peer.h"

namespace qtbackend {

class ControlPeer : public ui::Peer, public NativePeer {
 public:
  ControlPeer(ui::TControl& control, QWidget* widget);
  ~ControlPeer() override;
  ControlPeer(const ControlPeer&) = delete;
  ControlPeer& operator=(const ControlPeer&) = delete;

  // A change from the model never comes back as the user's input: the widget's signals are
  // blocked while it is applied.
  void changed(ui::Prop what) final;
  QWidget* widget() const override { return widget_; }
  // Applies every property of the model at once.
  void syncAll();

 protected:
  virtual void apply(ui::Prop what);
  // Whether the widget paints its own background in the control's colour.
  virtual bool fillsBackground() const { return false; }
  // Runs the user's input in the model, then shows whatever state the model ended in.
  void userInput(const std::function<void()>& input, ui::Prop resync);
  ui::TControl& control() const { return control_; }

 private:
  void applyTabStop();

  ui::TControl& control_;
  QPointer<QWidget> widget_;
  // How the widget takes the focus as a tab stop; a control that is not one takes it only by
  // a click.
  Qt::FocusPolicy tabStopPolicy_;
};

}  // namespace qtbackend
