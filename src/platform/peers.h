// The link between the widget model and a backend's native widgets.
#pragma once

#include <memory>

namespace ui {
class TControl;
class TForm;
class TApplication;
}  // namespace ui

namespace platform {

// What changed on a model object; the peer reads the new value from the model.
enum class Prop {
  Bounds,
  Visible,
  Enabled,
  Caption,
  Text,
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
  TabStop,
  // The Tab key's path through the form changed; on a form: the peers of its controls exist.
  TabOrder,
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
  virtual std::unique_ptr<Peer> createFormPeer(ui::TForm& form) = 0;
  // A peer for a control whose parent already has its peer; nullptr for none.
  virtual std::unique_ptr<Peer> createControlPeer(ui::TControl& control) = 0;
};

}  // namespace platform
