// SPDX-License-Identifier: MIT
// Starts programs on the current X display and measures their start, memory and idle cost.
//
// Each start is timed from the fork to the MapNotify of the first top-level window, which
// this X client sees because it selects SubstructureNotify on the root window before the
// fork, and on to the first drawing into that window: a damage object is made for each
// top-level window as it is created, and its first report after the map is the first paint.
// A program may map its window before it has anything to draw, or draw before it maps;
// both times are printed. A subject that shows only an icon in the notification area is timed
// by the icon, the window that the area takes in. Memory comes from /proc/PID/status a few
// seconds after the map; the cost of a phase is the CPU time and the voluntary context switches
// of all the process's threads over it (see UsageTracker). The subjects take turns start by
// start and phase by phase, in an order that flips every round, so that a drift of the machine
// weighs on all of them alike. Meant to be run by bench/footprint inside a private X session;
// every started process is ended before the next.
//
//   footprint_probe [--starts N] [--settle S] [--phase S] [--log-dir DIR]
//                   --program IDLE_EXE COUNTDOWN_EXE --bare EXE [--peer NAME EXE]...
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t kNsPerMs = 1'000'000;
constexpr std::int64_t kNsPerS = 1'000'000'000;
constexpr int kMapTimeoutS = 30;
constexpr int kTermGraceMs = 5000;
// How often a phase's threads are read: see UsageTracker.
constexpr int kSampleMs = 100;
constexpr const char* kSettingsFileName = "divivar.ini";
constexpr const char* kCountdownTitleSuffix = " - Time Left";

// The program's settings: the countdown mode with a custom duration of 1:00:00, and whether
// it starts at once.
std::string SettingsText(bool startAtOnce) {
  return std::string("[$y567g]\nhh00ffx8=0\n[$y568g]\nhh01ffx0=1\nhh01ffx1=0\nhh01ffxx2=") +
         (startAtOnce ? "1" : "0") + "\n[$y569g]\nhh02ffx0=1\nhh02ffx1=0\nhh02ffx2=0\n";
}

[[noreturn]] void Fail(const std::string& message);

std::int64_t NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return std::int64_t{t.tv_sec} * kNsPerS + t.tv_nsec;
}

