// SPDX-License-Identifier: MIT
// How closely the alarm keeps to its second while the process is stopped.
//
// The main window's alarm1 is armed on the Qt platform (offscreen unless a display is chosen)
// for the time of day 20 s ahead, at a moment inside a second, so its count starts at 19 s and
// it is due on the tick 19 000 ms after the arming, on the boot clock. A helper process stops
// this one with SIGSTOP 5 s after the arming and lets it go on with SIGCONT 10 s later.
// Beside the alarm, on the same event loop, a plain QTimer of 1000 ms (Qt's default coarse
// type) counts its ticks to the same 19, as a tick-counting alarm without catch-up would.
// Each error is the firing minus the due tick.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "app/main.h"
#include "backends/qt/qt_platform.h"

namespace {

using qtbackend::BootTimeMs;

constexpr int kAheadSeconds = 20;
constexpr int kStopAfterSeconds = 5;
constexpr int kStoppedSeconds = 10;

void SleepSeconds(int seconds) {
  timespec span{seconds, 0};
  while (nanosleep(&span, &span) != 0) {
  }
}

// Waits for the byte that says the alarm is armed, then stops the parent for a while.
[[noreturn]] void StopParentLater(int armedPipe) {
  char byte;
  if (read(armedPipe, &byte, 1) == 1) {
    SleepSeconds(kStopAfterSeconds);
    kill(getppid(), SIGSTOP);
    SleepSeconds(kStoppedSeconds);
    kill(getppid(), SIGCONT);
  }
  _exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  int armed[2];
  if (pipe(armed) != 0) return 1;
  // The helper is made before any thread exists.
  const pid_t helper = fork();
  if (helper < 0) return 1;
  if (helper == 0) {
    close(armed[1]);
    StopParentLater(armed[0]);
  }
  close(armed[0]);

  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  qtbackend::QtPlatform platform;
  ui::TApplication application(platform.ports(), platform.peers());
  Tmainform* form = application.CreateForm<Tmainform>();
  auto& clock = platform.ports().clock;

  // Arm well inside a second, so that reading the clock here and in the alarm gives one count.
  platform::LocalTime now = clock.localTime();
  while (now.millisecond < 200 || now.millisecond > 800) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    now = clock.localTime();
  }
  const int alarmSecond = ((now.hour * 60 + now.minute) * 60 + now.second + kAheadSeconds) % 86400;
  char alarmTime[16];
  std::snprintf(alarmTime, sizeof alarmTime, "%02d:%02d:%02d", alarmSecond / 3600,
                alarmSecond / 60 % 60, alarmSecond % 60);
  const int count = kAheadSeconds - 1;

  std::int64_t alarmAt = -1, naiveAt = -1;
  auto quitIfDone = [&] {
    if (alarmAt >= 0 && naiveAt >= 0) app.quit();
  };
  form->alarm1->OnAlarm = [&](ui::TObject*) {
    alarmAt = BootTimeMs();
    quitIfDone();
  };
  form->alarm1->SetAlarmTime(alarmTime);
  const std::int64_t t0 = BootTimeMs();
  form->alarm1->SetActive(true);

  QTimer counting;
  counting.setInterval(1000);
  int counted = 0;
  QObject::connect(&counting, &QTimer::timeout, [&] {
    if (++counted < count) return;
    naiveAt = BootTimeMs();
    counting.stop();
    quitIfDone();
  });
  counting.start();

  if (write(armed[1], "a", 1) != 1) return 1;
  app.exec();
  waitpid(helper, nullptr, 0);

  const std::int64_t due = t0 + count * 1000LL;
  std::printf("alarm_stall_error_ms: %lld\n", static_cast<long long>(alarmAt - due));
  std::printf("naive_alarm_stall_error_ms: %lld\n", static_cast<long long>(naiveAt - due));
  return 0;
}
