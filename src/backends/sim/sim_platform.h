// SPDX-License-Identifier: MIT
// A deterministic platform for tests: virtual time that the test advances, and a record of
// every platform call that a user could observe.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backends/common/ini_settings.h"
#include "backends/common/timer_queue.h"
#include "backends/sim/sim_shell.h"
#include "platform/platform.h"
#include "ui/peer.h"

namespace sim {

struct MessageBoxCall {
  platform::WindowHandle owner;
  std::string text;
  std::string caption;
  unsigned flags;
  // The program closed it before the user answered.
  bool dismissed = false;
};

struct OpenFileCall {
  platform::WindowHandle owner;
  std::string title;
  std::string filter;
  std::string initialFile;
};

// A popup menu shown: where, and the captions of its visible items in order.
struct PopupCall {
  int x, y;
  std::vector<std::string> captions;
};

struct WindowState {
  // Given an opacity once: from then on the window is ready for another (Windows keeps it a
  // layered window).
  bool layered = false;
  int alpha = 255;
  bool topmost = false;
};

// The settings file in memory.
class SimSettingsFile final : public backends::IniSettings {
 public:
  std::string path = "/opt/horalix/divivar.ini";
  // The file's bytes; nothing while there is no file.
  std::optional<std::string> bytes;
  // A save into a folder the user may not write fails.
  bool writable = true;
  int saves = 0;
  std::string fileName() override { return path; }

 protected:
  std::optional<std::string> loadFile() override { return bytes; }
  bool storeFile(const std::string& b) override {
    if (!writable) return false;
    bytes = b;
    ++saves;
    return true;
  }
};

// The session's autostart: what was asked of it, and a failure to report when told.
class SimAutostart final : public platform::Autostart {
 public:
  // Every call in order: "enable PATH" or "disable".
  std::vector<std::string> calls;
  // The path the next session would start; nothing while the program is not registered.
  std::optional<std::string> registered;
  // While set, every call fails with this message and changes nothing.
  std::optional<std::string> failure;

  std::optional<std::string> enable(const std::string& executablePath) override {
    calls.push_back("enable " + executablePath);
    if (!failure) registered = executablePath;
    return failure;
  }
  std::optional<std::string> disable() override {
    calls.push_back("disable");
    if (!failure) registered.reset();
    return failure;
  }
};

// The default phonebook and its connections. Records every call, and the user-interface
// thread's one round of message handling between them, as readable lines in order:
// "RasEnumEntries", "RasHangUp(HANDLE)", "RasGetEntryDialParams(NAME)",
// "ProcessMessages", "RasDial(NAME, HANDLE PASSED)".
class SimDialUp final : public platform::DialUp {
 public:
  std::vector<std::string> calls;
  std::vector<std::string> phonebook;
  // Entries whose stored dialing parameters cannot be read.
  std::set<std::string> unreadable;
  // The connections that are up, by handle; a dial of a connected entry gives its handle.
  std::map<platform::RasConnHandle, std::string> connected;
  platform::RasConnHandle nextHandle = 0x51;

  std::uint32_t rasEnumEntries(std::size_t capacity, std::vector<std::string>& names) override;
  std::uint32_t rasGetEntryDialParams(platform::RasDialParams& params,
                                      bool& passwordStored) override;
  std::uint32_t rasDial(const platform::RasDialParams& params, platform::RasDialFunc notifier,
                        platform::RasConnHandle& connection) override;
  std::uint32_t rasHangUp(platform::RasConnHandle connection) override;
};

// The shutdown calls and the standard output, with scripted results. Records every call as a
// readable line in order, "WriteLn(TEXT)" for each line tried on the standard output; an
// accepted request also goes to the finish actions' log, as "power off" or "forced shutdown".
class SimShutdown final : public platform::Shutdown, public platform::StandardOutput {
 public:
  explicit SimShutdown(std::vector<std::string>& finishLog) : finishLog_(finishLog) {}
  std::vector<std::string> calls;
  std::uint32_t platformId = platform::kVerPlatformWin32Nt;
  bool tokenOpens = true;
  bool privilegeKnown = true;
  bool forcedAccepted = false;
  bool powerOffAccepted = true;
  // What the standard output received; nothing while the process has none.
  std::optional<std::string> output;
  // What the standard error received.
  std::string errors;
  // Whether the program said it had answered its command line and runs on.
  bool commandLineDone = false;

