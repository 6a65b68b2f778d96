// SPDX-License-Identifier: MIT
// The setup wizard's routines for shortcuts, shell folders, clearing a directory and removing
// the files of an earlier installation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/application.h"

namespace setup {

// Where MakeShortcut puts a shortcut.
constexpr std::uint8_t kLocationDesktop = 0;
constexpr std::uint8_t kLocationQuickLaunch = 1;
constexpr std::uint8_t kLocationSendTo = 2;
constexpr std::uint8_t kLocationStartMenu = 3;
// The folder given as the third argument.
constexpr std::uint8_t kLocationFolder = 4;

// Writes a shortcut to Target into the folder of the location code (below its sub-folder
// Folder for codes 0 to 3, into Folder itself for code 4). An empty WorkDir means the
// target's directory. Result gets the shortcut's path whenever a folder was found, written or
// not; otherwise it keeps its value. Returns whether the shortcut file was written.
bool MakeShortcut(ui::TApplication& app, const std::string& Target, std::uint8_t Location,
                  const std::string& Folder, const std::string& WorkDir,
                  const std::string& Arguments, const std::string& Description,
                  std::string& Result);

// The current user's folder of programs in the start menu; empty when there is none.
std::string GetProgramsDir(ui::TApplication& app);

// Deletes everything in the directory, depth first, and removes it. Links are removed, never
// followed. A file that cannot be deleted is shown in a message box of its own and the
// clearing goes on. Refuses a file-system root and the user's home, touching nothing. True
// when nothing is left at the path.
bool ClearDir(ui::TApplication& app, const std::string& Dir);

// Whether the name can only name an entry directly inside a folder: not empty, not "." or
// "..", and without a separator of any system or a line break.
bool IsPlainFileName(const std::string& name);

// Deletes the files an installation put into the directory, by their names, and nothing
// else: the directory stays, with whatever else it holds. A name that is not plain is
// passed over, and so is one under which a directory (or a link to one) now stands; a link to
// a file is removed itself, never what it points to. A file that cannot be deleted is shown in
// a message box of its own, as ClearDir does, and the removal goes on. True when nothing is
// left under the named files' names.
bool RemoveInstalledFiles(ui::TApplication& app, const std::string& Dir,
                          const std::vector<std::string>& Files);

}  // namespace setup
