// SPDX-License-Identifier: MIT
#include "backends/qt/logind_shutdown.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>

namespace qtbackend {

namespace {

// The request may wait for the user to authorise it; it runs on a worker thread.
constexpr int kPowerOffTimeoutMs = 120000;
// The identifier the shutdown privilege has on the platform the port is shaped after.
constexpr std::uint32_t kShutdownPrivilegeId = 19;

}  // namespace

bool LogindShutdown::exitWindowsEx(unsigned flags, std::uint32_t) {
  // A forced request fails at once, without reaching the bus.
  if (flags & platform::kEwxForce) return false;
  // A request with neither the shutdown nor the power-off bit set fails too, with no bus call.
  if (!(flags & (platform::kEwxShutdown | platform::kEwxPowerOff))) return false;
  const QDBusMessage reply = CallService(
      bus_(), "org.freedesktop.login1", "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
      "PowerOff", {QVariant(true)}, kPowerOffTimeoutMs);
  // Only a proper reply counts; an error reply, or no answer within the timeout, returns false.
  return reply.type() == QDBusMessage::ReplyMessage;
}

bool LogindShutdown::getVersionEx(platform::OsVersionInfo& info) {
  info.dwPlatformId = platform::kVerPlatformWin32Nt;
  utsname name{};
  if (uname(&name) == 0) {
    unsigned major = 0, minor = 0, build = 0;
    // Parts the release string lacks stay zero: "6.8" gives 6, 8, 0, and "6.8.0-45-generic" stops
    // reading at the dash, giving 6, 8, 0.
    std::sscanf(name.release, "%u.%u.%u", &major, &minor, &build);
    info.dwMajorVersion = major;
    info.dwMinorVersion = minor;
    info.dwBuildNumber = build;
  }
  // True even when uname fails; only the platform id is set then.
  return true;
}

platform::ProcessHandle LogindShutdown::getCurrentProcess() {
  return static_cast<platform::ProcessHandle>(getpid());
}

bool LogindShutdown::openProcessToken(platform::ProcessHandle process, std::uint32_t,
                                      platform::TokenHandle& token) {
  // The token is the process handle itself, the process id.
  token = process;
  return true;
}

bool LogindShutdown::lookupPrivilegeValue(const std::string& name, platform::Luid& luid) {
  // Only the shutdown privilege's name is known; any other name fails.
  if (name != platform::kSeShutdownName) return false;
  luid = {kShutdownPrivilegeId, 0};
  return true;
}

bool LogindShutdown::adjustTokenPrivileges(platform::TokenHandle, bool,
                                           const platform::TokenPrivileges&,
                                           std::uint32_t& returnLength) {
  // Nothing is adjusted, so no previous state is returned.
  returnLength = 0;
  return true;
}

}  // namespace qtbackend
