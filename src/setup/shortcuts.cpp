// SPDX-License-Identifier: MIT
#include "setup/shortcuts.h"

#include "platform/shell.h"

namespace setup {

namespace {

// True only when the path's last character is one of the given separators; an empty path has no
// last character and gives false.
bool EndsWithSeparator(const std::string& path, const std::string& separators) {
  return !path.empty() && separators.find(path.back()) != std::string::npos;
}

// The directory part of a path with its trailing separator.
std::string DirectoryOf(const std::string& path, const std::string& separators) {
  // With separators "\/" and "C:\app\run.exe", the cut is at 6 and the result is "C:\app\"; a path
  // without any separator gives an empty string.
  const std::size_t cut = path.find_last_of(separators);
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

// Codes 0 to 3 ask the shell for its folder, code 4 takes the caller's folder as it stands, and
// any other code gives an empty string, which MakeShortcut takes as having no folder.
std::string FolderOfLocation(platform::Shell& shell, std::uint8_t location,
                             const std::string& folder) {
  switch (location) {
    case kLocationDesktop:
      return shell.shellFolder(platform::ShellFolder::Desktop);
    case kLocationQuickLaunch:
      return shell.shellFolder(platform::ShellFolder::QuickLaunch);
    case kLocationSendTo:
      return shell.shellFolder(platform::ShellFolder::SendTo);
    case kLocationStartMenu:
      return shell.shellFolder(platform::ShellFolder::StartMenu);
    case kLocationFolder:
      return folder;
    default:
      return "";
  }
}

std::string WithSeparator(const std::string& dir, const std::string& separators) {
  // The first separator in the list is the one appended, so "C:\dir" becomes "C:\dir\" when "\"
  // comes first.
  return EndsWithSeparator(dir, separators) ? dir : dir + separators.front();
}

// Deletes the file or link; one that stays is shown in a message box of its own.
bool DeleteShown(ui::TApplication& app, const std::string& path) {
  if (app.Platform().shell.deleteFile(path)) return true;
  // Without a main form, the message box is given handle 0, so it has no owner window.
  ui::TForm* main = app.MainForm();
  app.Platform().dialogs.messageBox(main ? main->Handle() : 0, "Could NOT delete " + path,
                                    app.Title(), platform::kMbOk);
  return false;
}

// Recurses into each subdirectory before removing the directory itself, and goes on through every
// entry after a failure.
bool ClearTree(ui::TApplication& app, const std::string& dir, const std::string& separators) {
  platform::Shell& shell = app.Platform().shell;
  const std::string prefix = WithSeparator(dir, separators);
  bool nothingLeft = true;
  for (const platform::DirectoryEntry& entry : shell.listDirectory(dir)) {
    // Skipping these entries keeps the recursion from climbing to the parent or looping on the
    // directory itself.
    if (entry.name == "." || entry.name == "..") continue;
    const std::string path = prefix + entry.name;
    if (entry.kind == platform::EntryKind::Directory) {
      // The call stands before && so that it runs even once nothingLeft is false; the other order
      // would skip every entry after the first failure.
      nothingLeft = ClearTree(app, path, separators) && nothingLeft;
    } else {
      nothingLeft = DeleteShown(app, path) && nothingLeft;
    }
  }
  // The directory's removal is tried even when something in it stayed; the result is true only
  // when that removal and every entry's deletion succeeded.
  return shell.removeDirectory(dir) && nothingLeft;
}

}  // namespace

// With code 3, Folder "Tools" and a start menu of "C:\S", the shortcut goes to "C:\S\Tools\" plus
// the shell's file name for Target; with code 4 and Folder "D:\x", it goes to "D:\x\" plus that
// name.
bool MakeShortcut(ui::TApplication& app, const std::string& Target, std::uint8_t Location,
                  const std::string& Folder, const std::string& WorkDir,
                  const std::string& Arguments, const std::string& Description,
                  std::string& Result) {
  platform::Shell& shell = app.Platform().shell;
  const std::string separators = app.Platform().environment.pathSeparators();
  const char separator = separators.front();
  platform::ShortcutLink link{Target, Arguments, Description, WorkDir};
  const std::string fileName = shell.shortcutFileName(Target);
  const std::string folder = FolderOfLocation(shell, Location, Folder);
  // An unknown code or an empty folder returns false here, before Result is touched.
  if (folder.empty()) return false;
  std::string path = folder;
  if (!EndsWithSeparator(path, separators)) path += separator;
  // For codes 0 to 3, Folder is a sub-folder below the shell folder; for code 4 it is already the
  // base and must not be added twice.
  if (!Folder.empty() && Location != kLocationFolder) path += Folder + separator;
  path += fileName;
  if (link.workingDirectory.empty()) link.workingDirectory = DirectoryOf(Target, separators);
  const bool written = shell.writeShortcut(path, link);
  // Result is set whether or not the write succeeded.
  Result = path;
  return written;
}

std::string GetProgramsDir(ui::TApplication& app) {
  return app.Platform().shell.shellFolder(platform::ShellFolder::Programs);
}

bool ClearDir(ui::TApplication& app, const std::string& Dir) {
  // The check comes before anything is listed or deleted, so a refused directory is left
  // untouched.
  if (!app.Platform().shell.mayClearDirectory(Dir)) return false;
  return ClearTree(app, Dir, app.Platform().environment.pathSeparators());
}

bool IsPlainFileName(const std::string& name) {
  // The string is built with length 6 so that its NUL is part of the set; built from the bare
  // literal, the set would end at that NUL.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string("/\\:\n\r\0", 6)) == std::string::npos;
}

bool RemoveInstalledFiles(ui::TApplication& app, const std::string& Dir,
                          const std::vector<std::string>& Files) {
  platform::Shell& shell = app.Platform().shell;
  const std::string prefix = WithSeparator(Dir, app.Platform().environment.pathSeparators());
  bool nothingLeft = true;
  for (const std::string& name : Files) {
    // A name that is not plain is skipped without changing the result.
    if (!IsPlainFileName(name)) continue;
    const std::string path = prefix + name;
    // A directory under an installed file's name is not the installation's.
    if (shell.isDirectory(path)) {
      // Something still stands under the name, so the result can no longer be true.
      nothingLeft = false;
      continue;
    }
    nothingLeft = DeleteShown(app, path) && nothingLeft;
  }
  return nothingLeft;
}

}  // namespace setup
