// SPDX-License-Identifier: MIT
// The desktop shell and the file system as the setup wizard uses them: shell folders,
// shortcuts, the installation record, the folder dialog, clearing and filling the program
// directory, and starting the installed copy.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/window_manager.h"

namespace platform {

// The current user's folders that the shell shows in its own places.
enum class ShellFolder { Desktop, QuickLaunch, SendTo, StartMenu, Programs };

// What a shortcut starts and shows.
struct ShortcutLink {
  std::string target;
  std::string arguments;
  std::string description;
  // The folder the target starts in.
  std::string workingDirectory;
};

// Where the program is installed, as recorded by the last installation.
struct InstallRecord {
  std::string path;
  std::string product;
  std::string version;
  // The names of the files that the installation put into the program directory, without a
  // folder part; nothing for a record of a version that kept no such list.
  std::optional<std::vector<std::string>> files;
};

enum class EntryKind {
  File,
  Directory,
  // A symbolic link or a junction, whatever it points to: clearing removes the link itself.
  Link,
};

struct DirectoryEntry {
  std::string name;
  EntryKind kind = EntryKind::File;
};

// Paths are the platform's; a directory path may end with a separator. Failures that the
// user has to see come back worded for the error box.
class Shell {
 public:
  virtual ~Shell() = default;

  // The folder the shell keeps for that purpose (the Windows backend reads the user's shell
  // folders from the registry); empty when the shell names none.
  virtual std::string shellFolder(ShellFolder which) = 0;
  // The file name of a shortcut that starts the target: the target's name with the
  // platform's shortcut extension in place of its own ("horalix.lnk" on Windows).
  virtual std::string shortcutFileName(const std::string& target) = 0;
  // Writes the shortcut file at that path; its folder is not created. False when no file
  // was written.
  virtual bool writeShortcut(const std::string& path, const ShortcutLink& link) = 0;

  // The record of an earlier installation, a value that is missing read as empty; or what
  // went wrong. Reading may create the empty record's place (the registry key).
  virtual std::optional<std::string> readInstallRecord(InstallRecord& record) = 0;
  // Records the installation, its values in the order path, product, version, then the list
  // of files as a value of its own that earlier versions pass over; nothing, or what went
  // wrong. A value that the record cannot hold as it is (a line break in a text file) is
  // refused, not changed.
  virtual std::optional<std::string> writeInstallRecord(const InstallRecord& record) = 0;
  // The program directory a new installation proposes, ending with a separator.
  virtual std::string defaultProgramDir() = 0;

  // The system's folder dialog under that title; the chosen folder, or nothing on a cancel.
  virtual std::optional<std::string> browseForFolder(WindowHandle owner,
                                                     const std::string& title) = 0;

  // Whether the path names the same place from any working folder: "/..." on POSIX, a drive's
  // "X:\..." or a share's "\\server\share\..." on Windows.
  virtual bool isAbsolutePath(const std::string& path) = 0;
  // Whether a directory, or a link to one, is at the path.
  virtual bool isDirectory(const std::string& path) = 0;
  // Whether clearing the directory could not take away a whole file system or the user's
  // home: false for a file-system root, for the user's home directory or a folder that
  // holds it, and for a path that is not absolute.
  virtual bool mayClearDirectory(const std::string& path) = 0;
  // The entries of the directory, "." and ".." left out, hidden and system entries
  // included; none when there is no directory at the path. A link is never listed through.
  virtual std::vector<DirectoryEntry> listDirectory(const std::string& path) = 0;
  // Deletes the file or the link at the path (never what a link points to), read-only,
  // hidden or system ones too. False when it is still there.
  virtual bool deleteFile(const std::string& path) = 0;
  // Removes the empty directory or the link at the path. True when nothing is left there,
  // also when there was nothing.
  virtual bool removeDirectory(const std::string& path) = 0;
  // Creates the directory with every missing parent; true when it exists afterwards.
  virtual bool forceDirectories(const std::string& path) = 0;
  // Copies the file; with failIfExists an existing target is left as it is and the copy
  // fails. A copied program stays executable. False when the copy was not made.
  virtual bool copyFile(const std::string& from, const std::string& to, bool failIfExists) = 0;

  // Starts the program file, without arguments, in its normal window, detached from this
  // process. The whole path is one argument, blanks and quotes included. A program that
  // cannot be started is not reported.
  virtual void startProgramFile(const std::string& path) = 0;
};

}  // namespace platform
