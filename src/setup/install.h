// SPDX-License-Identifier: MIT
// The setup wizard's window.
#pragma once

#include "ui/application.h"
#include "ui/form.h"

class Tinstallform final : public ui::TForm {
 public:
  explicit Tinstallform(ui::TApplication& app);
  std::string ClassName() const override { return "Tinstallform"; }
};
