// SPDX-License-Identifier: MIT
#include "actions/RebootUnit.h"

#include "ui/exception.h"

void TRebootThread::Execute() {
  // Accepted only where the process may shut the machine down as it is; the result does
  // not matter, the power-off below follows anyway.
  shutdown_.exitWindowsEx(platform::kEwxShutdown | platform::kEwxForce, 0);
  EnableShutdownPrivilege();
  if (!shutdown_.exitWindowsEx(platform::kEwxPowerOff, platform::kShtdnReasonMinorMaintenance)) {
    ReportError();
  }
}

void TRebootThread::EnableShutdownPrivilege() {
  platform::OsVersionInfo info;
  info.dwOSVersionInfoSize = platform::kOsVersionInfoSize;
  shutdown_.getVersionEx(info);
  if (info.dwPlatformId != platform::kVerPlatformWin32Nt) return ReportError();
  platform::TokenHandle token = 0;
  if (!shutdown_.openProcessToken(shutdown_.getCurrentProcess(), platform::kTokenAdjustPrivileges,
                                  token)) {
    return ReportError();
  }
  platform::Luid luid;
  if (!shutdown_.lookupPrivilegeValue(platform::kSeShutdownName, luid)) return ReportError();
  const platform::TokenPrivileges privileges{1, luid, platform::kSePrivilegeEnabled};
  std::uint32_t returnLength = 0;
  shutdown_.adjustTokenPrivileges(token, false, privileges, returnLength);
}

void TRebootThread::ReportError() {
  if (!output_.writeLine("Error ")) throw ui::Exception("I/O error: no standard output");
}
