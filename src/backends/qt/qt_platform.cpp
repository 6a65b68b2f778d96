// SPDX-License-Identifier: MIT
#include "backends/qt/qt_platform.h"

#include <sys/utsname.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QStandardPaths>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "backends/common/locale_languages.h"
#include "backends/common/sound_theme.h"
#include "backends/qt/app_icon.h"
#include "backends/qt/file_dialog.h"
#include "backends/qt/form_peer.h"
#include "backends/qt/locale_time_format.h"

namespace qtbackend {

namespace {

// The application's icon at every size it ships, for the desktop entries the setup writes.
std::vector<backends::IconFile> IconFiles() {
  std::vector<backends::IconFile> files;
  for (std::size_t i = 0; i < kIconImageCount; ++i) {
    const IconImage& image = kIconImages[i];
    files.push_back(
        {image.size, std::string_view(reinterpret_cast<const char*>(image.png), image.length)});
  }
  return files;
}

}  // namespace

QtPlatform::QtPlatform()
    : QtPlatform(
          backends::LocateSettingsFile(QCoreApplication::applicationDirPath().toStdString())) {}

QtPlatform::QtPlatform(backends::SettingsLocation settings)
    : settings_(std::move(settings)),
      quitRequests_(CloseMainForm),
      shell_(
          backends::XdgFolders::FromEnvironment(),
          [this](platform::WindowHandle owner, const std::string& title) {
            return ChooseFolderDialog(windows_.find(owner), title);
          },
          IconFiles()),
      ports_{*this,          timers_,   dialogs_,        windows_,  *this,      *this,
             threads_,       sound_,    programs_,       settings_, autostart_, tray_,
             dialUp_,        shutdown_, standardOutput_, shell_,    instances_, taskbar_,
             notifications_, wake_,     scripts_} {
  // Closing or hiding windows ends nothing by itself: the application decides when it ends.
  QApplication::setQuitOnLastWindowClosed(false);
  // Every window without an icon of its own, message boxes and dialogs too.
  ApplicationIcon();
}

platform::LocalTime QtPlatform::localTime() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return {local.tm_year + 1900,
          local.tm_mon + 1,
          local.tm_mday,
          local.tm_hour,
          local.tm_min,
          local.tm_sec,
          static_cast<int>(now.tv_nsec / 1000000)};
}

void QtPlatform::setWallClockChangedHandler(std::function<void()> handler) {
  wallClock_.setHandler(std::move(handler));
}

std::uint32_t QtPlatform::tickCount() {
  return static_cast<std::uint32_t>(BootTimeMs());
}

void QtPlatform::sleepFor(std::uint32_t ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::vector<std::string> QtPlatform::arguments() {
  // QApplication has taken its own options (-platform, -display, ...) out already.
  std::vector<std::string> words;
  const QStringList all = QCoreApplication::arguments();
  for (qsizetype i = 1; i < all.size(); ++i) words.push_back(all[i].toStdString());
  return words;
}

std::string QtPlatform::executablePath() {
  // The name the program was started under decides its role, so a link named otherwise than
  // its target counts by its own name: the path is not resolved to the file behind it.
  const QStringList args = QCoreApplication::arguments();
  const QString started = args.isEmpty() ? QString() : args.first();
  QString path;
  if (started.contains(u'/')) {
    path = QDir::cleanPath(QDir::current().absoluteFilePath(started));
  } else if (!started.isEmpty()) {
    path = QStandardPaths::findExecutable(started);
  }
  if (path.isEmpty() || !QFileInfo::exists(path)) path = QCoreApplication::applicationFilePath();
  return path.toStdString();
}

std::string QtPlatform::systemName() {
  utsname names{};
  if (uname(&names) != 0 || names.sysname[0] == '\0') return "Linux";
  return names.sysname;
}

std::string QtPlatform::completionSound() {
  return backends::ThemeSoundFile("complete");
}

std::vector<std::string> QtPlatform::uiLanguages() {
  return backends::LocaleLanguages([](const char* name) { return std::getenv(name); });
}

platform::TimeFormats QtPlatform::timeFormats() {
  return LocaleTimeFormats();
}

namespace {

// What runs when the display goes while the loop runs. Qt ends the process with exit() when
// it finds the connection to the X server (or the Wayland compositor) broken, so the handler
// runs among the process's exit handlers, with no window call possible.
std::function<void()>& DisplayLostHandler() {
  static std::function<void()> handler;
  return handler;
}
bool gLoopRunning = false;

void OnExitDuringTheLoop() {
  // An exit while the loop runs is none of ours: the program ends its loop before it exits.
  if (!gLoopRunning) return;
  gLoopRunning = false;
  if (DisplayLostHandler()) DisplayLostHandler()();
}

}  // namespace

int QtPlatform::run() {
  static const bool registered = std::atexit(OnExitDuringTheLoop) == 0;
  (void)registered;
  gLoopRunning = true;
  const int status = QApplication::exec();
  gLoopRunning = false;
  return status;
}

void QtPlatform::setDisplayLostHandler(std::function<void()> handler) {
  DisplayLostHandler() = std::move(handler);
}

void QtPlatform::quit() {
  for (QEventLoop* loop : nested_) loop->quit();
  // A box or dialog shown modally waits in a loop of its own: it goes, so that its loop ends
  // with the others and the caller that waits on it goes on.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(widget);
    if (dialog && dialog->isVisible() && dialog->isModal()) dialog->reject();
  }
  QApplication::quit();
}

void QtPlatform::runNested() {
  QEventLoop loop;
  nested_.push_back(&loop);
  loop.exec(QEventLoop::DialogExec);
  nested_.pop_back();
}

void QtPlatform::quitNested() {
  if (!nested_.empty()) nested_.back()->quit();
}

void QtPlatform::processMessages() {
  QCoreApplication::processEvents();
}

}  // namespace qtbackend
