// SPDX-License-Identifier: MIT
// Worker threads on the simulated platform: a worker runs when the test lets the workers run
// or when the user-interface thread waits for it, so every state it passes through is seen.
#include "ui/thread.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/sim/sim_platform.h"
#include "ui/application.h"
#include "ui/exception.h"

namespace {

// Logs its name when it runs; a worker named "box" shows a message box, "failing" fails.
class LoggingThread : public ui::TThread {
 public:
  LoggingThread(ui::TApplication& app, std::vector<std::string>& log, std::string name)
      : ui::TThread(app), log_(log), name_(std::move(name)) {}

 protected:
  void Execute() override {
    log_.push_back(name_);
    if (name_ == "box") Application().Platform().dialogs.messageBox(0, "Wake up", "Horalix", 0);
    if (name_ == "failing") throw ui::Exception("no sound device");
  }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

class WorkerThreadTest : public ::testing::Test {
 protected:
  WorkerThreadTest() : app(sim.ports(), sim.peers()) {}
  ui::TThread* Start(const std::string& name) { return app.CreateThread<LoggingThread>(log, name); }

  sim::SimPlatform sim;
  ui::TApplication app;
  std::vector<std::string> log;
};

TEST_F(WorkerThreadTest, AWorkerRunsWhenLetOrWaitedForAndOnlyOnce) {
  ui::TThread* first = Start("beep 1");
  ui::TThread* box = Start("box");
  ui::TThread* last = Start("beep 2");
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(first->Finished());

  box->WaitFor();
  EXPECT_EQ(log, (std::vector<std::string>{"box"}));
  EXPECT_TRUE(box->Finished());
  ASSERT_EQ(sim.messageBoxes.size(), 1u);
  EXPECT_EQ(sim.messageBoxes[0].text, "Wake up");
  EXPECT_FALSE(last->Finished());

  sim.runWorkers();
  EXPECT_EQ(log, (std::vector<std::string>{"box", "beep 1", "beep 2"}));
  // A worker replaced by a later one of its kind is still there to wait for.
  first->WaitFor();
  last->WaitFor();
  EXPECT_TRUE(first->Finished());
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(WorkerThreadTest, AnErrorEndsTheWorkerAndShowsNothing) {
  ui::TThread* failing = Start("failing");
  failing->WaitFor();
  EXPECT_TRUE(failing->Finished());
  EXPECT_TRUE(sim.messageBoxes.empty());
}

}  // namespace
