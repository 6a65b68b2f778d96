// SPDX-License-Identifier: MIT
#include "backends/sim/sim_platform.h"

#include <algorithm>
#include <cstdio>

#include "ui/application.h"
#include "ui/form.h"
#include "ui/menus.h"

namespace sim {

// Shared by the worker handle and the platform's pending list; the body and onFinished wait here
// until runWorker runs them on the calling thread.
struct SimPlatform::WorkerState {
  std::function<void()> body;
  std::function<void()> onFinished;
  bool finished = false;
};

class SimPlatform::SimWorker : public platform::Worker {
 public:
  explicit SimWorker(std::shared_ptr<WorkerState> state) : state_(std::move(state)) {}
  // A plain bool, since a simulated worker runs on the thread that waits for it or runs the
  // workers.
  bool finished() const override { return state_->finished; }
  const std::shared_ptr<WorkerState>& state() const { return state_; }

 private:
  std::shared_ptr<WorkerState> state_;
};

namespace {

// Stands for a native window: a handle, and the titles its taskbar button showed.
class SimFormPeer : public ui::FormPeer {
 public:
  SimFormPeer(ui::TForm& form, std::vector<std::string>& titles, platform::WindowHandle handle)
      : form_(form), titles_(titles), handle_(handle) {}
  platform::WindowHandle handle() const override { return handle_; }
  // Only title changes are recorded, and the text recorded is the application's title, not the
  // form's.
  void changed(ui::Prop what) override {
    if (what == ui::Prop::Title) titles_.push_back(form_.Application().Title());
  }

 private:
  ui::TForm& form_;
  std::vector<std::string>& titles_;
  platform::WindowHandle handle_;
};

// Stands for a native popup menu: records what it showed and where.
class SimMenuPeer : public ui::MenuPeer {
 public:
  SimMenuPeer(ui::TPopupMenu& menu, std::vector<PopupCall>& popups)
      : menu_(menu), popups_(popups) {}
  void changed(ui::Prop) override {}
  // Records the position and the captions of the visible items in menu order; hidden items are
  // left out and nothing is shown.
  void popup(int x, int y) override {
    PopupCall call{x, y, {}};
    for (const ui::TMenuItem* item : menu_.Items()) {
      if (item->Visible()) call.captions.push_back(item->Caption());
    }
    popups_.push_back(std::move(call));
  }

