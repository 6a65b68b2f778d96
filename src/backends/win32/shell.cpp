// SPDX-License-Identifier: MIT
#include "backends/win32/shell.h"

#include <windows.h>
// After windows.h, on which they build.
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>

#include "backends/win32/com_thread.h"
#include "backends/win32/registry.h"
#include "backends/win32/text.h"

namespace win32backend {

namespace {

// Explorer's cached per-user folder paths, read under HKEY_CURRENT_USER by shellFolder.
constexpr const char* kExplorerShellFolders =
    "Software\\MicroSoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
// Holds the Quick Launch path, which shellFolder reads from this key alone.
constexpr const char* kMapGroups =
    "Software\\MicroSoft\\Windows\\CurrentVersion\\GrpConv\\MapGroups";
constexpr const char* kShortcutExtension = ".lnk";
constexpr const char* kFilesValue = "Files";

bool IsSeparator(wchar_t c) {
  return c == L'\\' || c == L'/';
}

// The path without separators at its end (a drive's root keeps its own), so that it names
// the entry itself.
std::wstring Entry(const std::string& path) {
  std::wstring wide = ToWide(path);
  // The loop stops at a separator that follows a colon, so "C:\" stays as it is while "C:\dir\"
  // becomes "C:\dir"; the size check keeps a lone "\".
  while (wide.size() > 1 && IsSeparator(wide.back()) && wide[wide.size() - 2] != L':') {
    wide.pop_back();
  }
  return wide;
}

// "X:\..." names a place on its own; "X:..." and "\..." depend on the drive's current folder
// or the current drive.
bool IsDriveAbsolute(const std::wstring& path) {
  // "C:\x" passes, while "C:x" and "\x" fail; iswalpha checks the drive letter.
  return path.size() >= 3 && path[1] == L':' && IsSeparator(path[2]) && iswalpha(path[0]);
}

// "\\server\share\...", and the "\\?\" and "\\.\" forms.
bool IsShare(const std::wstring& path) {
  // Only the first two characters are checked, so "//x" counts as well.
  return path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]);
}

// Only the two not-found errors count as gone; any other failure, such as denied access, reports
// the entry as still there.
bool Gone(const std::wstring& path) {
  if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

std::string KnownFolder(int csidl) {
  wchar_t path[MAX_PATH] = {};
  // An empty string is the failure answer, which each caller here handles with its own fallback.
  if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path))) return "";
  return FromWide(path);
}

// The full path, separators made backslashes and the trailing ones dropped, upper-cased for a
// comparison without regard to case.
std::wstring Comparable(const std::string& path) {
  const std::wstring wide = ToWide(path);
  // If the call fails or reports that it needs more room than the buffer, the path as given is
  // compared instead.
  wchar_t full[32768];
  const DWORD length = GetFullPathNameW(wide.c_str(), 32768, full, nullptr);
  std::wstring result = length > 0 && length < 32768 ? std::wstring(full, length) : wide;
  std::replace(result.begin(), result.end(), L'/', L'\\');
  while (!result.empty() && result.back() == L'\\') result.pop_back();
  // Upper-cases in place by the system's rules, letters beyond ASCII included.
  CharUpperBuffW(result.data(), static_cast<DWORD>(result.size()));
  return result;
}

template <typename Link>
bool SaveLink(Link* shellLink, const std::wstring& path) {
  IPersistFile* file = nullptr;
  bool saved = false;
  // The link is written through the object's IPersistFile; if that interface is not offered,
  // nothing is saved and false is returned.
  if (SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    saved = SUCCEEDED(file->Save(path.c_str(), FALSE));
    file->Release();
  }
  return saved;
}

}  // namespace

