// SPDX-License-Identifier: MIT
// The shutdown port on systemd-logind: a power-off asked of the login manager, which lets the
// session close its programs in order. A forced end is never granted to the program.
#pragma once

#include "backends/qt/system_bus.h"
#include "platform/shutdown.h"

namespace qtbackend {

// Takes calls from any thread.
class LogindShutdown final : public platform::Shutdown {
 public:
  explicit LogindShutdown(BusFactory bus = SystemBus()) : bus_(std::move(bus)) {}

  // A forced request fails, as it does for a process without the privilege to force one; a
  // shutdown or power-off request is logind's PowerOff, interactive, so that the desktop may
  // ask the user for authorisation.
  bool exitWindowsEx(unsigned flags, std::uint32_t reason) override;
  // The family whose process enables a privilege before it asks: the steps are no-ops here,
  // since logind decides per request.
  bool getVersionEx(platform::OsVersionInfo& info) override;
  platform::ProcessHandle getCurrentProcess() override;
  bool openProcessToken(platform::ProcessHandle process, std::uint32_t desiredAccess,
                        platform::TokenHandle& token) override;
  bool lookupPrivilegeValue(const std::string& name, platform::Luid& luid) override;
  bool adjustTokenPrivileges(platform::TokenHandle token, bool disableAllPrivileges,
                             const platform::TokenPrivileges& newState,
                             std::uint32_t& returnLength) override;

 private:
  BusFactory bus_;
};

}  // namespace qtbackend
