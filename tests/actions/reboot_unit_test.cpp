// SPDX-License-Identifier: MIT
// The shutdown worker: its calls in their order, and its "Error " lines with and without a
// standard output.
#include <gtest/gtest.h>

#include "actions/RebootUnit.h"
#include "sim_window_test.h"

namespace {

// Gives SimWindowTest a form to build; the shutdown worker uses no controls.
class EmptyWindow final : public ui::TForm {
 public:
  explicit EmptyWindow(ui::TApplication& app) : ui::TForm(app, "emptyform") {}
};

using RebootThreadTest = SimWindowTest<EmptyWindow>;
using Calls = std::vector<std::string>;

// Each string is one platform call as the simulator records it. kError is the line written after
// each failure.
const std::string kForced = "ExitWindowsEx(5, 0)";
const std::string kVersion = "GetVersionExA(148)";
const std::string kProcess = "GetCurrentProcess";
const std::string kToken = "OpenProcessToken(self, 0x20)";
const std::string kLookup = "LookupPrivilegeValueA(SeShutdownPrivilege)";
const std::string kAdjust = "AdjustTokenPrivileges(0x44, false, {1, 19:0, 2})";
const std::string kPowerOff = "ExitWindowsEx(8, 1)";
const std::string kError = "WriteLn(Error )";

TEST_F(RebootThreadTest, AsksForcedThenPowerOffAndReportsFailuresOnStandardOutput) {
  struct Case {
    const char* what;
    // The flags choose where the sequence fails. With nt false it stops after the version check;
    // tokenOpens or privilegeKnown false stops it before AdjustTokenPrivileges; powerOffAccepted
    // false adds an error after the power-off.
    bool nt, tokenOpens, privilegeKnown, powerOffAccepted, hasOutput;
    Calls calls;
    // The standard output's text afterwards; nothing without one.
    std::optional<std::string> output;
  } cases[] = {
      {"NT family, privilege obtained",
       true,
       true,
       true,
       true,
       false,
       {kForced, kVersion, kProcess, kToken, kLookup, kAdjust, kPowerOff},
       std::nullopt},
      {"not the NT family, no standard output: the failed write ends the worker",
       false,
       true,
       true,
       true,
       false,
       {kForced, kVersion, kError},
       std::nullopt},
      {"not the NT family, standard output: the line, then the power-off",
       false,
       true,
       true,
       true,
       true,
       {kForced, kVersion, kError, kPowerOff},
       "Error \n"},
      {"the token does not open, no standard output",
       true,
       false,
       true,
       true,
       false,
       {kForced, kVersion, kProcess, kToken, kError},
       std::nullopt},
      {"the token does not open and the power-off is refused, standard output: two lines",
       true,
       false,
       true,
       false,
       true,
       {kForced, kVersion, kProcess, kToken, kError, kPowerOff, kError},
       "Error \nError \n"},
      {"the privilege is unknown, standard output",
       true,
       true,
       false,
       true,
       true,
       {kForced, kVersion, kProcess, kToken, kLookup, kError, kPowerOff},
       "Error \n"},
      {"the power-off is refused, no standard output",
       true,
       true,
       true,
       false,
       false,
       {kForced, kVersion, kProcess, kToken, kLookup, kAdjust, kPowerOff, kError},
       std::nullopt},
  };
  // A failed write ends the worker. Without standard output, the first error is the last call: a
  // token that does not open gives five calls ending in the error. With output the worker goes on
  // to the power-off, and a refused power-off adds a second "Error " line.
  for (const Case& c : cases) {
    SetUp();
    // When c.nt is false, a platform id other than the NT one is used.
    sim.shutdown.platformId = c.nt ? platform::kVerPlatformWin32Nt : 1;
    sim.shutdown.tokenOpens = c.tokenOpens;
    sim.shutdown.privilegeKnown = c.privilegeKnown;
    sim.shutdown.powerOffAccepted = c.powerOffAccepted;
    // An empty string gives the worker a standard output to write to; nullopt gives it none.
    sim.shutdown.output = c.hasOutput ? std::optional<std::string>("") : std::nullopt;
    sim.shutdown.calls.clear();
    // Creating the worker only queues it. No call is made until runWorkers.
    TRebootThread* worker = app->CreateThread<TRebootThread>(sim.shutdown, sim.shutdown);
    EXPECT_TRUE(sim.shutdown.calls.empty()) << c.what << ": it runs on its own thread";
    sim.runWorkers();
    EXPECT_TRUE(worker->Finished()) << c.what;
    EXPECT_EQ(sim.shutdown.calls, c.calls) << c.what;
    EXPECT_EQ(sim.shutdown.output, c.output) << c.what;
    EXPECT_TRUE(sim.messageBoxes.empty()) << c.what << ": nothing reaches the user";
  }
}

}  // namespace
