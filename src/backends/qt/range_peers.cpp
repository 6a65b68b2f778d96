// SPDX-License-Identifier: MIT
// The peers of the controls that show a value in a range: track bars, spin edits and gauges.
#include <QApplication>
#include <QProxyStyle>
#include <QSlider>
#include <QSpinBox>
#include <QStyleFactory>
#include <climits>

#include "backends/qt/control_peer.h"
#include "backends/qt/gauge_widget.h"
#include "ui/comctrls.h"

namespace qtbackend {

namespace {

using ui::Prop;

// The application's style with the slider's thumb as long across the track as the model says.
class ThumbLengthStyle final : public QProxyStyle {
 public:
  // A QProxyStyle takes ownership of its base style, so it wraps a new instance created from the
  // style's name rather than the application's shared style object.
  ThumbLengthStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
  void setThumbLength(int length) { thumbLength_ = length; }
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    // Styles differ in which of the two sizes they give the thumb across the track.
    if (metric == PM_SliderThickness || metric == PM_SliderControlThickness) return thumbLength_;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

 private:
  // Zero until the model's thumb length is first applied.
  int thumbLength_ = 0;
};

class TrackBarPeer final : public ControlPeer {
 public:
  TrackBarPeer(ui::TTrackBar& track, QWidget* parent)
      : ControlPeer(track, new QSlider(Qt::Horizontal, parent)), track_(track) {
    auto* w = slider();
    // Each slider gets its own style object, so one track bar's thumb length does not change
    // another's.
    style_ = new ThumbLengthStyle;
    style_->setParent(w);
    w->setStyle(style_);
    w->setTickPosition(QSlider::TicksBelow);
    // There is a tick at every position, and Page Up or Page Down moves the thumb by exactly one
    // position.
    w->setTickInterval(1);
    w->setPageStep(1);
    QObject::connect(w, &QSlider::valueChanged, w, [this](int value) {
      // The user's move reaches the model through userInput, tagged as a position change.
      userInput([&] { track_.SetPosition(value); }, Prop::Position);
    });
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    // Each call carries one property, after ControlPeer::apply has run. QSlider clamps its value
    // into its range, so a position of 15 with a range of 0 to 10 shows 10.
    if (what == Prop::Range) slider()->setRange(track_.Min(), track_.Max());
    if (what == Prop::Position) slider()->setValue(track_.Position());
    if (what == Prop::ThumbLength) {
      style_->setThumbLength(track_.ThumbLength());
      // The new metric only takes effect at the next paint, hence the explicit update.
      slider()->update();
    }
  }

 private:
  QSlider* slider() const { return static_cast<QSlider*>(widget()); }
  ui::TTrackBar& track_;
  // Owned by the slider.
  ThumbLengthStyle* style_;
};

class SpinEditPeer final : public ControlPeer {
 public:
  SpinEditPeer(ui::TSpinEdit& spin, QWidget* parent)
      : ControlPeer(spin, new QSpinBox(parent)), spin_(spin) {
    auto* w = box();
    QObject::connect(w, &QSpinBox::valueChanged, w, [this](int value) {
      userInput([&] { spin_.SetValue(value); }, Prop::Position);
    });
  }

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::Range) {
      // Equal limits mean no limits.
      if (spin_.MinValue() == spin_.MaxValue()) {
        box()->setRange(INT_MIN, INT_MAX);
      } else {
        box()->setRange(spin_.MinValue(), spin_.MaxValue());
      }
    }
    if (what == Prop::Position) box()->setValue(spin_.Value());
  }

 private:
  QSpinBox* box() const { return static_cast<QSpinBox*>(widget()); }
  ui::TSpinEdit& spin_;
};

class GaugePeer final : public ControlPeer {
 public:
  GaugePeer(ui::TGauge& gauge, QWidget* parent)
      : ControlPeer(gauge, new GaugeWidget(gauge, parent)) {}

 protected:
  void apply(Prop what) override {
    ControlPeer::apply(what);
    if (what == Prop::Progress) {
      // A progress change goes to the widget's own handler; range, colors and text visibility only
      // need a repaint.
      static_cast<GaugeWidget*>(widget())->progressChanged();
    } else if (what == Prop::Range || what == Prop::Colors || what == Prop::ShowText) {
      widget()->update();
    }
  }
};

}  // namespace

// The widget is created as a child of parent; the caller owns the returned peer.
std::unique_ptr<ControlPeer> MakeTrackBarPeer(ui::TTrackBar& track, QWidget* parent) {
  return std::make_unique<TrackBarPeer>(track, parent);
}

std::unique_ptr<ControlPeer> MakeSpinEditPeer(ui::TSpinEdit& spin, QWidget* parent) {
  return std::make_unique<SpinEditPeer>(spin, parent);
}

std::unique_ptr<ControlPeer> MakeGaugePeer(ui::TGauge& gauge, QWidget* parent) {
  return std::make_unique<GaugePeer>(gauge, parent);
}

}  // namespace qtbackend