 private:
  ui::TPopupMenu& menu_;
  std::vector<PopupCall>& popups_;
};

}  // namespace

std::unique_ptr<ui::Peer> SimPlatform::createFormPeer(ui::TForm& form) {
  // The counter goes up before use, so the first form gets 0x1010, the second 0x1020, and no form
  // gets 0x1000.
  return std::make_unique<SimFormPeer>(form, titles, 0x1000 + 0x10 * ++formCount_);
}

std::unique_ptr<ui::Peer> SimPlatform::createMenuPeer(ui::TPopupMenu& menu) {
  return std::make_unique<SimMenuPeer>(menu, popups);
}

// Most ports are the platform itself; the rest are its member fakes, with shutdown filling two
// places.
SimPlatform::SimPlatform()
    : ports_{*this,    *this, *this,    *this,     *this, *this,  *this,
             *this,    *this, settings, autostart, *this, dialUp, shutdown,
             shutdown, shell, *this,    *this,     *this, *this,  *this} {}

void SimPlatform::setProgress(platform::WindowHandle, platform::ProgressState state,
                              std::int64_t done, std::int64_t total) {
  using S = platform::ProgressState;
  // "none" is logged alone; the other states log their counts, as "normal 3/10" for normal with 3
  // of 10 done.
  if (state == S::none) {
    taskbarCalls.push_back("none");
    return;
  }
  // Any state other than none, normal or paused is logged as "ended".
  const char* name = state == S::normal ? "normal" : state == S::paused ? "paused" : "ended";
  taskbarCalls.push_back(std::string(name) + " " + std::to_string(done) + "/" +
                         std::to_string(total));
}

std::optional<platform::InstanceReply> SimPlatform::startAnotherCopy(
    const std::vector<std::string>& arguments) {
  // Without a request handler, no other copy answers.
  if (!requestHandler_) return std::nullopt;
  return requestHandler_(arguments);
}

SimPlatform::~SimPlatform() {
  // A worker that never ran may hold the last reference to the object that holds its handle.
  for (auto& worker : pending_) worker->body = nullptr;
}

void SimPlatform::advance(std::int64_t ms) {
  // Ticks fire in deadline order, each at its own time: from now 0 with timers due at 100 and 250,
  // advance(300) fires at 100, then at 250, and leaves now at 300. nextDue is read again after
  // each fireDue, so a timer that comes due again within the target fires again.
  const std::int64_t target = now_ + ms;
  while (auto due = queue_.nextDue()) {
    if (*due > target) break;
    // max keeps the clock from going back when a tick is already overdue.
    now_ = std::max(now_, *due);
    queue_.fireDue(now_);
  }
  now_ = target;
}

// Unlike advance, the clock jumps in one step and fireDue runs once at the end, as after a loop
// that was held up.
void SimPlatform::stall(std::int64_t ms) {
  now_ += ms;
  queue_.fireDue(now_);
}

void SimPlatform::sleep(std::int64_t ms) {
  // Adds to sleptMs_ and otherwise behaves as a stall.
  sleptMs_ += ms;
  stall(ms);
}

void SimPlatform::setLocalTime(const platform::LocalTime& t) {
  // The given time holds from the present simulated moment; localTime adds what passes after it.
  start_ = t;
  startSteady_ = now_;
  // Setting the time counts as a set of the wall clock, so the handler runs.
  if (wallClockChanged_) wallClockChanged_();
}

void SimPlatform::setWallClockChangedHandler(std::function<void()> handler) {
  wallClockChanged_ = std::move(handler);
}

platform::LocalTime SimPlatform::localTime() {
  // Days are not rolled over: tests that cross midnight set the time themselves.
  std::int64_t ms = (((start_.hour * 60LL + start_.minute) * 60 + start_.second) * 1000 +
                     start_.millisecond + (now_ - startSteady_)) %
                    86400000;
  // Date fields come from start_ unchanged. Example: 23:59:59.500 with 700 ms elapsed gives
  // 86400200 % 86400000 = 200, that is 00:00:00.200 on the same date.
  platform::LocalTime t = start_;
  t.hour = static_cast<int>(ms / 3600000);
  t.minute = static_cast<int>(ms / 60000 % 60);
  t.second = static_cast<int>(ms / 1000 % 60);
  t.millisecond = static_cast<int>(ms % 1000);
  return t;
}

std::uint32_t SimPlatform::tickCount() {
  // The cast keeps the low 32 bits, so the count wraps: 4294967301 ms reads as 5.
  return static_cast<std::uint32_t>(uptimeMs());
}

platform::TimerId SimPlatform::startTimer(std::uint32_t intervalMs, platform::MissedTicks missed,
                                          std::function<void()> onTick) {
  // The timer starts from the simulated now_, not from real time.
  return queue_.start(now_, intervalMs, missed, std::move(onTick));
}

void SimPlatform::stopTimer(platform::TimerId id) {
  queue_.stop(id);
}

std::size_t SimPlatform::runningTimers() const {
  return queue_.size();
}

int SimPlatform::messageBox(platform::WindowHandle owner, const std::string& text,
                            const std::string& caption, unsigned flags, std::stop_token dismiss) {
  // Each box is logged, with whether it had already been dismissed.
  messageBoxes.push_back({owner, text, caption, flags, dismiss.stop_requested()});
  finishLog.push_back("box " + text);
  // A dismissed box answers OK when its only button is OK and Cancel otherwise; it uses no
  // scripted answer.
  if (dismiss.stop_requested()) {
    const unsigned buttons = flags & platform::kMbButtonMask;
    return buttons == platform::kMbOk ? platform::kIdOk : platform::kIdCancel;
  }
  // Scripted answers are used in order, one for each box not dismissed, whatever its buttons.
  if (!scriptedAnswers.empty()) {
    int answer = scriptedAnswers.front();
    scriptedAnswers.pop_front();
    return answer;
  }
  unsigned buttons = flags & platform::kMbButtonMask;
  // With no script left, a Yes/No box answers Yes and every other box OK.
  return buttons == platform::kMbYesNo ? platform::kIdYes : platform::kIdOk;
}

std::optional<std::string> SimPlatform::openFile(platform::WindowHandle owner,
                                                 const std::string& title,
                                                 const std::string& filter,
                                                 const std::string& initialFile) {
  openFileCalls.push_back({owner, title, filter, initialFile});
  // With no scripted file left, the dialog returns no file.
  if (scriptedFiles.empty()) return std::nullopt;
  std::optional<std::string> answer = scriptedFiles.front();
  scriptedFiles.pop_front();
  return answer;
}

WindowState SimPlatform::window(platform::WindowHandle h) const {
  auto it = windows_.find(h);
  // An unknown handle gives a default state and adds no entry.
  return it == windows_.end() ? WindowState{} : it->second;
}

void SimPlatform::setTopmost(platform::WindowHandle window, bool topmost) {
  windowCalls.push_back(topmost ? "Topmost on" : "Topmost off");
  // operator[] makes an entry for a window not seen before.
  windows_[window].topmost = topmost;
}

void SimPlatform::setOpacity(platform::WindowHandle window, std::uint8_t alpha) {
  windowCalls.push_back("Opacity " + std::to_string(alpha));
  // Setting the opacity marks the window layered as well.
  windows_[window].layered = true;
  windows_[window].alpha = alpha;
}

void SimPlatform::addIcon(const platform::TrayIcon& icon) {
  // Every call is logged, including calls that change nothing.
  trayCalls.push_back("add " + std::to_string(icon.id) + " " + icon.tip);
  // Without a tray, no icon appears. A second add with the same window and id keeps the first
  // icon, so its tip is not updated.
  if (!trayAvailable) return;
  if (trayIcon && trayIcon->window == icon.window && trayIcon->id == icon.id) return;
  trayIcon = icon;
}

void SimPlatform::deleteIcon(const platform::TrayIcon& icon) {
  trayCalls.push_back("delete " + std::to_string(icon.id) + " " + icon.tip);
  // Only the icon with the same window and id is removed.
  if (trayIcon && trayIcon->window == icon.window && trayIcon->id == icon.id) trayIcon.reset();
}

void SimPlatform::clickTrayIcon(platform::TrayAction action) {
  // Clicks reach the handler only while an icon is shown.
  if (trayIcon && trayHandler_) trayHandler_(action);
}

void SimPlatform::setForegroundWindow(platform::WindowHandle window) {
  windowCalls.push_back("SetForegroundWindow " + std::to_string(window));
}

int SimPlatform::run() {
  // No loop runs: the call only marks one as running and returns 0 at once.
  loopRunning = true;
  return 0;
}

void SimPlatform::quit() {
  loopRunning = false;
  // Quitting also ends every nested loop, so their count drops to zero.
  nestedLoops = 0;
  ++quitCount;
}

std::unique_ptr<platform::Worker> SimPlatform::startWorker(std::function<void()> body,
                                                           std::function<void()> onFinished) {
  auto state = std::make_shared<WorkerState>();
  state->body = std::move(body);
  state->onFinished = std::move(onFinished);
  // A worker does not run when started; it waits in pending_ until waitFor or runWorkers takes it.
  pending_.push_back(state);
  return std::make_unique<SimWorker>(state);
}

void SimPlatform::waitFor(platform::Worker& worker) {
  const std::shared_ptr<WorkerState> state = static_cast<SimWorker&>(worker).state();
  auto it = std::find(pending_.begin(), pending_.end(), state);
  // A worker that has already run, through runWorkers or an earlier wait, returns at once.
  if (it == pending_.end()) return;
  pending_.erase(it);
  // Runs on the caller's thread, so waitFor returns with the worker finished and its onFinished
  // already called.
  runWorker(state);
}

void SimPlatform::runWorkers() {
  // Runs in start order; a worker started by another's body or onFinished is queued at the back
  // and runs in this same loop.
  while (!pending_.empty()) {
    auto state = pending_.front();
    pending_.pop_front();
    runWorker(state);
  }
}

void SimPlatform::runWorker(const std::shared_ptr<WorkerState>& worker) {
  // The body goes before the worker counts as finished, as its thread's captures would.
  auto body = std::move(worker->body);
  // A moved-from std::function is left in an unspecified state, so the stored body is cleared
  // explicitly.
  worker->body = nullptr;
  body();
  body = nullptr;
  worker->finished = true;
  auto onFinished = std::move(worker->onFinished);
  // Taken out before it is called, so the state no longer holds it afterwards.
  worker->onFinished = nullptr;
  if (onFinished) onFinished();
}

platform::NotificationId SimPlatform::show(const platform::Notification& notification) {
  // Each show takes the id after the last one given.
  const platform::NotificationId id = ++lastNotification_;
  std::string keys;
  for (const platform::NotificationAction& action : notification.actions) {
    // Action keys are joined with commas, as "open,later"; without actions the field is empty.
    keys += (keys.empty() ? "" : ",") + action.key;
  }
  const char* urgency =
      notification.urgency == platform::NotificationUrgency::critical ? "critical" : "normal";
  // Logs lines such as "show 3 Title|Body|normal|open"; any urgency other than critical logs as
  // normal.
  notificationCalls.push_back("show " + std::to_string(id) + " " + notification.title + "|" +
                              notification.body + "|" + urgency + "|" + keys);
  notificationsShown[id] = notification;
  return id;
}

void SimPlatform::close(platform::NotificationId id) {
  notificationCalls.push_back("close " + std::to_string(id));
  notificationsShown.erase(id);
}

bool SimPlatform::schedule(const platform::LocalTime& at) {
  char text[40];
  // Each field is zero-padded to a fixed width. Whatever the time, the result is canWake.
  std::snprintf(text, sizeof text, "wake %04d-%02d-%02d %02d:%02d:%02d", at.year, at.month, at.day,
                at.hour, at.minute, at.second);
  wakeCalls.push_back(text);
  return canWake;
}

bool SimPlatform::answerNotification(platform::NotificationId id, const std::string& key) {
  // An answer to a notification that is not shown, or was already closed or answered, returns
  // false and calls no handler; an accepted answer removes the notification.
  if (notificationsShown.erase(id) == 0) return false;
  if (notificationHandler_) notificationHandler_(id, key);
  return true;
}

namespace {
std::string Hex(std::uintptr_t value) {
  char text[24];
  // The value is cast to size_t to match %zx: 68 gives "0x44".
  std::snprintf(text, sizeof text, "0x%zx", static_cast<std::size_t>(value));
  return text;
}
}  // namespace

std::uint32_t SimDialUp::rasEnumEntries(std::size_t capacity, std::vector<std::string>& names) {
  calls.push_back("RasEnumEntries");
  // Too small a capacity returns the buffer error and leaves names untouched.
  if (phonebook.size() > capacity) return platform::kErrorBufferTooSmall;
  names = phonebook;
  return platform::kRasSuccess;
}

std::uint32_t SimDialUp::rasGetEntryDialParams(platform::RasDialParams& params,
                                               bool& passwordStored) {
  calls.push_back("RasGetEntryDialParams(" + params.szEntryName + ")");
  if (std::find(phonebook.begin(), phonebook.end(), params.szEntryName) == phonebook.end()) {
    return platform::kErrorCannotFindPhonebookEntry;
  }
  // An entry marked unreadable fails as if it were missing.
  if (unreadable.count(params.szEntryName) > 0) return platform::kErrorCannotFindPhonebookEntry;
  params.szPhoneNumber = "*99#";
  passwordStored = false;
  return platform::kRasSuccess;
}

std::uint32_t SimDialUp::rasDial(const platform::RasDialParams& params,
                                 platform::RasDialFunc notifier,
                                 platform::RasConnHandle& connection) {
  calls.push_back("RasDial(" + params.szEntryName + ", " + Hex(connection) + ")");
  auto up = std::find_if(connected.begin(), connected.end(),
                         [&](const auto& c) { return c.second == params.szEntryName; });
  // Dialing an entry that is already connected gives back its handle; a new entry gets nextHandle,
  // which then goes up. The log shows the handle as passed in, before it is overwritten.
  connection = up != connected.end() ? up->first : nextHandle++;
  connected[connection] = params.szEntryName;
  // The notifier hears Connected at once, on the caller's thread, before rasDial returns.
  if (notifier) notifier(0, platform::RasConnState::RASCS_Connected, 0);
  return platform::kRasSuccess;
}

std::uint32_t SimDialUp::rasHangUp(platform::RasConnHandle connection) {
  calls.push_back("RasHangUp(" + Hex(connection) + ")");
  // A handle that is unknown or already hung up gives the invalid-handle error.
  return connected.erase(connection) > 0 ? platform::kRasSuccess : platform::kErrorInvalidHandle;
}

bool SimShutdown::exitWindowsEx(unsigned flags, std::uint32_t reason) {
  calls.push_back("ExitWindowsEx(" + std::to_string(flags) + ", " + std::to_string(reason) + ")");
  const bool forced = (flags & platform::kEwxForce) != 0;
  // The force flag decides which of the two answers applies; only an accepted call goes into the
  // finish log.
  const bool accepted = forced ? forcedAccepted : powerOffAccepted;
  if (accepted) finishLog_.push_back(forced ? "forced shutdown" : "power off");
  return accepted;
}

bool SimShutdown::getVersionEx(platform::OsVersionInfo& info) {
  calls.push_back("GetVersionExA(" + std::to_string(info.dwOSVersionInfoSize) + ")");
  info.dwPlatformId = platformId;
  return true;
}

platform::ProcessHandle SimShutdown::getCurrentProcess() {
  calls.push_back("GetCurrentProcess");
  // openProcessToken logs this same -1 as "self".
  return static_cast<platform::ProcessHandle>(-1);
}

bool SimShutdown::openProcessToken(platform::ProcessHandle process, std::uint32_t desiredAccess,
                                   platform::TokenHandle& token) {
  calls.push_back(
      "OpenProcessToken(" +
      std::string(process == static_cast<platform::ProcessHandle>(-1) ? "self" : Hex(process)) +
      ", " + Hex(desiredAccess) + ")");
  if (!tokenOpens) return false;
  // A fixed token, which later calls log as 0x44.
  token = 0x44;
  return true;
}

bool SimShutdown::lookupPrivilegeValue(const std::string& name, platform::Luid& luid) {
  calls.push_back("LookupPrivilegeValueA(" + name + ")");
  if (!privilegeKnown) return false;
  // A fixed value, which adjustTokenPrivileges logs as 19:0.
  luid = {19, 0};
  return true;
}

bool SimShutdown::adjustTokenPrivileges(platform::TokenHandle token, bool disableAllPrivileges,
                                        const platform::TokenPrivileges& newState,
                                        std::uint32_t& returnLength) {
  calls.push_back("AdjustTokenPrivileges(" + Hex(token) + ", " +
                  (disableAllPrivileges ? "true" : "false") + ", {" +
                  std::to_string(newState.PrivilegeCount) + ", " +
                  std::to_string(newState.PrivilegeLuid.LowPart) + ":" +
                  std::to_string(newState.PrivilegeLuid.HighPart) + ", " +
                  std::to_string(newState.Attributes) + "})");
  returnLength = 0;
  return true;
}

bool SimShutdown::writeLine(const std::string& text) {
  calls.push_back("WriteLn(" + text + ")");
  // Without an output string the write fails, though it is still logged.
  if (!output) return false;
  *output += text + "\n";
  return true;
}

}  // namespace sim
