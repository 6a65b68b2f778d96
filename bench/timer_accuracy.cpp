// SPDX-License-Identifier: MIT
// How closely a countdown keeps time on the Qt backend while both cores are busy.
//
// The main window runs a real custom countdown of N seconds on the Qt platform (offscreen
// unless a display is chosen): its second tick and its end timer are watched as they reach the
// window's own handlers. Beside it, on the same event loop, a plain QTimer of 1000 ms (Qt's
// default coarse type) counts ticks and declares the end at the N-th tick, as a tick-counting
// countdown would. Lateness of tick n is its arrival minus t0 + n * 1000 ms; the end error is
// the end's arrival minus t0 + N * 1000 ms.
//
//   timer_accuracy [--seconds N]      (default 20)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "app/main.h"
#include "backends/qt/qt_platform.h"

namespace {

using qtbackend::BootTimeMs;

struct Measure {
  std::int64_t maxLateness = 0;
  std::int64_t endError = 0;
  bool ended = false;
};

// Keeps one core busy at the lowest priority until told to stop.
void Spin(const std::atomic<bool>& stop) {
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
  volatile std::uint64_t sink = 0;
  while (!stop.load(std::memory_order_relaxed)) sink = sink + 1;
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = 20;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::max(1, std::atoi(argv[i + 1]));
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  qtbackend::QtPlatform platform;
  ui::TApplication application(platform.ports(), platform.peers());
  Tmainform* form = application.CreateForm<Tmainform>();

  std::atomic<bool> stop{false};
  std::vector<std::thread> load;
  const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
  for (unsigned i = 0; i < cores; ++i) load.emplace_back(Spin, std::cref(stop));

  Measure deadline, naive;
  auto finishIfDone = [&] {
    if (deadline.ended && naive.ended) app.quit();
  };

  // The window's own handlers run as always; the benchmark only notes when they run.
  std::int64_t t0 = 0, ticks = 0;
  form->timer2->SetOnTimer([&](ui::TObject* sender) {
    ++ticks;
    deadline.maxLateness = std::max(deadline.maxLateness, BootTimeMs() - (t0 + ticks * 1000));
    form->countdown->timer2Timer(sender);
  });
  form->timer1->SetOnTimer([&](ui::TObject* sender) {
    deadline.endError = BootTimeMs() - (t0 + seconds * 1000LL);
    deadline.ended = true;
    form->countdown->timer1Timer(sender);
    finishIfDone();
  });
  form->timercustchk->SetChecked(true);
  form->timerssedt->SetText(std::to_string(seconds));
  t0 = BootTimeMs();
  form->timerstartbtn->Click();

  QTimer counting;
  counting.setInterval(1000);
  std::int64_t counted = 0;
  QObject::connect(&counting, &QTimer::timeout, [&] {
    ++counted;
    const std::int64_t now = BootTimeMs();
    naive.maxLateness = std::max(naive.maxLateness, now - (t0 + counted * 1000));
    if (counted == seconds) {
      naive.endError = now - (t0 + seconds * 1000LL);
      naive.ended = true;
      counting.stop();
      finishIfDone();
    }
  });
  counting.start();

  app.exec();
  stop = true;
  for (auto& t : load) t.join();

  std::printf("end_error_ms: %lld\n", static_cast<long long>(deadline.endError));
  std::printf("max_tick_lateness_ms: %lld\n", static_cast<long long>(deadline.maxLateness));
  std::printf("naive_end_error_ms: %lld\n", static_cast<long long>(naive.endError));
  std::printf("naive_max_tick_lateness_ms: %lld\n", static_cast<long long>(naive.maxLateness));
  return 0;
}