std::string Win32Shell::shellFolder(platform::ShellFolder which) {
  std::optional<std::string> folder;
  // -1 marks a folder with no known-folder fallback; only Quick Launch keeps it.
  int csidl = -1;
  switch (which) {
    case platform::ShellFolder::Desktop:
      folder = ReadRegistryString(HKEY_CURRENT_USER, kExplorerShellFolders, "Desktop");
      csidl = CSIDL_DESKTOPDIRECTORY;
      break;
    case platform::ShellFolder::QuickLaunch:
      folder = ReadRegistryString(HKEY_CURRENT_USER, kMapGroups, "Quick Launch");
      break;
    case platform::ShellFolder::SendTo:
      folder = ReadRegistryString(HKEY_CURRENT_USER, kExplorerShellFolders, "SendTo");
      csidl = CSIDL_SENDTO;
      break;
    case platform::ShellFolder::StartMenu:
      folder = ReadRegistryString(HKEY_CURRENT_USER, kExplorerShellFolders, "Start Menu");
      csidl = CSIDL_STARTMENU;
      break;
    case platform::ShellFolder::Programs:
      folder = ReadRegistryString(HKEY_CURRENT_USER, kExplorerShellFolders, "Programs");
      csidl = CSIDL_PROGRAMS;
      break;
  }
  // "Shell Folders" is a cache that Explorer fills; a fresh account may not have it yet.
  if ((!folder || folder->empty()) && csidl >= 0) folder = KnownFolder(csidl);
  return folder.value_or("");
}

std::string Win32Shell::shortcutFileName(const std::string& target) {
  // The target's stem plus ".lnk": "C:\App\tool.exe" gives "tool.lnk".
  return FromWide(std::filesystem::path(ToWide(target)).stem().wstring()) + kShortcutExtension;
}

bool Win32Shell::writeShortcut(const std::string& path, const platform::ShortcutLink& link) {
  EnsureComOnThisThread();
  // Each text is tried in the ANSI code page; if any one does not fit, all four go through
  // IShellLinkW.
  const auto target = ToAnsi(link.target);
  const auto arguments = ToAnsi(link.arguments);
  const auto description = ToAnsi(link.description);
  const auto workingDirectory = ToAnsi(link.workingDirectory);
  bool saved = false;
  if (target && arguments && description && workingDirectory) {
    IShellLinkA* shellLink = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&shellLink)))) {
      return false;
    }
    shellLink->SetPath(target->c_str());
    shellLink->SetArguments(arguments->c_str());
    shellLink->SetDescription(description->c_str());
    shellLink->SetWorkingDirectory(workingDirectory->c_str());
    saved = SaveLink(shellLink, ToWide(path));
    shellLink->Release();
  } else {
    IShellLinkW* shellLink = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&shellLink)))) {
      return false;
    }
    shellLink->SetPath(ToWide(link.target).c_str());
    shellLink->SetArguments(ToWide(link.arguments).c_str());
    shellLink->SetDescription(ToWide(link.description).c_str());
    shellLink->SetWorkingDirectory(ToWide(link.workingDirectory).c_str());
    saved = SaveLink(shellLink, ToWide(path));
    shellLink->Release();
  }
  // A successful Save is also checked on disk: if the link file cannot be found afterwards, the
  // write counts as failed.
  return saved && !Gone(ToWide(path));
}

std::optional<std::string> Win32Shell::readInstallRecord(platform::InstallRecord& record) {
  // The key is made where the user may; where only reading is allowed, an existing record
  // still reads, and none at all is an empty record.
  HKEY key = nullptr;
  const std::wstring path = ToWide(kInstallRecordKey);
  // Creating asks only for KEY_QUERY_VALUE; when creation is refused, the existing key is opened
  // instead.
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_QUERY_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    const LSTATUS status =
        RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_QUERY_VALUE, &key);
    if (status == ERROR_FILE_NOT_FOUND) {
      record = {};
      return std::nullopt;
    }
    // Any other failure to open, such as denied access, returns a message.
    if (status != ERROR_SUCCESS) return std::string("Failed to create key ") + kInstallRecordKey;
  }
  // The handle only proves that the key exists; each value below is read through its own open.
  RegCloseKey(key);
  // Missing text values read as empty strings, while files stays unset when the multi-string value
  // is missing, so a caller can tell an absent list from an empty one.
  record.path = ReadRegistryString(HKEY_LOCAL_MACHINE, kInstallRecordKey, "Path").value_or("");
  record.product =
      ReadRegistryString(HKEY_LOCAL_MACHINE, kInstallRecordKey, "Product").value_or("");
  record.version =
      ReadRegistryString(HKEY_LOCAL_MACHINE, kInstallRecordKey, "Version").value_or("");
  record.files = ReadRegistryStrings(HKEY_LOCAL_MACHINE, kInstallRecordKey, kFilesValue);
  return std::nullopt;
}