void SleepUntilNs(std::int64_t deadline) {
  const timespec t{static_cast<time_t>(deadline / kNsPerS), static_cast<long>(deadline % kNsPerS)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
  }
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Directory(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The process group of the subject that runs, so that an interrupted run ends it too.
volatile sig_atomic_t gRunningGroup = 0;

void OnInterrupt(int signal) {
  if (gRunningGroup > 0) kill(-gRunningGroup, SIGKILL);
  _exit(128 + signal);
}

// The X connection: the root window's substructure events and the window names.
class Display {
 public:
  Display() {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) Fail("cannot connect to the X display");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the selection is in force before any subject starts.
    xcb_generic_error_t* error = xcb_request_check(
        connection_,
        xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &mask));
    if (error) {
      std::free(error);
      Fail("cannot select the root window's substructure events");
    }
    netWmName_ = Atom("_NET_WM_NAME");
    utf8String_ = Atom("UTF8_STRING");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (!damage || !damage->present) Fail("the X server has no DAMAGE extension");
    damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    std::free(xcb_damage_query_version_reply(
        connection_, xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION, 0), nullptr));
  }
  ~Display() { xcb_disconnect(connection_); }
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Forgets the events of earlier subjects.
  void DrainEvents() {
    xcb_flush(connection_);
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
  }

  struct Shown {
    std::int64_t mapNs = 0;
    std::int64_t paintNs = 0;
  };

  // Waits for a top-level window to be mapped and then drawn into, and returns the times
  // each was seen; gives up when the process ends first or the time runs out.
  std::optional<Shown> WaitForMapAndPaint(pid_t pid, std::int64_t deadline) {
    const int fd = xcb_get_file_descriptor(connection_);
    Shown shown;
    xcb_window_t mapped = XCB_NONE;
    // The window drawn into before any window was mapped.
    xcb_window_t drawnBeforeMap = XCB_NONE;
    for (;;) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const std::int64_t seen = NowNs();
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
          const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
          // A window that cannot be drawn into (input-only) refuses the object: the error
          // comes back as an event and is dropped here.
          if (!created->override_redirect) {
            xcb_damage_create(connection_, xcb_generate_id(connection_), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection_);
          }
        } else if (type == XCB_MAP_NOTIFY && mapped == XCB_NONE) {
          const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
          // A window's own map (event == window) comes only from a docked icon's.
          if (!map->override_redirect || map->event == map->window) {
            mapped = map->window;
            shown.mapNs = seen;
            // Drawn before the map: the drawing shows as the window is mapped.
            if (shown.paintNs == 0 && drawnBeforeMap == mapped) shown.paintNs = seen;
          }
        } else if (type == XCB_REPARENT_NOTIFY && mapped == XCB_NONE) {
          // Without a window manager only a notification area takes a top-level window in:
          // the subject's icon docks there, and the icon is what the subject shows. Its map
          // happens inside the area, where the root window's events do not reach, so the icon
          // window's own are watched; it may have been mapped already. Qt makes the icon
          // override-redirect, so it got no damage object when it was created.
          const auto* reparent = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
          if (reparent->parent != root_) {
            if (reparent->override_redirect) {
              xcb_damage_create(connection_, xcb_generate_id(connection_), reparent->window,
                                XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            }
            const std::uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(connection_, reparent->window, XCB_CW_EVENT_MASK,
                                         &structure);
            xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
                connection_, xcb_get_window_attributes(connection_, reparent->window), nullptr);
            if (attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED) {
              mapped = reparent->window;
              shown.mapNs = NowNs();
              if (shown.paintNs == 0 && drawnBeforeMap == mapped) shown.paintNs = shown.mapNs;
            }
            std::free(attributes);
          }
        } else if (type == damageNotify_) {
          const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
          if (mapped == XCB_NONE) {
            drawnBeforeMap = damage->drawable;
          } else if (damage->drawable == mapped && shown.paintNs == 0) {
            shown.paintNs = seen;
          }
        }
        std::free(event);
        if (shown.mapNs != 0 && shown.paintNs != 0) return shown;
      }
      if (xcb_connection_has_error(connection_)) Fail("the X connection broke");
      if (waitpid(pid, nullptr, WNOHANG) == pid) return std::nullopt;
      const std::int64_t left = deadline - NowNs();
      if (left <= 0) return std::nullopt;
      // A short wait, so that a subject that dies is noticed.
      pollfd p{fd, POLLIN, 0};
      poll(&p, 1, static_cast<int>(std::min<std::int64_t>(left / kNsPerMs + 1, 100)));
    }
  }

  // The names of the top-level windows that are shown now.
  std::vector<std::string> ShownWindowNames() {
    std::vector<std::string> names;
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr);
    if (!tree) return names;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
      xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
          connection_, xcb_get_window_attributes(connection_, children[i]), nullptr);
      const bool shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
                         !attributes->override_redirect;
      std::free(attributes);
      if (shown) names.push_back(WindowName(children[i]));
    }
    std::free(tree);
    return names;
  }

 private:
  xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    if (!reply) Fail(std::string("cannot intern ") + name);
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
  }

  std::string Property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, property, type, 0, 1024), nullptr);
    if (!reply) return {};
    std::string value(static_cast<const char*>(xcb_get_property_value(reply)),
                      static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
    return value;
  }

  std::string WindowName(xcb_window_t window) {
    std::string name = Property(window, netWmName_, utf8String_);
    return name.empty() ? Property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) : name;
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  xcb_atom_t netWmName_ = XCB_NONE;
  xcb_atom_t utf8String_ = XCB_NONE;
  int damageNotify_ = -1;
};

std::unique_ptr<Display> gDisplay;
std::string gLogDir = "/tmp";

[[noreturn]] void Fail(const std::string& message) {
  if (gRunningGroup > 0) kill(-gRunningGroup, SIGKILL);
  std::fprintf(stderr, "footprint_probe: %s\n", message.c_str());
  std::exit(1);
}

struct Usage {
  std::int64_t cpuNs = 0;
  std::int64_t voluntarySwitches = 0;
};

// The "Name:   value" field of a status file, or -1.
std::int64_t StatusField(const std::string& path, const std::string& name) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, name.size() + 1, name + ":") == 0) {
      return std::strtoll(line.c_str() + name.size() + 1, nullptr, 10);
    }
  }
  return -1;
}

// CPU time on the scheduler's clock, in ns; utime + stime in clock ticks where the kernel
// keeps no schedstat.
std::int64_t TaskCpuNs(const std::string& task) {
  std::ifstream schedstat(task + "/schedstat");
  long long ns = 0;
  if (schedstat >> ns) return ns;
  std::ifstream statFile(task + "/stat");
  std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
  // The fields after the command name, which may itself hold spaces and parentheses.
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  long long utime = 0, stime = 0;
  // utime and stime are the 14th and 15th fields; the 3rd (the state) comes first here.
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::atoll(field.c_str());
    if (i == 15) stime = std::atoll(field.c_str());
  }
  return (utime + stime) * (kNsPerS / sysconf(_SC_CLK_TCK));
}