  bool exitWindowsEx(unsigned flags, std::uint32_t reason) override;
  bool getVersionEx(platform::OsVersionInfo& info) override;
  platform::ProcessHandle getCurrentProcess() override;
  bool openProcessToken(platform::ProcessHandle process, std::uint32_t desiredAccess,
                        platform::TokenHandle& token) override;
  bool lookupPrivilegeValue(const std::string& name, platform::Luid& luid) override;
  bool adjustTokenPrivileges(platform::TokenHandle token, bool disableAllPrivileges,
                             const platform::TokenPrivileges& newState,
                             std::uint32_t& returnLength) override;
  bool writeLine(const std::string& text) override;
  bool writeErrorLine(const std::string& text) override {
    errors += text + "\n";
    return true;
  }
  void commandLineAnswered() override { commandLineDone = true; }

 private:
  std::vector<std::string>& finishLog_;
};

class SimPlatform : public platform::Clock,
                    public platform::TimerService,
                    public platform::Dialogs,
                    public platform::WindowManager,
                    public platform::Environment,
                    public ui::PeerFactory,
                    public platform::EventLoop,
                    public platform::Threads,
                    public platform::Sound,
                    public platform::Programs,
                    public platform::Tray,
                    public platform::Instances,
                    public platform::TaskbarProgress,
                    public platform::Notifications,
                    public platform::WakeTimer,
                    public platform::ScriptInterface {
 public:
  SimPlatform();
  ~SimPlatform() override;
  platform::Platform& ports() { return ports_; }
  ui::PeerFactory& peers() { return *this; }

  // Virtual time. Every timer tick due within the span is delivered at its due time.
  void advance(std::int64_t ms);
  // The user-interface thread is kept busy (or the process stopped) for the span: time moves
  // on with no tick delivered, and at its end the timers get what they missed at once.
  void stall(std::int64_t ms);
  // The machine sleeps for the span: a stall that the awake clock does not count.
  void sleep(std::int64_t ms);
  // Sets the wall clock, which reports the change as a clock set by hand would.
  void setLocalTime(const platform::LocalTime& t);
  // The machine has been running for `ms` now; the tick count is the low 32 bits of that, so
  // it wraps each time the uptime passes a multiple of 2^32 ms.
  void setUptime(std::int64_t ms) { uptimeBase_ = ms - now_; }
  // The tick count at virtual time 0.
  void setTickCountBase(std::uint32_t base) { uptimeBase_ = base; }

  // Message boxes shown so far, oldest first; answers given in order, then the default.
  std::vector<MessageBoxCall> messageBoxes;
  std::deque<int> scriptedAnswers;
  // Open-file dialogs shown so far; each takes the next scripted choice (nothing is a
  // cancel), and is cancelled when none is left.
  std::vector<OpenFileCall> openFileCalls;
  std::deque<std::optional<std::string>> scriptedFiles;
  // Every application title shown on the main window's taskbar button, in order.
  std::vector<std::string> titles;
  // Popup menus shown so far, oldest first.
  std::vector<PopupCall> popups;
  // Window-manager requests in the order made, as readable lines: "Topmost on", "Topmost off",
  // "Opacity ALPHA", "SetForegroundWindow HANDLE".
  std::vector<std::string> windowCalls;
  WindowState window(platform::WindowHandle h) const;
  platform::Rect area{0, 0, 1024, 738};
  // The frame of a single border: 3 pixels each side and a 19-pixel title bar.
  platform::FrameSize frame{6, 25};
  // A desktop that places windows itself is simulated by clearing these.
  platform::WindowAbilities windowAbilities;

  // What the finish actions played, started and shown, in order: "beep", "file PATH",
  // "start COMMAND LINE", "box TEXT" for every message box, and the shutdowns accepted.
  std::vector<std::string> finishLog;
  SimSettingsFile settings;
  SimAutostart autostart;
  SimDialUp dialUp;
  SimShutdown shutdown{finishLog};
  // The running executable, the program directory and the shell folders live in it.
  SimShell shell;
  std::string exePath = "/opt/horalix/horalix";
  std::string separators = "/";
  std::string exeSuffix;
  // The system the program believes it runs on, and its sound theme's completion sound.
  std::string system = platform::kWindowsSystemName;
  std::string themeCompletionSound;
  // The user's interface languages as the system gives them; none by default.
  std::vector<std::string> userLanguages;
  platform::TimeFormats formats;

  bool loopRunning = false;
  int quitCount = 0;
  std::size_t runningTimers() const;

  // platform::Clock
  platform::LocalTime localTime() override;
  std::uint32_t tickCount() override;
  std::int64_t uptimeMs() override { return uptimeBase_ + now_; }
  std::int64_t steadyMs() override { return now_; }
  std::int64_t awakeMs() override { return now_ - sleptMs_; }
  void setWallClockChangedHandler(std::function<void()> handler) override;
  // A command-line run's wait: the virtual time goes on by the span.
  void sleepFor(std::uint32_t ms) override { advance(ms); }
  // platform::TimerService
  platform::TimerId startTimer(std::uint32_t intervalMs, platform::MissedTicks missed,
                               std::function<void()> onTick) override;
  void stopTimer(platform::TimerId id) override;
  // platform::Dialogs
  using platform::Dialogs::messageBox;
  // A box whose dismissal was asked for before its worker ran is recorded as closed by the
  // program: it takes no scripted answer.
  int messageBox(platform::WindowHandle owner, const std::string& text, const std::string& caption,
                 unsigned flags, std::stop_token dismiss) override;
  std::optional<std::string> openFile(platform::WindowHandle owner, const std::string& title,
                                      const std::string& filter,
                                      const std::string& initialFile) override;
  // platform::WindowManager
  void setTopmost(platform::WindowHandle window, bool topmost) override;
  void setOpacity(platform::WindowHandle window, std::uint8_t alpha) override;
  platform::Rect workArea() override { return area; }
  platform::FrameSize frameSize(bool framed) override {
    return framed ? frame : platform::FrameSize{};
  }
  void setForegroundWindow(platform::WindowHandle window) override;
  platform::WindowAbilities abilities() override { return windowAbilities; }
  // platform::Environment
  std::string executablePath() override { return exePath; }
  std::vector<std::string> arguments() override { return commandLine; }
  std::vector<std::string> commandLine;
  std::string pathSeparators() override { return separators; }
  std::string executableSuffix() override { return exeSuffix; }
  platform::TimeFormats timeFormats() override { return formats; }
  std::string systemName() override { return system; }
  std::string completionSound() override { return themeCompletionSound; }
  std::vector<std::string> uiLanguages() override { return userLanguages; }
  // ui::PeerFactory: forms and popup menus get a recording peer; controls live in the model
  // alone.
  std::unique_ptr<ui::Peer> createFormPeer(ui::TForm& form) override;
  std::unique_ptr<ui::Peer> createControlPeer(ui::TControl&) override { return nullptr; }
  std::unique_ptr<ui::Peer> createMenuPeer(ui::TPopupMenu& menu) override;
  // platform::EventLoop: tests drive events themselves, so run() and runNested() return at
  // once. The nested loops that would run now: each runNested() adds one, quitNested() and
  // quit() end them.
  int run() override;
  void quit() override;
  void runNested() override { ++nestedLoops; }
  void quitNested() override { nestedLoops = std::max(0, nestedLoops - 1); }
  int nestedLoops = 0;
  // Nothing is pending between the test's own steps; the round is recorded with the dial-up
  // calls it stands between.
  void processMessages() override { dialUp.calls.push_back("ProcessMessages"); }
  void setDisplayLostHandler(std::function<void()> handler) override {
    displayLost_ = std::move(handler);
  }
  // The display's server ends under the running program: the handler runs, as the real
  // backend runs it on its way out.
  void loseDisplay() {
    if (displayLost_) displayLost_();
  }
  // platform::Threads, without threads: a worker runs, on the calling thread, when the test
  // calls runWorkers() or when the user-interface thread waits for it; until then it is
  // started but not finished. So a test sees every state a worker passes through.
  // A worker's onFinished runs right after its body.
  std::unique_ptr<platform::Worker> startWorker(std::function<void()> body,
                                                std::function<void()> onFinished) override;
  void waitFor(platform::Worker& worker) override;
  // Runs every started worker that has not run, oldest first, and those they start.
  void runWorkers();
  // Workers started and not yet run.
  std::size_t pendingWorkers() const { return pending_.size(); }
  // platform::Sound and platform::Programs.
  void playBeep() override { finishLog.push_back("beep"); }
  void playFile(const std::string& path) override { finishLog.push_back("file " + path); }
  bool canPlay() override { return soundOutput; }
  bool soundOutput = true;
  void startProgram(const std::string& commandLine) override {
    finishLog.push_back("start " + commandLine);
  }
  bool moduleLoaded(const std::string& name) override { return loadedModules.count(name) > 0; }
  std::set<std::string> loadedModules;
  // platform::TaskbarProgress. Every request, in order: "normal DONE/TOTAL", "paused ...",
  // "ended ...", "none".
  std::vector<std::string> taskbarCalls;
  void setProgress(platform::WindowHandle window, platform::ProgressState state, std::int64_t done,
                   std::int64_t total) override;

  // platform::Notifications. Every request, in order: "show ID TITLE|BODY|URGENCY|KEY,KEY" and
  // "close ID"; the notifications on screen now, by id.
  std::vector<std::string> notificationCalls;
  std::map<platform::NotificationId, platform::Notification> notificationsShown;
  platform::NotificationId show(const platform::Notification& notification) override;
  void close(platform::NotificationId id) override;
  void setResponseHandler(ResponseHandler handler) override {
    notificationHandler_ = std::move(handler);
  }
  // The user answers a notification on screen with an action's key, or closes it
  // (kNotificationClosed); it leaves the screen. False when it is not there.
  bool answerNotification(platform::NotificationId id, const std::string& key);

  // platform::WakeTimer. Every request, in order: "wake YYYY-MM-DD HH:MM:SS", "cancel"; whether
  // the system can be woken.
  std::vector<std::string> wakeCalls;
  bool canWake = true;
  bool schedule(const platform::LocalTime& at) override;
  void cancel() override { wakeCalls.push_back("cancel"); }

  // platform::ScriptInterface. Every state published, in order; a script's command.
  std::vector<platform::ScriptState> published;
  void setCommandHandler(CommandHandler handler) override { scriptHandler_ = std::move(handler); }
  void publish(const platform::ScriptState& state) override { published.push_back(state); }
  std::optional<platform::InstanceReply> scriptCommand(const std::vector<std::string>& words) {
    if (!scriptHandler_) return std::nullopt;
    return scriptHandler_(words);
  }

  // platform::Tray. Every add and delete asked for, in order, as "add ID TIP" and
  // "delete ID TIP"; the icon in the notification area now; where a click on it happens.
  std::vector<std::string> trayCalls;
  std::optional<platform::TrayIcon> trayIcon;
  bool trayAvailable = true;
  platform::Point cursor{1000, 740};
  // The user clicks the icon or asks for its menu. Nothing while there is no icon.
  void clickTrayIcon(platform::TrayAction action);
  bool available() override { return trayAvailable; }
  void addIcon(const platform::TrayIcon& icon) override;
  void deleteIcon(const platform::TrayIcon& icon) override;
  void setActionHandler(ActionHandler handler) override { trayHandler_ = std::move(handler); }
  platform::Point cursorPos() override { return cursor; }
  // platform::Instances. Whether another copy holds the settings file; each claim's path and
  // each hand-over's arguments, in order.
  bool anotherCopyRuns = false;
  std::vector<std::string> claims;
  std::vector<std::vector<std::string>> handOvers;
  bool claim(const std::string& settingsPath) override {
    claims.push_back(settingsPath);
    return !anotherCopyRuns;
  }
  // The running copy's replies to the hand-overs, in order; then an empty success. Nothing
  // stands for a copy that does not answer.
  std::deque<std::optional<platform::InstanceReply>> handOverReplies;
  std::optional<platform::InstanceReply> handOver(
      const std::vector<std::string>& arguments) override {
    handOvers.push_back(arguments);
    if (handOverReplies.empty()) return platform::InstanceReply{};
    auto reply = handOverReplies.front();
    handOverReplies.pop_front();
    return reply;
  }
  void setRequestHandler(RequestHandler handler) override { requestHandler_ = std::move(handler); }
  // A later copy of the program hands its start to this one; its reply, nothing when nothing
  // listens.
  std::optional<platform::InstanceReply> startAnotherCopy(
      const std::vector<std::string>& arguments = {});
  // Every address handed to the desktop's handlers, in order.
  std::vector<std::string> openedUrls;
  void openUrl(const std::string& url) override { openedUrls.push_back(url); }

 private:
  std::function<void()> displayLost_;
  platform::Platform ports_;
  backends::TimerQueue queue_;
  std::int64_t now_ = 0;
  std::int64_t sleptMs_ = 0;
  // The uptime at virtual time 0.
  std::int64_t uptimeBase_ = 1000000;
  platform::LocalTime start_{2026, 12, 16, 10, 0, 0, 0};
  std::int64_t startSteady_ = 0;
  std::function<void()> wallClockChanged_;
  struct WorkerState;
  class SimWorker;
  void runWorker(const std::shared_ptr<WorkerState>& worker);
  std::deque<std::shared_ptr<WorkerState>> pending_;
  std::map<platform::WindowHandle, WindowState> windows_;
  ActionHandler trayHandler_;
  ResponseHandler notificationHandler_;
  CommandHandler scriptHandler_;
  platform::NotificationId lastNotification_ = 0;
  RequestHandler requestHandler_;
  int formCount_ = 0;
};

}  // namespace sim
