// SPDX-License-Identifier: MIT
// The setup wizard's shell on a freedesktop system: desktop entries as shortcuts, the XDG
// folders, the installation record as an INI file and the program directory on POSIX.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shell.h"

namespace backends {

// The folders the shell reads, from the environment of the process.
struct XdgFolders {
  std::string home;
  // $XDG_CONFIG_HOME and $XDG_DATA_HOME where they are absolute, else their defaults.
  std::string configHome;
  std::string dataHome;

  static XdgFolders FromEnvironment();
};

// The desktop folder as xdg-user-dir gives it: XDG_DESKTOP_DIR of user-dirs.dirs (the
// file's text), a "$HOME/" prefix read as the home directory; ~/Desktop when the file names
// none.
std::string DesktopFolder(const std::string& userDirsFile, const std::string& home);

// A desktop entry that starts the target, valid for desktop-file-validate.
std::string DesktopEntry(const platform::ShortcutLink& link, const std::string& iconName);

// An icon of the program in one size, installed into the user's hicolor theme with the
// first shortcut.
struct IconFile {
  int size = 0;
  // A picture built into the program: the bytes live as long as the program.
  std::string_view pngBytes;
};

class PosixShell : public platform::Shell {
 public:
  using FolderDialog =
      std::function<std::optional<std::string>(platform::WindowHandle, const std::string&)>;
  PosixShell(XdgFolders folders, FolderDialog folderDialog, std::vector<IconFile> icons = {});

  // $XDG_CONFIG_HOME/Orvane/Horalix/install.ini: the keys Path, Product and Version of the
  // section [Horalix], and Files with the installed files' names separated by "/", which no
  // file name holds.
  std::string installRecordPath() const;

  std::string shellFolder(platform::ShellFolder which) override;
  std::string shortcutFileName(const std::string& target) override;
  bool writeShortcut(const std::string& path, const platform::ShortcutLink& link) override;
  std::optional<std::string> readInstallRecord(platform::InstallRecord& record) override;
  std::optional<std::string> writeInstallRecord(const platform::InstallRecord& record) override;
  std::string defaultProgramDir() override;
  std::optional<std::string> browseForFolder(platform::WindowHandle owner,
                                             const std::string& title) override;
  bool isAbsolutePath(const std::string& path) override;
  bool isDirectory(const std::string& path) override;
  bool mayClearDirectory(const std::string& path) override;
  std::vector<platform::DirectoryEntry> listDirectory(const std::string& path) override;
  bool deleteFile(const std::string& path) override;
  bool removeDirectory(const std::string& path) override;
  bool forceDirectories(const std::string& path) override;
  bool copyFile(const std::string& from, const std::string& to, bool failIfExists) override;
  void startProgramFile(const std::string& path) override;

 private:
  void installIcons();

  XdgFolders folders_;
  FolderDialog folderDialog_;
  std::vector<IconFile> icons_;
};

}  // namespace backends