// The CPU time and the voluntary context switches of a process over a phase, counted thread by
// thread. The kernel keeps a thread's counts only while the thread lives (an ended thread's go
// into totals that only the process itself can read), so a sum over the live threads at two
// moments loses the counts of every thread that ended in between and can even come out
// negative. Each thread is therefore followed by its id from the phase's start, sampled every
// kSampleMs: a thread alive at the start counts from its count then, one born during the phase
// counts from zero, and one that ends keeps what it had at its last sample. Only a thread's
// last moments before it ends go uncounted, never more than one sampling period's worth.
class UsageTracker {
 public:
  explicit UsageTracker(pid_t pid) : tasks_("/proc/" + std::to_string(pid) + "/task") {
    Read(true);
  }

  void Sample() { Read(false); }

  Usage Total() const {
    Usage total = ended_;
    for (const auto& entry : seen_) {
      const Task& task = entry.second;
      total.cpuNs += task.last.cpuNs - task.base.cpuNs;
      total.voluntarySwitches += task.last.voluntarySwitches - task.base.voluntarySwitches;
    }
    return total;
  }

 private:
  struct Task {
    Usage base;
    Usage last;
  };

  void Read(bool atStart) {
    DIR* dir = opendir(tasks_.c_str());
    if (!dir) Fail("the subject ended during a phase");
    while (dirent* entry = readdir(dir)) {
      if (entry->d_name[0] == '.') continue;
      const std::string task = tasks_ + "/" + entry->d_name;
      // The CPU time first: when the switches can still be read after it, the thread was
      // alive for both readings.
      const std::int64_t cpuNs = TaskCpuNs(task);
      const std::int64_t switches = StatusField(task + "/status", "voluntary_ctxt_switches");
      if (switches < 0) continue;
      const Usage now{cpuNs, switches};
      const long tid = std::strtol(entry->d_name, nullptr, 10);
      auto seen = seen_.find(tid);
      if (seen == seen_.end()) {
        seen_.emplace(tid, Task{atStart ? now : Usage{}, now});
        continue;
      }
      Task& t = seen->second;
      if (now.voluntarySwitches < t.last.voluntarySwitches || now.cpuNs < t.last.cpuNs) {
        // The id was given to a new thread: the old one's counts stay, the new one counts
        // from zero.
        ended_.cpuNs += t.last.cpuNs - t.base.cpuNs;
        ended_.voluntarySwitches += t.last.voluntarySwitches - t.base.voluntarySwitches;
        t.base = Usage{};
      }
      t.last = now;
    }
    closedir(dir);
  }

  std::string tasks_;
  std::map<long, Task> seen_;
  Usage ended_;
};

// A subject that ended or timed out before it showed a window.
struct NoWindow : std::runtime_error {
  using std::runtime_error::runtime_error;
};

double Mib(std::int64_t kib) {
  return static_cast<double>(kib) / 1024.0;
}

