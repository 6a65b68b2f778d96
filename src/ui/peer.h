// SPDX-License-Identifier: MIT
// The link between the widget model and a backend's native windows, widgets and menus.
#pragma once

#include <memory>

namespace ui {

class TControl;
class TForm;
class TPopupMenu;

// What changed on a model object; the peer reads the new value from the model.
enum class Prop {
  Bounds,
  Visible,
  Enabled,
  Caption,
  Text,
  // The caret and the selected characters of an edit.
  Selection,
  Checked,
  Items,
  ItemIndex,
  Range,
  Position,
  Progress,
  ReadOnly,
  ActivePage,
  BorderStyle,
  WindowState,
  Font,
  Title,
  Cursor,
  Alignment,
  WordWrap,
  Transparent,
  Picture,
  Default,
  ThumbLength,
  HotTrack,
  Style,
  // A gauge's bar and back colours.
  Colors,
  ShowText,
  TabStop,
  // A form became modal or stopped being so.
  Modal,
  // Which scroll bars a memo shows.
  ScrollBars,
  // The help text shown while the mouse pointer rests on the control.
  Hint,
  // The Tab key's path through the form changed; on a form: the peers of its controls exist.
  TabOrder,
  // The program gave the control the keyboard focus.
  Focus,
  // What a screen reader calls the control, and the value it reads out for it.
  AccessibleName,
  AccessibleValue,
};

class Peer {
 public:
  virtual ~Peer() = default;
  virtual void changed(Prop what) = 0;
};

class PeerFactory {
 public:
  virtual ~PeerFactory() = default;
  // A peer for a top-level form; nullptr when the backend draws nothing.
  virtual std::unique_ptr<Peer> createFormPeer(TForm& form) = 0;
  // A peer for a control whose parent already has its peer; nullptr for none.
  virtual std::unique_ptr<Peer> createControlPeer(TControl& control) = 0;
  // A peer for a popup menu (a MenuPeer); nullptr for none.
  virtual std::unique_ptr<Peer> createMenuPeer(TPopupMenu& menu) = 0;
};

}  // namespace ui
