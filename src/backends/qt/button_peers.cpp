// SPDX-License-Identifier: MIT
// The peers of buttons, check boxes and radio buttons.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <type_traits>

#include "backends/qt/control_peer.h"
#include "backends/qt/widget_style.h"
#include "ui/stdctrls.h"

namespace qtbackend {

namespace {

using ui::Prop;

class ButtonPeer final : public ControlPeer {
 public:
  ButtonPeer(ui::TButton& button, QWidget* parent)
      : ControlPeer(button, new QPushButton(parent)), button_(button) {
    auto* w = static_cast<QPushButton*>(widget());
    // Enter goes to the form, which picks the default button that is showing.
    w->setAutoDefault(false);
    QObject::connect(w, &QPushButton::clicked, w,
                     [this] { userInput([this] { button_.Click(); }, Prop::Enabled); });
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    auto* w = static_cast<QPushButton*>(widget());
    if (what == Prop::Caption) w->setText(ToQt(button_.Caption()));
    // The default look; a focused default button also takes Enter itself, as on Windows.
    if (what == Prop::Default) w->setDefault(button_.Default());
  }

 private:
  ui::TButton& button_;
};

// A check or radio button whose state only the model changes: the user's click asks the
// model, and the model's answer comes back as a change of state.
template <class Button>
class ModelCheckButton final : public Button {
 public:
  ModelCheckButton(std::function<void()> onClick, QWidget* parent)
      : Button(parent), onClick_(std::move(onClick)) {}

 protected:
  void nextCheckState() override { onClick_(); }
  // The whole control answers the mouse, not only the box and the text.
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

 private:
  std::function<void()> onClick_;
};

template <class Model, class Button>
class CheckPeer final : public ControlPeer {
 public:
  CheckPeer(Model& model, QWidget* parent)
      : ControlPeer(model,
                    new ModelCheckButton<Button>(
                        [this] { userInput([this] { model_.Click(); }, Prop::Checked); }, parent)),
        model_(model) {
    if constexpr (std::is_same_v<Button, QRadioButton>) {
      // The model unchecks the siblings itself.
      static_cast<QRadioButton*>(widget())->setAutoExclusive(false);
    }
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    auto* w = static_cast<Button*>(widget());
    if (what == Prop::Caption) w->setText(ToQt(model_.Caption()));
    if (what == Prop::Checked) w->setChecked(model_.Checked());
  }

 private:
  Model& model_;
};

}  // namespace

std::unique_ptr<ControlPeer> MakeButtonPeer(ui::TButton& button, QWidget* parent) {
  return std::make_unique<ButtonPeer>(button, parent);
}

std::unique_ptr<ControlPeer> MakeCheckBoxPeer(ui::TCheckBox& box, QWidget* parent) {
  return std::make_unique<CheckPeer<ui::TCheckBox, QCheckBox>>(box, parent);
}

std::unique_ptr<ControlPeer> MakeRadioButtonPeer(ui::TRadioButton& radio, QWidget* parent) {
  return std::make_unique<CheckPeer<ui::TRadioButton, QRadioButton>>(radio, parent);
}

}  // namespace qtbackend
