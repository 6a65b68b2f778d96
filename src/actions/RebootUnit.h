// SPDX-License-Identifier: MIT
// The shutdown worker: asks for a forced shutdown, then for a power-off with the shutdown
// privilege enabled, on a thread of its own.
#pragma once

#include "platform/shutdown.h"
#include "ui/thread.h"

class TRebootThread final : public ui::TThread {
 public:
  TRebootThread(ui::TApplication& app, platform::Shutdown& shutdown,
                platform::StandardOutput& output)
      : TThread(app), shutdown_(shutdown), output_(output) {}

 protected:
  void Execute() override;

 private:
  void EnableShutdownPrivilege();
  // Writes "Error " to the standard output. Without a usable one the write raises, which
  // ends the worker there.
  void ReportError();

  platform::Shutdown& shutdown_;
  platform::StandardOutput& output_;
};