std::optional<std::string> Win32Shell::writeInstallRecord(const platform::InstallRecord& record) {
  const std::pair<const char*, const std::string*> values[] = {
      {"Path", &record.path}, {"Product", &record.product}, {"Version", &record.version}};
  // Writes stop at the first failure, whose value name goes into the message; values written
  // before it stay written.
  for (const auto& [name, data] : values) {
    if (!WriteRegistryString(HKEY_LOCAL_MACHINE, kInstallRecordKey, name, *data)) {
      return std::string("Failed to set data for '") + name + "'";
    }
  }
  // files is written only when it is set, so an unset list leaves any stored Files value as it is.
  if (record.files &&
      !WriteRegistryStrings(HKEY_LOCAL_MACHINE, kInstallRecordKey, kFilesValue, *record.files)) {
    return std::string("Failed to set data for '") + kFilesValue + "'";
  }
  return std::nullopt;
}

std::string Win32Shell::defaultProgramDir() {
  std::string programFiles = KnownFolder(CSIDL_PROGRAM_FILES);
  // Used when the system gives no Program Files folder; the result ends in a backslash either way.
  if (programFiles.empty()) programFiles = "C:\\Program Files";
  return programFiles + "\\Orvane\\Horalix\\";
}

std::optional<std::string> Win32Shell::browseForFolder(platform::WindowHandle owner,
                                                       const std::string& title) {
  EnsureComOnThisThread();
  PIDLIST_ABSOLUTE item = nullptr;
  // The ANSI form of the dialog is used when the title fits the code page.
  if (const auto ansiTitle = ToAnsi(title)) {
    char displayName[MAX_PATH] = {};
    BROWSEINFOA info = {};
    info.hwndOwner = reinterpret_cast<HWND>(owner);
    info.pszDisplayName = displayName;
    info.lpszTitle = ansiTitle->c_str();
    // Limits the choice to file-system folders.
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    item = SHBrowseForFolderA(&info);
  } else {
    wchar_t displayName[MAX_PATH] = {};
    const std::wstring wideTitle = ToWide(title);
    BROWSEINFOW info = {};
    info.hwndOwner = reinterpret_cast<HWND>(owner);
    info.pszDisplayName = displayName;
    info.lpszTitle = wideTitle.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    item = SHBrowseForFolderW(&info);
  }
  // A cancelled dialog returns no item.
  if (!item) return std::nullopt;
  // The wide form, so that a folder whose name the ANSI code page cannot hold comes back whole.
  wchar_t path[MAX_PATH] = {};
  const bool found = SHGetPathFromIDListW(item, path);
  // The item list is freed whether or not a path was found.
  CoTaskMemFree(item);
  if (!found) return std::nullopt;
  return FromWide(path);
}

bool Win32Shell::isAbsolutePath(const std::string& path) {
  // Relative forms such as "C:x" and "\x" count as not absolute.
  return IsDriveAbsolute(ToWide(path)) || IsShare(ToWide(path));
}

