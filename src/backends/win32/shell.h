// SPDX-License-Identifier: MIT
// The shell and the file system for the setup wizard on Windows.
#pragma once

#include <string>

#include "platform/shell.h"

namespace win32backend {

constexpr const char* kInstallRecordKey = "Software\\Orvane\\Horalix";

// Shell folders from the user's "Shell Folders" values, shortcuts as shell links
// (IShellLinkA and IPersistFile), the installation record under HKEY_LOCAL_MACHINE (its list
// of files a REG_MULTI_SZ value "Files" beside "Path", "Product" and "Version"), the folder
// dialog of the shell; files through the wide calls, so any name works.
class Win32Shell final : public platform::Shell {
 public:
  Win32Shell() = default;

  std::string shellFolder(platform::ShellFolder which) override;
  std::string shortcutFileName(const std::string& target) override;
  // Initialises COM on the calling thread when it has none.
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
};

}  // namespace win32backend
