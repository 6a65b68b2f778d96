// SPDX-License-Identifier: MIT
// The base of the peers of controls: place, visibility, enabled state and font follow the
// model; the user's input goes back through the application's event boundary. Each family of
// control kinds makes its peers in a file of its own.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "backends/qt/native_peer.h"
#include "ui/application.h"
#include "ui/comctrls.h"
#include "ui/control.h"
#include "ui/peer.h"
#include "ui/stdctrls.h"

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

// The peer of each control kind, on a widget made as a child of `parent`.
// label_peers.cpp: the controls drawn on their parent.
std::unique_ptr<ControlPeer> MakeLabelPeer(ui::TLabel& label, QWidget* parent);
std::unique_ptr<ControlPeer> MakeImagePeer(ui::TImage& image, QWidget* parent);
std::unique_ptr<ControlPeer> MakeBevelPeer(ui::TBevel& bevel, QWidget* parent);
// edit_peers.cpp
std::unique_ptr<ControlPeer> MakeEditPeer(ui::TEdit& edit, QWidget* parent);
std::unique_ptr<ControlPeer> MakeMemoPeer(ui::TMemo& memo, QWidget* parent);
// button_peers.cpp
std::unique_ptr<ControlPeer> MakeButtonPeer(ui::TButton& button, QWidget* parent);
std::unique_ptr<ControlPeer> MakeCheckBoxPeer(ui::TCheckBox& box, QWidget* parent);
std::unique_ptr<ControlPeer> MakeRadioButtonPeer(ui::TRadioButton& radio, QWidget* parent);
// list_peers.cpp
std::unique_ptr<ControlPeer> MakeComboBoxPeer(ui::TComboBox& combo, QWidget* parent);
std::unique_ptr<ControlPeer> MakeListBoxPeer(ui::TListBox& list, QWidget* parent);
// container_peers.cpp
std::unique_ptr<ControlPeer> MakeGroupBoxPeer(ui::TGroupBox& group, QWidget* parent);
std::unique_ptr<ControlPeer> MakePanelPeer(ui::TPanel& panel, QWidget* parent);
std::unique_ptr<ControlPeer> MakePageControlPeer(ui::TPageControl& pages, QWidget* parent);
std::unique_ptr<ControlPeer> MakeTabSheetPeer(ui::TTabSheet& sheet, QWidget* parent);
// range_peers.cpp
std::unique_ptr<ControlPeer> MakeTrackBarPeer(ui::TTrackBar& track, QWidget* parent);
std::unique_ptr<ControlPeer> MakeSpinEditPeer(ui::TSpinEdit& spin, QWidget* parent);
std::unique_ptr<ControlPeer> MakeGaugePeer(ui::TGauge& gauge, QWidget* parent);

}  // namespace qtbackend
