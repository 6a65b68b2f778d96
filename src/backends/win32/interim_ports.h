// SPDX-License-Identifier: MIT
// The ports whose Windows implementations are still to come, in their simplest honest form:
// the settings file beside the executable, message boxes through MessageBoxW, and the rest
// failing or doing nothing.
#pragma once

#include <string>

#include "backends/common/ini_settings.h"
#include "platform/autostart.h"
#include "platform/dialogs.h"
#include "platform/dialup.h"
#include "platform/programs.h"
#include "platform/shell.h"
#include "platform/shutdown.h"
#include "platform/sound.h"

namespace win32backend {

// The INI file at a full path, read and replaced whole.
class InterimSettingsFile : public backends::IniSettings {
 public:
  // The path is kept as given; fileName returns it unchanged, and it is the file that loadFile and
  // storeFile open.
  explicit InterimSettingsFile(std::string path) : path_(std::move(path)) {}
  std::string fileName() override { return path_; }

 protected:
  // The hooks IniSettings uses to get and put the file's bytes: the whole file is read at once and
  // replaced at once.
  std::optional<std::string> loadFile() override;
  bool storeFile(const std::string& bytes) override;

 private:
  std::string path_;
};

// Message boxes are the system's own; the file dialog is not there yet.
class InterimDialogs : public platform::Dialogs {
 public:
  int messageBox(platform::WindowHandle owner, const std::string& text, const std::string& caption,
                 unsigned flags) override;
  // No file dialog yet: every choice is a cancel.
  std::optional<std::string> openFile(platform::WindowHandle owner, const std::string& title,
                                      const std::string& filter,
                                      const std::string& initialFile) override;
};

// Turning autostart on is always refused with the not-available text, so there is never anything
// that disable would need to remove.
class InterimAutostart : public platform::Autostart {
 public:
  std::optional<std::string> enable(const std::string& executablePath) override;
  // Nothing was ever registered, so nothing is left to undo.
  std::optional<std::string> disable() override { return std::nullopt; }
};

// Both sounds are silent: the calls return at once and do nothing.
class InterimSound : public platform::Sound {
 public:
  void playBeep() override {}
  void playFile(const std::string&) override {}
};

// Starting a program and opening a link do nothing; only moduleLoaded asks the system.
class InterimPrograms : public platform::Programs {
 public:
  void startProgram(const std::string&) override {}
  bool moduleLoaded(const std::string& name) override;
  void openUrl(const std::string&) override {}
};

// Every dial-up call fails: listing, reading the dial parameters and dialing report the service as
// unavailable, and hanging up reports an invalid handle.
class InterimDialUp : public platform::DialUp {
 public:
  std::uint32_t rasEnumEntries(std::size_t capacity, std::vector<std::string>& names) override;
  std::uint32_t rasGetEntryDialParams(platform::RasDialParams& params,
                                      bool& passwordStored) override;
  std::uint32_t rasDial(const platform::RasDialParams& params, platform::RasDialFunc notifier,
                        platform::RasConnHandle& connection) override;
  std::uint32_t rasHangUp(platform::RasConnHandle connection) override;
};

// Every step of a shutdown reports failure, and the process handle it hands out is 0.
class InterimShutdown : public platform::Shutdown {
 public:
  bool exitWindowsEx(unsigned, std::uint32_t) override { return false; }
  bool getVersionEx(platform::OsVersionInfo&) override { return false; }
  platform::ProcessHandle getCurrentProcess() override { return 0; }
  bool openProcessToken(platform::ProcessHandle, std::uint32_t, platform::TokenHandle&) override {
    return false;
  }
  bool lookupPrivilegeValue(const std::string&, platform::Luid&) override { return false; }
  bool adjustTokenPrivileges(platform::TokenHandle, bool, const platform::TokenPrivileges&,
                             std::uint32_t&) override {
    return false;
  }
};

// Every line is reported as not written.
class InterimStandardOutput : public platform::StandardOutput {
 public:
  bool writeLine(const std::string&) override { return false; }
};

// Only shortcutFileName and defaultProgramDir give real answers. The folder queries come back
// empty, and the file operations report failure or do nothing.
class InterimShell : public platform::Shell {
 public:
  std::string shellFolder(platform::ShellFolder) override { return {}; }
  std::string shortcutFileName(const std::string& target) override;
  bool writeShortcut(const std::string&, const platform::ShortcutLink&) override { return false; }
  std::optional<std::string> readInstallRecord(platform::InstallRecord&) override;
  std::optional<std::string> writeInstallRecord(const platform::InstallRecord&) override;
  // A fixed folder whose path ends in a backslash, so a file name can be added to it directly.
  std::string defaultProgramDir() override { return "C:\\Program Files\\Horalix\\"; }
  std::optional<std::string> browseForFolder(platform::WindowHandle, const std::string&) override {
    return std::nullopt;
  }
  // Nothing is cleared until the directory routines exist.
  bool mayClearDirectory(const std::string&) override { return false; }
  // Every directory looks empty.
  std::vector<platform::DirectoryEntry> listDirectory(const std::string&) override { return {}; }
  bool deleteFile(const std::string&) override { return false; }
  bool removeDirectory(const std::string&) override { return false; }
  bool forceDirectories(const std::string&) override { return false; }
  bool copyFile(const std::string&, const std::string&, bool) override { return false; }
  // Opening a program file does nothing.
  void startProgramFile(const std::string&) override {}
};

}  // namespace win32backend
