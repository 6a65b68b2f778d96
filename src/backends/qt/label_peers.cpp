// SPDX-License-Identifier: MIT
// The peers of the controls drawn on their parent: labels, pictures and bevels.
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "backends/qt/control_peer.h"
#include "backends/qt/pictures.h"
#include "backends/qt/widget_style.h"
#include "ui/form.h"
#include "ui/stdctrls.h"

namespace qtbackend {

namespace {

using ui::Prop;

// The QLabel of a label or an image, reporting the mouse to its control: its coming and going,
// and a click of the left button that is released over it.
class ModelLabel final : public QLabel {
 public:
  // Plain text, so a caption is never taken as rich text markup.
  ModelLabel(ui::TControl& label, QWidget* parent) : QLabel(parent), label_(label) {
    setTextFormat(Qt::PlainText);
  }

 protected:
  // Entering and leaving are passed to the model through the application's HandleEvent, after
  // QLabel's own handling.
  void enterEvent(QEnterEvent* event) override {
    QLabel::enterEvent(event);
    app().HandleEvent([this] { label_.MouseEnter(); });
  }
  void leaveEvent(QEvent* event) override {
    QLabel::leaveEvent(event);
    app().HandleEvent([this] { label_.MouseLeave(); });
  }
  // A press that is dragged off and released outside the label is not a click.
  void mouseReleaseEvent(QMouseEvent* event) override {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
      app().HandleEvent([this] { label_.Click(); });
    }
  }

 private:
  // The application is reached through the form that owns the control.
  ui::TApplication& app() const { return label_.Owner().Application(); }
  ui::TControl& label_;
};

// Maps the caption, word wrap and alignment of a label onto its QLabel, each only when that
// property is the one that changed.
class LabelPeer final : public ControlPeer {
 public:
  LabelPeer(ui::TLabel& label, QWidget* parent)
      : ControlPeer(label, new ModelLabel(label, parent)), label_(label) {}

 protected:
  // A transparent label leaves its parent's background showing through.
  bool fillsBackground() const override { return !label_.Transparent(); }
  void apply(Prop what) override {
    ControlPeer::apply(what);
    auto* w = static_cast<QLabel*>(widget());
    if (what == Prop::Caption) w->setText(WithoutAccelerators(label_.Caption()));
    if (what == Prop::WordWrap) w->setWordWrap(label_.WordWrap());
    if (what == Prop::Alignment) {
      // Left is the default, so any alignment besides centre and right justify shows on the left;
      // the text always sits at the top.
      Qt::Alignment horizontal = Qt::AlignLeft;
      if (label_.Alignment() == ui::TAlignment::taCenter) horizontal = Qt::AlignHCenter;
      if (label_.Alignment() == ui::TAlignment::taRightJustify) horizontal = Qt::AlignRight;
      w->setAlignment(horizontal | Qt::AlignTop);
    }
  }

 private:
  ui::TLabel& label_;
};

class ImagePeer final : public ControlPeer {
 public:
  ImagePeer(ui::TImage& image, QWidget* parent)
      : ControlPeer(image, new ModelLabel(image, parent)), image_(image) {}

 protected:
  bool fillsBackground() const override { return !image_.Transparent(); }
  void apply(Prop what) override {
    ControlPeer::apply(what);
    // The pixmap is made anew at the control's size whenever the bounds or the picture change, and
    // each side is at least 1: a 0 by 20 image asks for 1 by 20.
    if (what == Prop::Bounds || what == Prop::Picture) {
      const QSize size(std::max(1, image_.Width()), std::max(1, image_.Height()));
      static_cast<QLabel*>(widget())->setPixmap(BuiltInPicture(image_.Picture(), size));
    }
  }

 private:
  ui::TImage& image_;
};

class BevelPeer final : public ControlPeer {
 public:
  BevelPeer(ui::TBevel& bevel, QWidget* parent)
      : ControlPeer(bevel, new QFrame(parent)), bevel_(bevel) {}

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    // The shape follows the size alone, so only a change of bounds is looked at.
    if (what != Prop::Bounds) return;
    auto* w = static_cast<QFrame*>(widget());
    // A thin bevel is a separator line; a larger one a sunken box.
    if (bevel_.Height() <= 2) {
      w->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    } else if (bevel_.Width() <= 2) {
      w->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    } else {
      w->setFrameStyle(QFrame::Box | QFrame::Sunken);
    }
  }

 private:
  ui::TBevel& bevel_;
};

}  // namespace

// Each factory builds the peer together with its widget, made as a child of parent.
std::unique_ptr<ControlPeer> MakeLabelPeer(ui::TLabel& label, QWidget* parent) {
  return std::make_unique<LabelPeer>(label, parent);
}

std::unique_ptr<ControlPeer> MakeImagePeer(ui::TImage& image, QWidget* parent) {
  return std::make_unique<ImagePeer>(image, parent);
}

std::unique_ptr<ControlPeer> MakeBevelPeer(ui::TBevel& bevel, QWidget* parent) {
  return std::make_unique<BevelPeer>(bevel, parent);
}

}  // namespace qtbackend
