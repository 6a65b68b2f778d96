// SPDX-License-Identifier: MIT
// The bar gauge: a black bar on the button face with a single border and the completed
// percentage centred over it.
#pragma once

#include <QString>
#include <QWidget>

#include "ui/comctrls.h"

namespace qtbackend {

// To assistive technology the gauge is a progress bar: its value the progress, its description
// the value's text that the model gives (the time left).
class GaugeWidget final : public QWidget {
 public:
  GaugeWidget(ui::TGauge& gauge, QWidget* parent);
  const ui::TGauge& gauge() const { return gauge_; }

  // The progress moved: the gauge is painted again when its drawing changes. A countdown
  // moves the progress every second, and the bar of an hour's countdown grows by a pixel
  // every 17 seconds, its percentage every 36; each painting sends the X server the gauge's
  // pixels anew.
  void progressChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A left button released over the gauge is its click.
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // What the progress decides of the drawing: the bar's width and the text over it.
  struct Drawn {
    int barWidth = -1;
    QString text;
    bool operator==(const Drawn&) const = default;
  };
  Drawn drawing() const;

  ui::TGauge& gauge_;
  Drawn painted_;
};

}  // namespace qtbackend
