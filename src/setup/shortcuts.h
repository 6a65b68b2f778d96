// SPDX-License-Identifier: MIT
// The setup wizard's routines for shortcuts, shell folders and clearing a directory.
#pragma once

#include <cstdint>
#include <string>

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

}  // namespace setup
