// SPDX-License-Identifier: MIT
// The peers of the control kinds on native Windows controls, each made by the file of its
// family.
#include "backends/win32/control_peers.h"

#include "backends/win32/control_peer.h"
#include "ui/comctrls.h"
#include "ui/stdctrls.h"

namespace win32backend {

namespace {

// An unchecked downcast: correct only because MakeControlPeer picks the model type from Kind().
template <class Model>
Model& As(ui::TControl& control) {
  return static_cast<Model&>(control);
}

std::unique_ptr<ControlPeer> MakeControlPeer(ui::TControl& c) {
  using K = ui::ControlKind;
  // Button and BitBtn share the button peer. A Form, or a value outside the enumeration, gets no
  // peer.
  switch (c.Kind()) {
    case K::Label:
      return MakeLabelPeer(As<ui::TLabel>(c));
    case K::Edit:
      return MakeEditPeer(As<ui::TEdit>(c));
    case K::Button:
    case K::BitBtn:
      return MakeButtonPeer(As<ui::TButton>(c));
    case K::CheckBox:
      return MakeCheckBoxPeer(As<ui::TCheckBox>(c));
    case K::RadioButton:
      return MakeRadioButtonPeer(As<ui::TRadioButton>(c));
    case K::ComboBox:
      return MakeComboBoxPeer(As<ui::TComboBox>(c));
    case K::GroupBox:
      return MakeGroupBoxPeer(As<ui::TGroupBox>(c));
    case K::Panel:
      return MakePanelPeer(As<ui::TPanel>(c));
    case K::PageControl:
      return MakePageControlPeer(As<ui::TPageControl>(c));
    case K::TabSheet:
      return MakeTabSheetPeer(As<ui::TTabSheet>(c));
    case K::TrackBar:
      return MakeTrackBarPeer(As<ui::TTrackBar>(c));
    case K::SpinEdit:
      return MakeSpinEditPeer(As<ui::TSpinEdit>(c));
    case K::Gauge:
      return MakeGaugePeer(As<ui::TGauge>(c));
    case K::ListBox:
      return MakeListBoxPeer(As<ui::TListBox>(c));
    case K::Memo:
      return MakeMemoPeer(As<ui::TMemo>(c));
    case K::Image:
      return MakeImagePeer(As<ui::TImage>(c));
    case K::Bevel:
      return MakeBevelPeer(As<ui::TBevel>(c));
    case K::Form:
      return nullptr;
  }
  return nullptr;
}

}  // namespace

void ApplyStacking(const ui::TControl& container, bool nested) {
  // Each window in turn goes to the top: the last one ends over all the others.
  for (const bool windowed : {false, true}) {
    for (ui::TControl* child : container.Children()) {
      if (child->Windowed() != windowed) continue;
      if (auto* peer = dynamic_cast<ControlPeer*>(child->Peer())) peer->stackOnTop();
    }
  }
  if (!nested) return;
  // With nested, each descendant container does its own two passes.
  for (ui::TControl* child : container.Children()) ApplyStacking(*child, true);
}

ui::TControl* ControlOfWindow(HWND window) {
  // Walks up the parents until a window has a ControlPeer; a combo box's edit field gives the
  // combo box. It stops at the first window without WS_CHILD, so the search never leaves the
  // top-level window.
  for (; window; window = GetParent(window)) {
    if (auto* peer = dynamic_cast<ControlPeer*>(PeerOfWindow(window))) return &peer->control();
    if (!(GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD)) break;
  }
  return nullptr;
}

std::unique_ptr<ui::Peer> CreateControlPeer(ui::TControl& control) {
  if (!control.Parent() || !ContainerOf(*control.Parent())) return nullptr;
  std::unique_ptr<ControlPeer> peer = MakeControlPeer(control);
  // A peer whose window could not be made is destroyed here.
  if (!peer || !peer->hwnd()) return nullptr;
  // The model is applied only once the window exists; create left it hidden and without size.
  peer->syncAll();
  return peer;
}

}  // namespace win32backend
