// SPDX-License-Identifier: MIT
// The bar gauge: a black bar on the button face with a single border and the completed
// percentage centred over it.
#pragma once

#include <QWidget>

#include "ui/comctrls.h"

namespace qtbackend {

class GaugeWidget final : public QWidget {
 public:
  GaugeWidget(const ui::TGauge& gauge, QWidget* parent) : QWidget(parent), gauge_(gauge) {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const ui::TGauge& gauge_;
};

}  // namespace qtbackend
