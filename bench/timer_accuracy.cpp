// SPDX-License-Identifier: MIT
// How closely a countdown keeps time on the Qt backend while both cores are busy.
//
// Busy threads, one per core at the chosen nice value, load the machine for the whole
// benchmark. Each run is a process of its own: the main window runs a real custom countdown of
// N seconds on the Qt platform (offscreen unless a display is chosen), and its second tick and
// its end timer are watched as they reach the window's own handlers. Beside it, on the same
// event loop, a precise QTimer of 1000 ms counts ticks and declares the end at the N-th tick,
// as a tick-counting countdown would. A tick's deviation is the absolute difference between
// its arrival and t0 + n * 1000 ms; the end error is the end's arrival minus t0 + N * 1000 ms.
// A last run of 20 s is stopped for 10 s in its middle (SIGSTOP, then SIGCONT, from a child
// process): the deadline-kept countdown still ends on time; the counted one ends late.
//
//   timer_accuracy [--runs N] [--seconds S] [--nice N]      (defaults 10, 20, 0)
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/main.h"
#include "backends/qt/qt_platform.h"

extern char** environ;

namespace {

constexpr int kStallRunSeconds = 20;
constexpr int kStallAfterSeconds = 5;
constexpr int kStalledSeconds = 10;
constexpr double kIntervalMs = 1000.0;

// Milliseconds on the boot clock, the clock the window's timers keep to, with the fraction.
double BootMs() {
  timespec t{};
  clock_gettime(CLOCK_BOOTTIME, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void SleepSeconds(int seconds) {
  timespec span{seconds, 0};
  while (nanosleep(&span, &span) != 0) {
  }
}

// What one countdown saw.
struct Timing {
  double endErrorMs = 0;
  double maxTickDeviationMs = 0;
  bool ended = false;

  void Tick(double now, double due) {
    maxTickDeviationMs = std::max(maxTickDeviationMs, std::fabs(now - due));
  }
};

struct RunResult {
  Timing deadline;
  Timing naive;
};

// Stops the parent for a while, from a forked child that uses only async-signal-safe calls.
void StallParentLater() {
  const pid_t parent = getpid();
  const pid_t helper = fork();
  if (helper != 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  SleepSeconds(kStallAfterSeconds);
  kill(parent, SIGSTOP);
  SleepSeconds(kStalledSeconds);
  kill(parent, SIGCONT);
  _exit(0);
}

// One countdown of the main window and one counted by a QTimer, on one event loop; prints
// what they saw and ends the process.
[[noreturn]] void OneRun(int argc, char** argv, int seconds, bool stall) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  qtbackend::QtPlatform platform;
  ui::TApplication application(platform.ports(), platform.peers());
  Tmainform* form = application.CreateForm<Tmainform>();

  RunResult result;
  ui::TObject* endSender = nullptr;
  // The window's own end handler runs after both ends are noted, so that its finish actions
  // (a message, the beeps) do not delay the counted end's arrival.
  auto finishIfDone = [&] {
    if (!result.deadline.ended || !result.naive.ended) return;
    form->countdown->timer1Timer(endSender);
    std::printf("%.3f %.3f %.3f %.3f\n", result.deadline.endErrorMs,
                result.deadline.maxTickDeviationMs, result.naive.endErrorMs,
                result.naive.maxTickDeviationMs);
    std::fflush(stdout);
    // The finish actions that the end started (the beeps on a worker thread) may still run;
    // taking the window down under them is no part of what is measured, so the run ends here.
    _exit(0);
  };

  // The window's own handlers run as always; the benchmark only notes when they run.
  double t0 = 0;
  std::int64_t ticks = 0;
  form->timer2->SetOnTimer([&](ui::TObject* sender) {
    ++ticks;
    result.deadline.Tick(BootMs(), t0 + static_cast<double>(ticks) * kIntervalMs);
    form->countdown->timer2Timer(sender);
  });
  form->timer1->SetOnTimer([&](ui::TObject* sender) {
    result.deadline.endErrorMs = BootMs() - (t0 + seconds * kIntervalMs);
    result.deadline.ended = true;
    endSender = sender;
    finishIfDone();
  });

  QTimer counting;
  counting.setTimerType(Qt::PreciseTimer);
  counting.setInterval(static_cast<int>(kIntervalMs));
  std::int64_t counted = 0;
  QObject::connect(&counting, &QTimer::timeout, [&] {
    ++counted;
    const double now = BootMs();
    result.naive.Tick(now, t0 + static_cast<double>(counted) * kIntervalMs);
    if (counted == seconds) {
      result.naive.endErrorMs = now - (t0 + seconds * kIntervalMs);
      result.naive.ended = true;
      counting.stop();
      finishIfDone();
    }
  });

  form->timercustchk->SetChecked(true);
  form->timerssedt->SetText(std::to_string(seconds));
  if (stall) StallParentLater();
  t0 = BootMs();
  form->timerstartbtn->Click();
  counting.start();
  app.exec();
  std::fprintf(stderr, "timer_accuracy: the event loop ended before the countdowns\n");
  _exit(1);
}

// Keeps one core busy at the given nice value until told to stop.
void Spin(const std::atomic<bool>& stop, int nice) {
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), nice);
  volatile std::uint64_t sink = 0;
  while (!stop.load(std::memory_order_relaxed)) sink = sink + 1;
}

// Runs this program again for one run and reads the figures it prints.
RunResult SpawnRun(const char* self, int seconds, bool stall) {
  int out[2];
  if (pipe(out) != 0) std::exit(1);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string secondsText = std::to_string(seconds);
  std::vector<const char*> args = {self, "--one-run", secondsText.c_str()};
  if (stall) args.push_back("--stall");
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, self, &actions, nullptr, const_cast<char* const*>(args.data()), environ) !=
      0) {
    std::perror("timer_accuracy: posix_spawn");
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  RunResult r;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      std::sscanf(text.c_str(), "%lf %lf %lf %lf", &r.deadline.endErrorMs,
                  &r.deadline.maxTickDeviationMs, &r.naive.endErrorMs,
                  &r.naive.maxTickDeviationMs) != 4) {
    std::fprintf(stderr, "timer_accuracy: a run failed: '%s'\n", text.c_str());
    std::exit(1);
  }
  return r;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median and the largest absolute end error, and the largest tick deviation.
