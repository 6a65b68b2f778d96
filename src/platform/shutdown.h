// SPDX-License-Identifier: MIT
// Shutting the machine down, in the shape of the system calls that ask for it: the request
// itself, the platform family, and the steps that give the process the shutdown privilege.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Request flags, with the classic numeric values.
constexpr unsigned kEwxShutdown = 0x01;
constexpr unsigned kEwxForce = 0x04;
constexpr unsigned kEwxPowerOff = 0x08;
// The reason given with a power-off: planned maintenance.
constexpr std::uint32_t kShtdnReasonMinorMaintenance = 1;

constexpr std::uint32_t kVerPlatformWin32Nt = 2;
constexpr std::uint32_t kOsVersionInfoSize = 148;
constexpr std::uint32_t kTokenAdjustPrivileges = 0x20;
constexpr std::uint32_t kSePrivilegeEnabled = 2;
inline constexpr const char* kSeShutdownName = "SeShutdownPrivilege";

using ProcessHandle = std::uintptr_t;
using TokenHandle = std::uintptr_t;

struct OsVersionInfo {
  std::uint32_t dwOSVersionInfoSize = 0;
  std::uint32_t dwMajorVersion = 0;
  std::uint32_t dwMinorVersion = 0;
  std::uint32_t dwBuildNumber = 0;
  std::uint32_t dwPlatformId = 0;
};

// A locally unique identifier of a privilege.
struct Luid {
  std::uint32_t LowPart = 0;
  std::int32_t HighPart = 0;
};

// A privilege set with one entry.
struct TokenPrivileges {
  std::uint32_t PrivilegeCount = 0;
  Luid PrivilegeLuid;
  std::uint32_t Attributes = 0;
};

// Takes calls from any thread. A call returns once the system has answered it.
class Shutdown {
 public:
  virtual ~Shutdown() = default;
  // Asks the system to end the session and shut down as the flags say; true when the
  // request was accepted.
  virtual bool exitWindowsEx(unsigned flags, std::uint32_t reason) = 0;
  // Fills in the platform family and version; the size must be set first.
  virtual bool getVersionEx(OsVersionInfo& info) = 0;
  virtual ProcessHandle getCurrentProcess() = 0;
  virtual bool openProcessToken(ProcessHandle process, std::uint32_t desiredAccess,
                                TokenHandle& token) = 0;
  // The identifier of a privilege on the local system.
  virtual bool lookupPrivilegeValue(const std::string& name, Luid& luid) = 0;
  virtual bool adjustTokenPrivileges(TokenHandle token, bool disableAllPrivileges,
                                     const TokenPrivileges& newState,
                                     std::uint32_t& returnLength) = 0;
};

// The process's standard output. Takes calls from any thread.
class StandardOutput {
 public:
  virtual ~StandardOutput() = default;
  // Writes the text and a line break; false when the process has no usable standard output
  // or the write fails.
  virtual bool writeLine(const std::string& text) = 0;
  // The same on the standard error.
  virtual bool writeErrorLine(const std::string& text) = 0;
  // The program has answered its command line and runs on: what it writes from now on answers
  // no one who typed a command. A backend that shows the answers in the console the command was
  // typed in stops looking for that console here.
  virtual void commandLineAnswered() {}
};

}  // namespace platform
