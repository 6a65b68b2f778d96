// SPDX-License-Identifier: MIT
// Waking the computer through the desktop's power management: KDE's
// org.kde.Solid.PowerManagement on the session bus, the one Linux desktop that offers it to
// programs.
#pragma once

#include <QObject>
#include <cstdint>
#include <memory>

#include "platform/wake.h"

namespace qtbackend {

class SolidWakeTimer final : public platform::WakeTimer {
 public:
  static constexpr const char* kService = "org.kde.Solid.PowerManagement";

  SolidWakeTimer();
  // Withdraws the request in force: the program's end takes its alarm with it.
  ~SolidWakeTimer() override;
  // True where the service is on the session bus; the request itself is sent without waiting.
  bool schedule(const platform::LocalTime& at) override;
  void cancel() override;

 private:
  // The cookie the service gave for the request in force, once its reply came; shared with the
  // reply's handler, which may come after a cancel.
  struct Request {
    std::uint32_t cookie = 0;
    bool answered = false;
    bool cancelled = false;
  };
  std::shared_ptr<Request> request_;
  QObject replies_;
};

}  // namespace qtbackend
