// SPDX-License-Identifier: MIT
// The peers of the control kinds, each made by the file of its family.
#include "backends/qt/control_peer.h"
#include "backends/qt/form_peer.h"
#include "backends/qt/menu_peer.h"
#include "backends/qt/peer_factory.h"
#include "ui/comctrls.h"
#include "ui/form.h"
#include "ui/stdctrls.h"

namespace qtbackend {

namespace {

// A static_cast with no check of its own: it is sound only because the switch below has already
// chosen the class by Kind().
template <class Model>
Model& As(ui::TControl& control) {
  return static_cast<Model&>(control);
}

// Button and BitBtn share one maker, both taken as TButton. A Form gets no peer here, and neither
// does a kind outside the switch: both yield nullptr.
std::unique_ptr<ControlPeer> MakeControlPeer(ui::TControl& c, QWidget* parent) {
  using K = ui::ControlKind;
  switch (c.Kind()) {
    case K::Label:
      return MakeLabelPeer(As<ui::TLabel>(c), parent);
    case K::Edit:
      return MakeEditPeer(As<ui::TEdit>(c), parent);
    case K::Button:
    case K::BitBtn:
      return MakeButtonPeer(As<ui::TButton>(c), parent);
    case K::CheckBox:
      return MakeCheckBoxPeer(As<ui::TCheckBox>(c), parent);
    case K::RadioButton:
      return MakeRadioButtonPeer(As<ui::TRadioButton>(c), parent);
    case K::ComboBox:
      return MakeComboBoxPeer(As<ui::TComboBox>(c), parent);
    case K::GroupBox:
      return MakeGroupBoxPeer(As<ui::TGroupBox>(c), parent);
    case K::Panel:
      return MakePanelPeer(As<ui::TPanel>(c), parent);
    case K::PageControl:
      return MakePageControlPeer(As<ui::TPageControl>(c), parent);
    case K::TabSheet:
      return MakeTabSheetPeer(As<ui::TTabSheet>(c), parent);
    case K::TrackBar:
      return MakeTrackBarPeer(As<ui::TTrackBar>(c), parent);
    case K::SpinEdit:
      return MakeSpinEditPeer(As<ui::TSpinEdit>(c), parent);
    case K::Gauge:
      return MakeGaugePeer(As<ui::TGauge>(c), parent);
    case K::ListBox:
      return MakeListBoxPeer(As<ui::TListBox>(c), parent);
    case K::Memo:
      return MakeMemoPeer(As<ui::TMemo>(c), parent);
    case K::Image:
      return MakeImagePeer(As<ui::TImage>(c), parent);
    case K::Bevel:
      return MakeBevelPeer(As<ui::TBevel>(c), parent);
    case K::Form:
      return nullptr;
  }
  return nullptr;
}

}  // namespace

// The form's peer is built on the factory's windows_ and shows every model property before it is
// returned.
std::unique_ptr<ui::Peer> QtPeerFactory::createFormPeer(ui::TForm& form) {
  auto peer = std::make_unique<QtFormPeer>(form, windows_);
  peer->syncAll();
  return peer;
}

std::unique_ptr<ui::Peer> QtPeerFactory::createControlPeer(ui::TControl& control) {
  // A control with no parent, or whose parent has no native container, gets no peer, since its
  // widget needs a parent widget to be made as a child of it.
  QWidget* parent = control.Parent() ? ContainerOf(*control.Parent()) : nullptr;
  if (!parent) return nullptr;
  // When the owner's peer is a Qt form peer, it is called before the control's widget is made
  // inside it.
  if (auto* form = dynamic_cast<QtFormPeer*>(control.Owner().Peer())) form->showBeforeControls();
  auto peer = MakeControlPeer(control, parent);
  // syncAll gives the new widget every property of the model at once; a nullptr from the maker
  // goes back to the caller as it is.
  if (peer) peer->syncAll();
  return peer;
}

std::unique_ptr<ui::Peer> QtPeerFactory::createMenuPeer(ui::TPopupMenu& menu) {
  return std::make_unique<QtMenuPeer>(menu, windows_);
}

}  // namespace qtbackend
