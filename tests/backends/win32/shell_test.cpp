// SPDX-License-Identifier: MIT
// Shortcuts, shell folders and the directory routines of the setup wizard on Windows.
#include "backends/win32/shell.h"

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, on which they build.
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>

#include "scratch_folder.h"

namespace win32backend {
namespace {

// What the shortcut file holds, read through IShellLinkA.
platform::ShortcutLink ReadShortcut(const std::string& path) {
  // Default-constructed, so every failure below returns empty fields.
  platform::ShortcutLink link;
  IShellLinkA* shellLink = nullptr;
  // If the object cannot be created, the empty link comes back and the caller's comparisons fail
  // instead of the test crashing.
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                              reinterpret_cast<void**>(&shellLink)))) {
    return link;
  }
  IPersistFile* file = nullptr;
  // The shortcut file is loaded through the object's IPersistFile interface.
  shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
  if (file && SUCCEEDED(file->Load(ToWide(path).c_str(), STGM_READ))) {
    char text[MAX_PATH] = {};
    // SLGP_RAWPATH returns the target as stored, without expanding environment variables.
    shellLink->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
    // The ANSI interface returns text in the ANSI code page, converted here so it compares with
    // the UTF-8 link that was written.
    link.target = FromAnsi(text);
    shellLink->GetArguments(text, MAX_PATH);
    link.arguments = FromAnsi(text);
    shellLink->GetDescription(text, MAX_PATH);
    link.description = FromAnsi(text);
    shellLink->GetWorkingDirectory(text, MAX_PATH);
    link.workingDirectory = FromAnsi(text);
  }
  // Both interfaces are released, the persist one only if the query gave one.
  if (file) file->Release();
  shellLink->Release();
  return link;
}

