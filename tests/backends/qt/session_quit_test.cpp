// SPDX-License-Identifier: MIT
// A session that ends asks the program to quit with a signal, the session manager's request to
// save, its "Die", or an end of Qt's loop: the main window closes through its close sequence,
// so the settings are saved and a set alarm is registered to start with the next session,
// instead of the process simply ending. A program that closed saves nothing a second time.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSessionManager>
#include <QTimer>
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/main.h"
#include "qt_fixture.h"

namespace {

namespace fs = std::filesystem;

// Counts the files put in place in the watched folders, by name: a save writes a file beside
// its target and renames it over the target.
class FilesPutInPlace {
 public:
  FilesPutInPlace() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
  ~FilesPutInPlace() { ::close(fd_); }
  FilesPutInPlace(const FilesPutInPlace&) = delete;
  FilesPutInPlace& operator=(const FilesPutInPlace&) = delete;

  void watch(const fs::path& folder) { inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO); }

  // Counts from here on.
  void restart() {
    count({});
    counts_.clear();
  }

  int count(const std::string& name) {
    alignas(inotify_event) std::array<char, 4096> buffer{};
    ssize_t length = 0;
    while ((length = ::read(fd_, buffer.data(), buffer.size())) > 0) {
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
        if (event->len > 0) ++counts_[event->name];
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return counts_[name];
  }

 private:
  int fd_;
  std::map<std::string, int> counts_;
};

class QtSessionQuitTest : public QtAppTest {
 protected:
  // The alarm's registration goes to an autostart folder of the test's own, never the user's;
  // the platform reads the folder's place when the fixture makes it.
  static void SetUpTestSuite() {
    if (const char* previous = std::getenv("XDG_CONFIG_HOME")) previousConfigHome = previous;
    std::string pattern = (fs::temp_directory_path() / "horalix-config-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    configHome = pattern;
    fs::create_directories(autostartFolder());
    setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
  }
  static void TearDownTestSuite() {
    if (previousConfigHome) {
      setenv("XDG_CONFIG_HOME", previousConfigHome->c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
    std::error_code ec;
    fs::remove_all(configHome, ec);
  }

  // The main form, shown, started from a settings file with the alarm set for a time hours
  // away: the start sets the alarm, so the close registers the program for the next session.
  Tmainform* ShowMainFormWithAnAlarm() {
    const std::time_t later = std::time(nullptr) + 3 * 3600;
    std::tm local{};
    localtime_r(&later, &local);
    const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    std::ofstream(settingsFile()) << "[$y567g]\nhh00ffx6=" << (local.tm_hour < 12 ? 0 : 1)
                                  << "\n[$y568g]\nhh01ffxx7=1\n[$y569g]\nhh02ffx3=" << hour
                                  << "\nhh02ffx4=" << local.tm_min << "\n";
    fs::remove(autostartFolder() / kEntry);
    Tmainform* form = ShowMainForm();
    writes.watch(settingsFolder.path);
    writes.watch(autostartFolder());
    writes.restart();
    return form;
  }

  Tmainform* ShowMainForm() {
    app = std::make_unique<ui::TApplication>(platform.ports(), platform.peers());
    Tmainform* form = app->CreateForm<Tmainform>();
    form->Show();
    Settle();
    return form;
  }

  void WaitUntilTerminated() {
    for (int i = 0; i < 100 && !app->Terminated(); ++i) {
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
  }

  int saves() { return writes.count(kSettings); }
  int registrations() { return writes.count(kEntry); }

  fs::path settingsFile() const { return fs::path(settingsFolder.path) / kSettings; }
  static fs::path autostartFolder() { return fs::path(configHome) / "autostart"; }

  static constexpr const char* kSettings = "divivar.ini";
  static constexpr const char* kEntry = "horalix.desktop";
  static inline std::string configHome;
  static inline std::optional<std::string> previousConfigHome;
  FilesPutInPlace writes;
};

TEST_F(QtSessionQuitTest, AQuitSignalRunsTheCloseSequenceWhichSavesTheSettings) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    ShowMainForm();
    fs::remove(settingsFile());
    std::raise(signal);
    WaitUntilTerminated();
    EXPECT_TRUE(app->Terminated()) << "signal " << signal;
    EXPECT_TRUE(fs::exists(settingsFile())) << "signal " << signal;
    app.reset();
  }
}

// Asks the program to quit the way the session does when it ends without a signal.
struct SessionRequest {
  const char* name;
  std::function<void()> send;
};

void EndQtsLoop() {
  // Qt's loop ending for a reason of its own announces itself with this signal.
  QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection);
}

void AskToSaveBeforeTheSessionEnds() {
  auto* manager = qApp->findChild<QSessionManager*>();
  ASSERT_NE(manager, nullptr);
  Q_EMIT qGuiApp->commitDataRequest(*manager);
}

void TellToDie() {
  // What Qt does with the session manager's "Die": the application is asked to quit, which
  // closes its windows first.
  QEvent quit(QEvent::Quit);
  QCoreApplication::sendEvent(qApp, &quit);
}

const SessionRequest kSessionRequests[] = {
    {"the end of Qt's loop", EndQtsLoop},
    {"the session manager's request to save", AskToSaveBeforeTheSessionEnds},
    {"the session manager's Die", TellToDie},
};

TEST_F(QtSessionQuitTest, ASessionRequestRunsTheCloseSequenceOnce) {
  for (const SessionRequest& request : kSessionRequests) {
    ShowMainFormWithAnAlarm();
    request.send();
    WaitUntilTerminated();
    EXPECT_TRUE(app->Terminated()) << request.name;
    EXPECT_EQ(saves(), 1) << request.name;
    EXPECT_EQ(registrations(), 1) << request.name << ": the alarm is registered once";

    // The session's requests that follow (a save request before its Die, the end of the loop
    // after either) find the program closed.
    for (const SessionRequest& later : kSessionRequests) later.send();
    QApplication::processEvents();
    EXPECT_EQ(saves(), 1) << request.name << ", then every request again";
    EXPECT_EQ(registrations(), 1) << request.name << ", then every request again";
    app.reset();
  }
}

TEST_F(QtSessionQuitTest, TheProgramsOwnCloseSavesOnceThoughItsLoopEnds) {
  Tmainform* form = ShowMainFormWithAnAlarm();
  QTimer::singleShot(0, [form] { form->Close(); });
  // A loop that does not end by itself fails the test rather than hanging it.
  QTimer limit;
  QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  limit.start(10000);
  EXPECT_EQ(app->Run(), 0);
  EXPECT_TRUE(app->Terminated());
  EXPECT_EQ(saves(), 1);
  EXPECT_EQ(registrations(), 1);
}

// The session asks again while the error box of a save that failed waits for the user (a
// session manager's SIGTERM, then another): the second request ends the program at once, with
// the old file as it was, instead of stacking a second box and keeping the program alive.
TEST_F(QtSessionQuitTest, ASecondRequestWhileTheFailedSavesBoxIsOpenEndsTheProgram) {
  ShowMainForm();
  // A folder where the file should be: no save can replace it, not even as root.
  fs::remove(settingsFile());
  fs::create_directory(settingsFile());
  auto openBoxes = [] {
    int boxes = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (qobject_cast<QMessageBox*>(widget) && widget->isVisible()) ++boxes;
    }
    return boxes;
  };
  int mostBoxes = 0;
  int ticks = 0;
  bool askedAgain = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    mostBoxes = std::max(mostBoxes, openBoxes());
    if (mostBoxes > 0 && !askedAgain) {
      askedAgain = true;
      std::raise(SIGTERM);
    }
    // A box that stays open would hold the test: it fails instead.
    if (++ticks == 300) {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget)) box->reject();
      }
    }
  });
  watch.start(10);
  std::raise(SIGTERM);
  WaitUntilTerminated();
  watch.stop();
  EXPECT_TRUE(askedAgain) << "the failed save showed no error box";
  EXPECT_TRUE(app->Terminated());
  EXPECT_EQ(mostBoxes, 1);
  EXPECT_EQ(openBoxes(), 0);
  EXPECT_TRUE(fs::is_directory(settingsFile()));
  fs::remove(settingsFile());
}

}  // namespace
