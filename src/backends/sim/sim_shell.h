// SPDX-License-Identifier: MIT
// The shell and the file system of the simulated platform: a file tree in memory, shell
// folders, the installation record and the folder dialog, each of which a test can set up or
// make fail.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/shell.h"

namespace sim {

class SimShell final : public platform::Shell {
 public:
  struct Node {
    platform::EntryKind kind = platform::EntryKind::File;
    // A file that is in use or otherwise cannot be deleted.
    bool locked = false;
    std::string content;
  };
  // Every file, directory and link by its path, "/" separated, without a trailing separator.
  std::map<std::string, Node> tree;
  void addDirectory(const std::string& path);
  // Adds the file and its missing parent directories.
  void addFile(const std::string& path, const std::string& content = "", bool locked = false);
  void addLink(const std::string& path);
  bool exists(const std::string& path) const;
  // Every path at or below the directory, in order.
  std::vector<std::string> below(const std::string& dir) const;

  std::string home = "/home/user";
  std::map<platform::ShellFolder, std::string> folders = {
      {platform::ShellFolder::Desktop, "/home/user/Desktop"},
      {platform::ShellFolder::StartMenu, "/home/user/.local/share/applications"},
      {platform::ShellFolder::Programs, "/home/user/.local/share/applications"},
  };
  std::string programDir = "/home/user/.local/share/Orvane/Horalix/";
  // Shortcuts written so far, by path.
  std::map<std::string, platform::ShortcutLink> shortcuts;
  // While set, no shortcut is written.
  bool shortcutsFail = false;

  // The recorded installation; nothing while there is none.
  std::optional<platform::InstallRecord> record;
  // While set, reading and writing the record fail with this message.
  std::optional<std::string> recordFailure;

  // Folder dialogs shown, by title; each takes the next scripted choice (nothing is a
  // cancel), and is cancelled when none is left.
  std::vector<std::string> folderDialogs;
  std::deque<std::optional<std::string>> scriptedFolders;

  // Programs started, by path.
  std::vector<std::string> started;

  std::string shellFolder(platform::ShellFolder which) override;
  std::string shortcutFileName(const std::string& target) override;
  bool writeShortcut(const std::string& path, const platform::ShortcutLink& link) override;
  std::optional<std::string> readInstallRecord(platform::InstallRecord& out) override;
  std::optional<std::string> writeInstallRecord(const platform::InstallRecord& in) override;
  std::string defaultProgramDir() override { return programDir; }
  std::optional<std::string> browseForFolder(platform::WindowHandle owner,
                                             const std::string& title) override;
  bool isAbsolutePath(const std::string& path) override { return path.rfind('/', 0) == 0; }
  bool isDirectory(const std::string& path) override;
  bool mayClearDirectory(const std::string& path) override;
  std::vector<platform::DirectoryEntry> listDirectory(const std::string& path) override;
  bool deleteFile(const std::string& path) override;
  bool removeDirectory(const std::string& path) override;
  bool forceDirectories(const std::string& path) override;
  bool copyFile(const std::string& from, const std::string& to, bool failIfExists) override;
  void startProgramFile(const std::string& path) override { started.push_back(path); }

 private:
  const Node* find(const std::string& path) const;
};

}  // namespace sim