void PrintSummary(const char* prefix, const std::vector<Timing>& runs) {
  std::vector<double> endErrors;
  double maxDeviation = 0;
  for (const Timing& t : runs) {
    endErrors.push_back(std::fabs(t.endErrorMs));
    maxDeviation = std::max(maxDeviation, t.maxTickDeviationMs);
  }
  std::printf("%send_error_ms_median: %.1f\n", prefix, Median(endErrors));
  std::printf("%send_error_ms_max: %.1f\n", prefix,
              *std::max_element(endErrors.begin(), endErrors.end()));
  std::printf("%stick_deviation_ms_max: %.1f\n", prefix, maxDeviation);
}

// Nothing of the user's session is used: a fresh home and runtime folder, no session bus, no
// system bus, no sound server.
void UsePrivateEnvironment(const std::filesystem::path& home) {
  std::filesystem::create_directories(home / "run");
  std::filesystem::permissions(home / "run", std::filesystem::perms::owner_all);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (home / "run/no-bus").string()).c_str(), 1);
  setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + (home / "run/no-bus").string()).c_str(), 1);
  setenv("PULSE_SERVER", ("unix:" + (home / "run/no-sound").string()).c_str(), 1);
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) unsetenv(name);
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 10;
  int seconds = 20;
  int nice = 0;
  int oneRun = 0;
  bool stall = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--runs" && hasValue) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--seconds" && hasValue) {
      seconds = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--nice" && hasValue) {
      nice = std::clamp(std::atoi(argv[++i]), -20, 19);
    } else if (arg == "--one-run" && hasValue) {
      oneRun = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--stall") {
      stall = true;
    } else {
      std::fprintf(stderr, "usage: %s [--runs N] [--seconds S] [--nice N]\n", argv[0]);
      return 2;
    }
  }

  if (oneRun > 0) {
    // A run ends with the benchmark that started it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    OneRun(argc, argv, oneRun, stall);
  }

  char homeTemplate[] = "/tmp/timer_accuracy.XXXXXX";
  if (!mkdtemp(homeTemplate)) return 1;
  const std::filesystem::path home = homeTemplate;
  UsePrivateEnvironment(home);

  std::atomic<bool> stop{false};
  std::vector<std::thread> load;
  const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
  for (unsigned i = 0; i < cores; ++i) load.emplace_back(Spin, std::cref(stop), nice);
  std::printf("load_threads: %u\nload_nice: %d\nrun_seconds: %d\n", cores, nice, seconds);
  std::fflush(stdout);

  // The runs start from the real path, so that the program finds its folder as always.
  const std::string selfPath = std::filesystem::read_symlink("/proc/self/exe").string();
  const char* self = selfPath.c_str();
  std::vector<Timing> deadline, naive;
  for (int run = 1; run <= runs; ++run) {
    const RunResult r = SpawnRun(self, seconds, false);
    std::printf(
        "run %d: end_error_ms %.1f, tick_deviation_ms_max %.1f, naive_end_error_ms %.1f, "
        "naive_tick_deviation_ms_max %.1f\n",
        run, r.deadline.endErrorMs, r.deadline.maxTickDeviationMs, r.naive.endErrorMs,
        r.naive.maxTickDeviationMs);
    std::fflush(stdout);
    deadline.push_back(r.deadline);
    naive.push_back(r.naive);
  }
  PrintSummary("", deadline);
  PrintSummary("naive_", naive);
  std::fflush(stdout);

  const RunResult stalled = SpawnRun(self, kStallRunSeconds, true);
  std::printf("stall_end_error_ms: %.1f\n", stalled.deadline.endErrorMs);
  std::printf("naive_stall_end_error_ms: %.1f\n", stalled.naive.endErrorMs);

  stop = true;
  for (auto& t : load) t.join();
  std::filesystem::remove_all(home);
  return 0;
}