TEST(Win32ShellTest, AShortcutHoldsItsTargetArgumentsFolderAndDescription) {
  ScratchFolder folder;
  // The target file exists before the shortcut is written; the test never reads its content.
  ScratchFolder::Write(folder.path("horalix.exe"), "MZ");
  Win32Shell shell;
  const std::string name = shell.shortcutFileName(folder.path("horalix.exe"));
  EXPECT_EQ(name, "horalix.lnk");
  const std::string path = folder.path(name);
  // Arguments with quotes and a blank, and a working folder with a trailing backslash, must come
  // back exactly as given.
  const platform::ShortcutLink link{folder.path("horalix.exe"), "/min \"a b\"", "Horalix timer",
                                    folder.path() + "\\"};

  ASSERT_TRUE(shell.writeShortcut(path, link));
  const platform::ShortcutLink back = ReadShortcut(path);
  EXPECT_EQ(back.target, link.target);
  EXPECT_EQ(back.arguments, link.arguments);
  EXPECT_EQ(back.description, link.description);
  EXPECT_EQ(back.workingDirectory, link.workingDirectory);

  // Writing into a missing folder fails, and the next line checks that the folder was not created.
  EXPECT_FALSE(shell.writeShortcut(folder.path("missing\\horalix.lnk"), link));
  EXPECT_EQ(GetFileAttributesW(ToWide(folder.path("missing")).c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(Win32ShellTest, TheShortcutIsNamedAfterTheTargetWithTheLinkExtension) {
  Win32Shell shell;
  // Only the last extension is replaced, "setup.v2.exe" giving "setup.v2.lnk", and a name without
  // one just gains ".lnk".
  const std::pair<const char*, const char*> cases[] = {
      {"D:\\Apps\\Horalix\\horalix.exe", "horalix.lnk"},
      {"C:\\x\\setup.v2.exe", "setup.v2.lnk"},
      {"C:\\x\\noextension", "noextension.lnk"},
  };
  for (const auto& [target, name] : cases) EXPECT_EQ(shell.shortcutFileName(target), name);
}

TEST(Win32ShellTest, TheUsersShellFoldersExistAndTheProgramDirectoryEndsWithASeparator) {
  Win32Shell shell;
  for (auto which : {platform::ShellFolder::Desktop, platform::ShellFolder::SendTo,
                     platform::ShellFolder::StartMenu, platform::ShellFolder::Programs}) {
    const std::string folder = shell.shellFolder(which);
    // The cast prints the enumerator's number when a folder comes back empty.
    EXPECT_FALSE(folder.empty()) << static_cast<int>(which);
  }
  const std::string dir = shell.defaultProgramDir();
  EXPECT_NE(dir.find("\\Orvane\\Horalix\\"), std::string::npos);
  EXPECT_EQ(dir.back(), '\\');
}

TEST(Win32ShellTest, ClearingIsRefusedForRootsRelativePathsAndTheUsersHome) {
  Win32Shell shell;
  wchar_t profile[MAX_PATH] = {};
  // The user's profile folder from the shell; parent drops its last component.
  SHGetFolderPathW(nullptr, CSIDL_PROFILE, nullptr, SHGFP_TYPE_CURRENT, profile);
  const std::string home = FromWide(profile);
  const std::string parent = home.substr(0, home.find_last_of('\\'));
  // Refused: drive roots in any spelling, a relative path, a share's root, the home folder with or
  // without a separator, and its parent. Allowed: folders below these.
  const std::pair<std::string, bool> cases[] = {
      {"C:\\", false},
      {"c:/", false},
      {"C:", false},
      {"Horalix\\", false},
      {"\\\\server\\share\\", false},
      {home, false},
      {home + "\\", false},
      {parent, false},
      {home + "\\Horalix\\", true},
      {"C:\\Program Files\\Orvane\\Horalix\\", true},
      {"\\\\server\\share\\Horalix", true},
  };
  for (const auto& [path, allowed] : cases) {
    EXPECT_EQ(shell.mayClearDirectory(path), allowed) << path;
  }
}

TEST(Win32ShellTest, OnlyADrivesOrAShareFullPathIsAbsolute) {
  Win32Shell shell;
  // "C:Horalix\\" is relative to the drive's current folder and "\\Horalix\\" to the current
  // drive's root, so neither is absolute; forward slashes are accepted.
  const std::pair<const char*, bool> cases[] = {
      {"C:\\Program Files\\Horalix\\", true},
      {"d:/apps/", true},
      {"\\\\server\\share\\Horalix\\", true},
      {"", false},
      {"Horalix\\", false},
      {"..\\", false},
      {"~\\", false},
      {"C:Horalix\\", false},
      {"\\Horalix\\", false},
  };
  for (const auto& [path, absolute] : cases) {
    EXPECT_EQ(shell.isAbsolutePath(path), absolute) << path;
  }
}

TEST(Win32ShellTest, IsDirectoryHoldsForAFolderOnly) {
  ScratchFolder folder;
  Win32Shell shell;
  ScratchFolder::Write(folder.path("file"), "x");
  EXPECT_TRUE(shell.isDirectory(folder.path()));
  EXPECT_TRUE(shell.isDirectory(folder.path() + "\\"));
  EXPECT_FALSE(shell.isDirectory(folder.path("file")));
  EXPECT_FALSE(shell.isDirectory(folder.path("missing")));
  // An empty path is no folder.
  EXPECT_FALSE(shell.isDirectory(""));
}

TEST(Win32ShellTest, ProtectedFilesAreListedAndDeletedAndTheEmptyTreeRemoved) {
  ScratchFolder folder;
  Win32Shell shell;
  const std::string dir = folder.path("Horalix") + "\\";
  // Creates the whole chain of missing folders in one call.
  ASSERT_TRUE(shell.forceDirectories(dir + "sub\\deeper\\"));
  ScratchFolder::Write(dir + "readonly.txt", "r");
  ScratchFolder::Write(dir + "sub\\system.dat", "s");
  SetFileAttributesW(ToWide(dir + "readonly.txt").c_str(), FILE_ATTRIBUTE_READONLY);
  // A hidden folder and a hidden system file check that the listing and deletion do not skip
  // protected entries.
  SetFileAttributesW(ToWide(dir + "sub").c_str(), FILE_ATTRIBUTE_HIDDEN);
  SetFileAttributesW(ToWide(dir + "sub\\system.dat").c_str(),
                     FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN);

  // The listing has no set order, so it is sorted by name before the checks.
  auto entries = shell.listDirectory(dir);
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.name < b.name; });
  // Two entries: the hidden folder is listed, while what lies inside it is not, so the listing
  // covers one level.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "readonly.txt");
  EXPECT_EQ(entries[0].kind, platform::EntryKind::File);
  EXPECT_EQ(entries[1].name, "sub");
  EXPECT_EQ(entries[1].kind, platform::EntryKind::Directory);

  // A folder that still holds files is not removed.
  EXPECT_FALSE(shell.removeDirectory(dir));
  EXPECT_TRUE(shell.deleteFile(dir + "readonly.txt"));
  EXPECT_TRUE(shell.deleteFile(dir + "sub\\system.dat"));
  // A path without a trailing separator is accepted.
  EXPECT_TRUE(shell.removeDirectory(dir + "sub\\deeper"));
  EXPECT_TRUE(shell.removeDirectory(dir + "sub\\"));
  EXPECT_TRUE(shell.removeDirectory(dir));
  // Removing a folder that is already gone counts as success, as does deleting a missing file
  // next.
  EXPECT_TRUE(shell.removeDirectory(dir));
  EXPECT_TRUE(shell.deleteFile(dir + "readonly.txt"));
  // Listing a missing folder gives an empty list.
  EXPECT_TRUE(shell.listDirectory(dir).empty());
}

TEST(Win32ShellTest, ACopyFailsOverAnExistingFileOnlyWhenAsked) {
  ScratchFolder folder;
  Win32Shell shell;
  // A source name outside ASCII checks that the copy handles names no ASCII text can hold.
  const std::string from = folder.path("\xD0\xA4 source.exe");  // a Cyrillic letter
  const std::string to = folder.path("horalix.exe");
  ScratchFolder::Write(from, "new");
  ScratchFolder::Write(to, "old");
  // With the third argument true, the copy refuses to overwrite and the old content stays.
  EXPECT_FALSE(shell.copyFile(from, to, true));
  EXPECT_EQ(ScratchFolder::Read(to), "old");
  EXPECT_TRUE(shell.copyFile(from, to, false));
  EXPECT_EQ(ScratchFolder::Read(to), "new");
}

}  // namespace
}  // namespace win32backend