// One subject started and watched until its window is mapped.
class Run {
 public:
  // Starts the executable in its own folder and process group, its output in a log file.
  explicit Run(const std::string& exe) {
    const std::string log = gLogDir + "/" + BaseName(exe) + ".log";
    gDisplay->DrainEvents();
    const pid_t parent = getpid();
    start_ = NowNs();
    pid_ = fork();
    if (pid_ < 0) Fail("fork failed");
    if (pid_ == 0) {
      setpgid(0, 0);
      // The subject goes with this driver, however the driver ends.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != parent) _exit(127);
      const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      if (out >= 0) {
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
      }
      const std::string dir = Directory(exe);
      if (chdir(dir.c_str()) != 0) _exit(127);
      execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    setpgid(pid_, pid_);
    gRunningGroup = pid_;
    const std::optional<Display::Shown> shown =
        gDisplay->WaitForMapAndPaint(pid_, start_ + kMapTimeoutS * kNsPerS);
    if (!shown) {
      End();
      throw NoWindow(exe + " showed no window");
    }
    map_ = shown->mapNs;
    paint_ = shown->paintNs;
  }
  ~Run() { End(); }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  pid_t Pid() const { return pid_; }
  std::int64_t MapNs() const { return map_; }
  double StartToMapMs() const { return static_cast<double>(map_ - start_) / kNsPerMs; }
  double StartToPaintMs() const { return static_cast<double>(paint_ - start_) / kNsPerMs; }
  bool Alive() { return !reaped_ && waitpid(pid_, nullptr, WNOHANG) == 0; }

  // Asks the subject to end, then ends its whole process group.
  void End() {
    if (pid_ <= 0) return;
    if (!reaped_) {
      kill(pid_, SIGTERM);
      const std::int64_t deadline = NowNs() + kTermGraceMs * kNsPerMs;
      while (waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (NowNs() > deadline) {
          kill(-pid_, SIGKILL);
          waitpid(pid_, nullptr, 0);
          break;
        }
        SleepUntilNs(NowNs() + 10 * kNsPerMs);
      }
    }
    kill(-pid_, SIGKILL);
    reaped_ = true;
    gRunningGroup = 0;
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
  bool reaped_ = false;
  std::int64_t start_ = 0;
  std::int64_t map_ = 0;
  std::int64_t paint_ = 0;
};

struct PhaseFigures {
  double vmhwmMib = 0;
  double vmrssMib = 0;
  double cpuMs = 0;
  std::int64_t voluntarySwitches = 0;
  std::string title;
};

struct Options {
  int starts = 7;
  int settleS = 3;
  int phaseS = 60;
};

// A start, the settling time, the memory, then a phase of the given length.
PhaseFigures MeasurePhase(const std::string& exe, const Options& options, bool wantTitle) {
  Run run(exe);
  PhaseFigures figures;
  const std::int64_t settled = run.MapNs() + options.settleS * kNsPerS;
  SleepUntilNs(settled);
  const std::string status = "/proc/" + std::to_string(run.Pid()) + "/status";
  figures.vmhwmMib = Mib(StatusField(status, "VmHWM"));
  figures.vmrssMib = Mib(StatusField(status, "VmRSS"));
  UsageTracker usage(run.Pid());
  const std::int64_t end = settled + options.phaseS * kNsPerS;
  for (std::int64_t next = settled + kSampleMs * kNsPerMs; next < end;
       next += kSampleMs * kNsPerMs) {
    SleepUntilNs(next);
    usage.Sample();
  }
  SleepUntilNs(end);
  usage.Sample();
  if (!run.Alive()) Fail(exe + " ended during the phase");
  const Usage phase = usage.Total();
  figures.cpuMs = static_cast<double>(phase.cpuNs) / kNsPerMs;
  figures.voluntarySwitches = phase.voluntarySwitches;
  if (wantTitle) {
    for (const std::string& name : gDisplay->ShownWindowNames()) {
      const std::size_t n = std::strlen(kCountdownTitleSuffix);
      if (name.size() >= n && name.compare(name.size() - n, n, kCountdownTitleSuffix) == 0) {
        figures.title = name;
      }
    }
    if (figures.title.empty())
      Fail(exe + " shows no countdown: no window title ends in '" + kCountdownTitleSuffix + "'");
  }
  return figures;
}

struct Subject {
  std::string prefix;  // "", "bare_", "peer_<name>_"
  std::string idleExe;
  std::string countdownExe;  // empty: the subject has no countdown phase
  bool writesSettings = false;
  bool optional = false;  // a peer that shows no window is left out, not an error
  std::string missing;    // why an optional subject was left out
  std::vector<double> startToMapMs;
  std::vector<double> startToPaintMs;
  PhaseFigures idle;
  PhaseFigures countdown;
};

void WriteSettings(const std::string& exe, bool startAtOnce) {
  std::ofstream out(Directory(exe) + "/" + kSettingsFileName, std::ios::trunc);
  out << SettingsText(startAtOnce);
  if (!out) Fail("cannot write the settings file beside " + exe);
}

void Print(const std::string& name, double value, int decimals = 1) {
  std::printf("%s: %.*f\n", name.c_str(), decimals, value);
  std::fflush(stdout);
}

// Visits the subjects in one order on even rounds and in the reverse order on odd ones,
// leaving out an optional one that showed no window.
template <typename F>
void InTurn(std::vector<Subject>& subjects, int round, F visit) {
  auto guarded = [&visit](Subject& s) {
    if (!s.missing.empty()) return;
    try {
      visit(s);
    } catch (const NoWindow& e) {
      if (!s.optional) Fail(e.what());
      s.missing = e.what();
    }
  };
  if (round % 2 == 0) {
    for (Subject& s : subjects) guarded(s);
  } else {
    for (auto s = subjects.rbegin(); s != subjects.rend(); ++s) guarded(*s);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::vector<Subject> subjects;
  auto need = [&](int i, int count) {
    if (i + count >= argc) Fail(std::string("missing value after ") + argv[i]);
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--starts") {
      need(i, 1);
      options.starts = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--settle") {
      need(i, 1);
      options.settleS = std::max(0, std::atoi(argv[++i]));
    } else if (arg == "--phase") {
      need(i, 1);
      options.phaseS = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--log-dir") {
      need(i, 1);
      gLogDir = argv[++i];
    } else if (arg == "--program") {
      need(i, 2);
      subjects.push_back({"", argv[i + 1], argv[i + 2], true, false, {}, {}, {}, {}, {}});
      i += 2;
    } else if (arg == "--bare") {
      need(i, 1);
      // The bare window always shows a running clock, so its countdown phase is an idle one.
      subjects.push_back({"bare_", argv[i + 1], argv[i + 1], false, false, {}, {}, {}, {}, {}});
      i += 1;
    } else if (arg == "--peer") {
      need(i, 2);
      subjects.push_back({std::string("peer_") + argv[i + 1] + "_",
                          argv[i + 2],
                          "",
                          false,
                          true,
                          {},
                          {},
                          {},
                          {},
                          {}});
      i += 2;
    } else {
      Fail("unknown argument " + arg);
    }
  }
  if (subjects.empty()) Fail("nothing to measure");

  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
  // Ends with the script that started it, taking the subject that runs along.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  gDisplay = std::make_unique<Display>();

  for (int round = 0; round < options.starts; ++round) {
    InTurn(subjects, round, [&](Subject& s) {
      if (s.writesSettings) WriteSettings(s.idleExe, false);
      const Run run(s.idleExe);
      s.startToMapMs.push_back(run.StartToMapMs());
      s.startToPaintMs.push_back(run.StartToPaintMs());
    });
  }
  InTurn(subjects, 0, [&](Subject& s) {
    if (s.writesSettings) WriteSettings(s.idleExe, false);
    s.idle = MeasurePhase(s.idleExe, options, false);
  });
  InTurn(subjects, 1, [&](Subject& s) {
    if (s.countdownExe.empty()) return;
    if (s.writesSettings) WriteSettings(s.countdownExe, true);
    s.countdown = MeasurePhase(s.countdownExe, options, s.writesSettings);
  });
  gDisplay.reset();

  std::printf("starts: %d\nsettle_s: %d\nphase_s: %d\n", options.starts, options.settleS,
              options.phaseS);
  for (const Subject& s : subjects) {
    if (!s.missing.empty()) {
      std::printf("%sleft_out: %s\n", s.prefix.c_str(), s.missing.c_str());
      continue;
    }
    Print(s.prefix + "start_to_map_ms", Median(s.startToMapMs));
    Print(s.prefix + "start_to_paint_ms", Median(s.startToPaintMs));
    Print(s.prefix + "vmhwm_mib", s.idle.vmhwmMib);
    Print(s.prefix + "vmrss_mib", s.idle.vmrssMib);
    Print(s.prefix + "idle_cpu_ms", s.idle.cpuMs);
    Print(s.prefix + "idle_vol_cs", static_cast<double>(s.idle.voluntarySwitches), 0);
    if (s.countdownExe.empty()) continue;
    Print(s.prefix + "countdown_cpu_ms", s.countdown.cpuMs);
    Print(s.prefix + "countdown_vol_cs", static_cast<double>(s.countdown.voluntarySwitches), 0);
    if (!s.countdown.title.empty()) {
      std::printf("%scountdown_title: %s\n", s.prefix.c_str(), s.countdown.title.c_str());
    }
  }
  const Subject* program = nullptr;
  const Subject* bare = nullptr;
  for (const Subject& s : subjects) {
    if (s.prefix.empty()) program = &s;
    if (s.prefix == "bare_") bare = &s;
  }
  if (program && bare) {
    Print("ratio_start_to_map", Median(program->startToMapMs) / Median(bare->startToMapMs), 2);
    Print("ratio_start_to_paint", Median(program->startToPaintMs) / Median(bare->startToPaintMs),
          2);
    Print("ratio_vmrss_minus_bare_mib", program->idle.vmrssMib - bare->idle.vmrssMib);
    Print("ratio_countdown_cpu", program->countdown.cpuMs / bare->countdown.cpuMs, 2);
  }
  if (program) {
    Print("countdown_vol_cs_per_s",
          static_cast<double>(program->countdown.voluntarySwitches) / options.phaseS, 2);
  }
  return 0;
}
