// SPDX-License-Identifier: MIT
#include "backends/qt/gauge_widget.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

#include "backends/qt/widget_style.h"
#include "ui/application.h"
#include "ui/form.h"

namespace qtbackend {

namespace {

// To assistive technology the gauge is a read-only progress bar: its range and progress come from
// the model, and the value interface is exposed alongside the widget's own interfaces.
class GaugeAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit GaugeAccessible(GaugeWidget* widget)
      : QAccessibleWidget(widget, QAccessible::ProgressBar) {}

  // Asked for the value interface, it hands out itself; every other kind of interface is left to
  // the widget's own.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  // The value is read out as the widget's accessible description, not as the bare number.
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return widget()->accessibleDescription();
    return QAccessibleWidget::text(kind);
  }
  QVariant currentValue() const override { return gauge().Progress(); }
  // The user cannot set a progress.
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return gauge().MaxValue(); }
  QVariant minimumValue() const override { return gauge().MinValue(); }
  QVariant minimumStepSize() const override { return 1; }

 private:
  // The cast holds because GaugeAccessibleFor makes this interface only for a GaugeWidget.
  const ui::TGauge& gauge() const { return static_cast<GaugeWidget*>(widget())->gauge(); }
};

// The factory is asked about every object; for anything but a gauge it returns null, so Qt's own
// interfaces serve it.
QAccessibleInterface* GaugeAccessibleFor(const QString&, QObject* object) {
  auto* gauge = dynamic_cast<GaugeWidget*>(object);
  return gauge ? new GaugeAccessible(gauge) : nullptr;
}

}  // namespace

GaugeWidget::GaugeWidget(ui::TGauge& gauge, QWidget* parent) : QWidget(parent), gauge_(gauge) {
  // A function-local static: the factory is installed once, when the first gauge is made, and
  // later gauges skip it.
  static const bool installed = [] {
    QAccessible::installFactory(GaugeAccessibleFor);
    return true;
  }();
  (void)installed;
}

// The bar's width is scaled over the inner width inside the one-pixel border, in 64 bits so that
// width times progress cannot overflow. For example, a widget 102 wide has 100 inside; with range
// 0 to 3600 and progress 900 the bar is 100*900/3600 = 25 pixels. An empty or reversed range draws
// no bar.
GaugeWidget::Drawn GaugeWidget::drawing() const {
  const int width = rect().adjusted(1, 1, -1, -1).width();
  const long long span = static_cast<long long>(gauge_.MaxValue()) - gauge_.MinValue();
  const long long done = static_cast<long long>(gauge_.Progress()) - gauge_.MinValue();
  return {span > 0 ? static_cast<int>(width * done / span) : 0,
          gauge_.ShowText() ? ToQt(gauge_.ProgressText()) : QString()};
}

void GaugeWidget::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  // The click may take the window down; nothing of the widget is used after it.
  ui::TGauge& gauge = gauge_;
  gauge.Owner().Application().HandleEvent([&gauge] { gauge.Click(); });
}

void GaugeWidget::progressChanged() {
  // painted_ starts with a width of -1, so the first change always asks for a paint; after that
  // only a new width or text does.
  if (drawing() != painted_) update();
  // The event is built only while an assistive client listens.
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent event(this, gauge_.Progress());
    QAccessible::updateAccessibility(&event);
  }
}

void GaugeWidget::paintEvent(QPaintEvent*) {
  // What is painted now is remembered for progressChanged to compare against.
  painted_ = drawing();
  QPainter painter(this);
  const QRect outer = rect();
  painter.fillRect(outer, ColorOf(gauge_.BackColor()));
  painter.setPen(palette().color(QPalette::Dark));
  // Shrunk by one at the right and bottom because a one-pixel outline covers the rectangle's edge
  // pixels; without it the border would fall outside the widget.
  painter.drawRect(outer.adjusted(0, 0, -1, -1));

  const QRect inner = outer.adjusted(1, 1, -1, -1);
  const QRect bar(inner.left(), inner.top(), painted_.barWidth, inner.height());
  // A paused gauge draws its bar and text as a disabled control's text.
  const QColor fore = gauge_.Paused() ? palette().color(QPalette::Disabled, QPalette::WindowText)
                                      : ColorOf(gauge_.ForeColor());
  painter.fillRect(bar, fore);

  if (!gauge_.ShowText()) return;
  // The text reads in the back colour where it lies over the bar.
  const QString& text = painted_.text;
  painter.setFont(font());
  painter.setPen(fore);
  painter.drawText(inner, Qt::AlignCenter, text);
  // The text is drawn twice: first whole in the bar colour, then clipped to the bar in the back
  // colour, so each part stays readable against what lies under it.
  painter.setClipRect(bar);
  painter.setPen(ColorOf(gauge_.BackColor()));
  painter.drawText(inner, Qt::AlignCenter, text);
}

}  // namespace qtbackend
