// SPDX-License-Identifier: MIT
// The peer of a form: a top-level window whose client area holds the form's controls.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>

#include "backends/qt/native_peer.h"
#include "backends/qt/qt_window_manager.h"
#include "backends/qt/quiet_title.h"
#include "ui/form.h"

namespace qtbackend {

class FormWindow;

class QtFormPeer final : public ui::FormPeer, public NativePeer {
 public:
  QtFormPeer(ui::TForm& form, QtWindowManager& windows);
  ~QtFormPeer() override;

  void changed(ui::Prop what) override;
  platform::WindowHandle handle() const override { return handle_; }
  QWidget* widget() const override;

  // Applies every property of the model at once.
  void syncAll();
  // The window moved; reports a move that the model did not ask for, and once such moves have
  // stopped for a moment, lets the model place the window as its own move would.
  void windowMoved();
  void windowStateChanged();
  // Links the widgets of the controls in the form's Tab path.
  void applyTabOrder();
  // The form is on its way to the screen and its controls' widgets are about to be made: its
  // window is shown before them.
  void showBeforeControls();

 private:
  void applyGeometry();
  // A new border style: the frame comes or goes, and the window keeps its place.
  void changeFrame();
  // Remembers the frame the window manager draws around a framed window.
  void noteFrame();
  // Where the window stands in the model's terms: its frame's corner, or its client area when
  // it has no frame.
  QPoint place() const;
  // Shows the window as the model has it, and on its first showing puts the focus on the first
  // tab stop.
  void applyVisible();
  // Shows, minimises or hides the window as the model has it.
  void showWindow();
  void applyFlags();
  // Watches the frame after a change of the border style and places the window afresh once
  // the window manager has changed the frame.
  void watchFrame();
  void frameWatchTick();
  void applyTitle();

  ui::TForm& form_;
  QtWindowManager& windows_;
  QPointer<FormWindow> window_;
  QuietTitle title_;
  platform::WindowHandle handle_ = 0;
  bool shownBefore_ = false;
  // Places asked of the window manager whose move notices have not come back yet.
  std::deque<QPoint> pendingMoves_;
  QTimer frameWatch_;
  QMargins frameBefore_;
  QMargins framedMargins_;
  int frameChecksLeft_ = 0;
  // Runs out when the user's moves of the window have come to rest.
  QTimer userMoveRest_;
};

// Closes the application's main form through the model, as its close box would: the close
// sequence runs and may refuse. An application that has ended closes nothing again. Without
// any form window, the event loop quits.
void CloseMainForm();

}  // namespace qtbackend
