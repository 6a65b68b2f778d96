// SPDX-License-Identifier: MIT
// A session that ends asks the program to quit with a signal: the main window closes through
// its close sequence, so the settings are saved, instead of the process simply ending.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "app/main.h"
#include "qt_fixture.h"

namespace {

using QtSessionQuitTest = QtAppTest;

TEST_F(QtSessionQuitTest, AQuitSignalRunsTheCloseSequenceWhichSavesTheSettings) {
  const std::filesystem::path file = settingsFolder.path + "/divivar.ini";
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    app = std::make_unique<ui::TApplication>(platform.ports(), platform.peers());
    Tmainform* form = app->CreateForm<Tmainform>();
    form->Show();
    Settle();
    std::filesystem::remove(file);
    std::raise(signal);
    for (int i = 0; i < 100 && !app->Terminated(); ++i) {
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_TRUE(app->Terminated()) << "signal " << signal;
    EXPECT_TRUE(std::filesystem::exists(file)) << "signal " << signal;
    app.reset();
  }
}

}  // namespace