bool Win32Shell::isDirectory(const std::string& path) {
  if (path.empty()) return false;
  // Entry drops trailing separators, so "C:\dir\" is looked up as "C:\dir".
  const DWORD attributes = GetFileAttributesW(Entry(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32Shell::mayClearDirectory(const std::string& path) {
  const std::wstring wide = ToWide(path);
  const bool unc = IsShare(wide);
  // Only absolute paths may be cleared, since a relative one resolves against the current folder.
  if (!IsDriveAbsolute(wide) && !unc) return false;
  const std::wstring dir = Comparable(path);
  // "C:" after its separator is dropped; a share "\\server\share" is a root too.
  if (dir.size() <= 2) return false;
  // dir still begins with "\\": after those two characters, "\\SERVER\SHARE" holds one backslash
  // and is refused, while "\\SERVER\SHARE\X" holds two.
  if (unc && std::count(dir.begin() + 2, dir.end(), L'\\') < 2) return false;
  const std::string profile = KnownFolder(CSIDL_PROFILE);
  // Without a known profile folder, nothing more is checked and the path is allowed.
  if (profile.empty()) return true;
  const std::wstring home = Comparable(profile);
  // Refused when dir is the profile or one of its ancestors: with home "C:\USERS\A", dir
  // "C:\USERS" matches as a prefix followed by a backslash, but "C:\US" does not.
  return !(home == dir || (home.size() > dir.size() && home.compare(0, dir.size(), dir) == 0 &&
                           home[dir.size()] == L'\\'));
}

std::vector<platform::DirectoryEntry> Win32Shell::listDirectory(const std::string& path) {
  std::vector<platform::DirectoryEntry> entries;
  const std::wstring dir = Entry(path);
  // A link in the place of the directory is not listed through.
  const DWORD attributes = GetFileAttributesW(dir.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY) ||
      (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return entries;
  }
  WIN32_FIND_DATAW found;
  // A path that still ends in a separator, such as a drive root kept by Entry, takes "*" directly.
  const std::wstring pattern = dir + (IsSeparator(dir.back()) ? L"*" : L"\\*");
  // FindExInfoBasic leaves out the short 8.3 names.
  HANDLE search =
      FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return entries;
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    platform::EntryKind kind = platform::EntryKind::File;
    // Reparse points are tested before directories, so a junction is reported as a link, never as
    // a directory.
    if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
      kind = platform::EntryKind::Link;
    } else if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      kind = platform::EntryKind::Directory;
    }
    entries.push_back({FromWide(name), kind});
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return entries;
}

bool Win32Shell::deleteFile(const std::string& path) {
  const std::wstring entry = Entry(path);
  const DWORD attributes = GetFileAttributesW(entry.c_str());
  // An entry whose attributes cannot be read counts as deleted only if it is already missing.
  if (attributes == INVALID_FILE_ATTRIBUTES) return Gone(entry);
  // Read-only, hidden and system are cleared first, which DeleteFile would refuse.
  if (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) {
    // Setting only ARCHIVE clears all three attributes at once.
    SetFileAttributesW(entry.c_str(), FILE_ATTRIBUTE_ARCHIVE);
  }
  // A link to a directory is itself a directory entry: RemoveDirectory takes the link away
  // and never touches what it points to.
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    RemoveDirectoryW(entry.c_str());
  } else {
    DeleteFileW(entry.c_str());
  }
  // Success is judged by the entry being gone, not by the result of the delete call.
  return Gone(entry);
}

bool Win32Shell::removeDirectory(const std::string& path) {
  const std::wstring entry = Entry(path);
  const DWORD attributes = GetFileAttributesW(entry.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return Gone(entry);
  // A reparse point that is not a directory is a file link and needs DeleteFile; everything else,
  // directory links included, goes to RemoveDirectory, which fails on a directory that is not
  // empty.
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    DeleteFileW(entry.c_str());
  } else {
    RemoveDirectoryW(entry.c_str());
  }
  return Gone(entry);
}

bool Win32Shell::forceDirectories(const std::string& path) {
  std::error_code error;
  const std::filesystem::path dir(Entry(path));
  // Errors go into error rather than being thrown; the final check decides, so a directory that
  // already existed also counts as success.
  std::filesystem::create_directories(dir, error);
  return std::filesystem::is_directory(dir, error);
}

bool Win32Shell::copyFile(const std::string& from, const std::string& to, bool failIfExists) {
  const auto ansiFrom = ToAnsi(from);
  const auto ansiTo = ToAnsi(to);
  // CopyFileA when both paths fit the ANSI code page, else CopyFileW; failIfExists is passed
  // straight through.
  if (ansiFrom && ansiTo) return CopyFileA(ansiFrom->c_str(), ansiTo->c_str(), failIfExists);
  return CopyFileW(ToWide(from).c_str(), ToWide(to).c_str(), failIfExists);
}

void Win32Shell::startProgramFile(const std::string& path) {
  // The whole path is the program; a file name holds no quote, so quoting it keeps blanks
  // inside it. It starts in its own folder.
  const std::wstring program = ToWide(path);
  std::wstring commandLine = L"\"" + program + L"\"";
  // A bare file name has no parent, and then the child starts in this process's current folder.
  const std::wstring folder = std::filesystem::path(program).parent_path().wstring();
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process = {};
  // CreateProcessW may write into its command-line buffer, so it gets the string's writable data.
  if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                     folder.empty() ? nullptr : folder.c_str(), &startup, &process)) {
    // Both handles are closed at once: the program runs unwatched, and a failed start is not
    // reported to the caller.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
}

}  // namespace win32backend
