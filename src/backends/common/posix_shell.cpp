// SPDX-License-Identifier: MIT
#include "backends/common/posix_shell.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "backends/common/atomic_file.h"
#include "backends/common/desktop_autostart.h"
#include "backends/common/detached_start.h"
#include "backends/common/ini_document.h"

namespace backends {

namespace fs = std::filesystem;

namespace {

constexpr const char* kRecordSection = "Horalix";
constexpr const char* kFilesKey = "Files";
// This separator splits the Files list. "/" cannot occur inside one file name, and
// writeInstallRecord refuses any name that holds it.
constexpr char kFilesSeparator = '/';
constexpr const char* kShortcutExtension = ".desktop";
constexpr const char* kIconName = "horalix";

// An unset variable and an empty one both give "".
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A value that is not an absolute path is treated as unset, so a relative XDG folder falls back to
// the default under home.
std::string AbsoluteOr(const std::string& value, const std::string& fallback) {
  return !value.empty() && value.front() == '/' ? value : fallback;
}

// The path without the separators at its end ("/" stays), so that the last component names
// the entry itself: "link/" would name what the link points to.
std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// A missing file is not a failure: it gives nothing with failed set to false, and callers then
// treat it as an empty file.
std::optional<std::string> ReadFile(const std::string& path, bool& failed) {
  int error = 0;
  std::optional<std::string> bytes = ReadWholeFile(path, error);
  failed = !bytes && error != ENOENT;
  return bytes;
}

// A value of the string type: backslashes and line breaks escaped.
std::string StringValue(const std::string& text) {
  // Tabs and carriage returns are escaped as well; every other character, including quotes and
  // semicolons, passes unchanged.
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out;
}

// Whether `inner` is `outer` or lies inside it, both normalised.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
  // Each component of outer must match the next one of inner, and inner may go on further. So
  // "/home/u" lies within "/home", but not within "/home/u/x", where inner runs out first.
  auto i = inner.begin();
  for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
    if (o->empty()) continue;
    if (i == inner.end() || *i != *o) return false;
  }
  return true;
}

fs::path Resolved(const std::string& path) {
  std::error_code error;
  // weakly_canonical resolves links in the part of the path that exists; if it fails, the path is
  // only normalised lexically.
  fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
  if (error) resolved = fs::absolute(path, error).lexically_normal();
  // "/a/b/" normalises to "/a/b/" with an empty last element; drop it.
  if (!resolved.has_filename() && resolved.has_parent_path() && resolved != resolved.root_path()) {
    resolved = resolved.parent_path();
  }
  return resolved;
}

}  // namespace

XdgFolders XdgFolders::FromEnvironment() {
  XdgFolders f;
  f.home = Env("HOME");
  if (f.home.empty()) {
    // When HOME is unset or empty, the account's entry in the password database gives the home
    // folder.
    if (const passwd* user = getpwuid(getuid())) f.home = user->pw_dir;
  }
  f.configHome = AbsoluteOr(Env("XDG_CONFIG_HOME"), f.home + "/.config");
  f.dataHome = AbsoluteOr(Env("XDG_DATA_HOME"), f.home + "/.local/share");
  return f;
}

std::string DesktopFolder(const std::string& userDirsFile, const std::string& home) {
  std::istringstream lines(userDirsFile);
  std::string line;
  std::string found;
  while (std::getline(lines, line)) {
    const std::string key = "XDG_DESKTOP_DIR=";
    std::size_t start = line.find_first_not_of(" \t");
    // Only a line whose first non-blank text is the key counts, so comment lines and other
    // variables are passed over.
    if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
    std::string value = line.substr(start + key.size());
    while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
    value = value.substr(1, value.size() - 2);
    // The file's own escapes: a backslash keeps the next character.
    std::string unescaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (value[i] == '\\' && i + 1 < value.size()) ++i;
      unescaped += value[i];
    }
    // Only "$HOME", a path under it, or an absolute path is taken, and any other value is ignored.
    // The last line taken wins, because found is overwritten.
    if (unescaped == "$HOME") {
      found = home;
    } else if (unescaped.rfind("$HOME/", 0) == 0) {
      // substr(5) keeps the slash, so "$HOME/Desk" with home "/home/u" gives "/home/u/Desk".
      found = home + unescaped.substr(5);
    } else if (!unescaped.empty() && unescaped.front() == '/') {
      found = unescaped;
    }
  }
  // When no line is usable, or the file is empty, the result is home + "/Desktop".
  return found.empty() ? home + "/Desktop" : WithoutTrailingSlash(found);
}

std::string DesktopEntry(const platform::ShortcutLink& link, const std::string& iconName) {
  // The name is the target's file name without its last extension, with a lowercase ASCII first
  // letter made uppercase: "/opt/x/horalix.bin" gives "Horalix".
  std::string name = fs::path(link.target).stem().string();
  if (!name.empty() && name.front() >= 'a' && name.front() <= 'z') {
    name.front() = static_cast<char>(name.front() - 'a' + 'A');
  }
  std::string exec = DesktopExecValue(link.target);
  // The arguments follow the program's Exec value with only StringValue's escapes applied.
  if (!link.arguments.empty()) exec += " " + StringValue(link.arguments);
  std::string entry =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=" +
      StringValue(name) + "\n";
  if (!link.description.empty()) entry += "Comment=" + StringValue(link.description) + "\n";
  entry += "Exec=" + exec + "\n";
  if (!link.workingDirectory.empty()) entry += "Path=" + StringValue(link.workingDirectory) + "\n";
  // The icon is given by name, not by path; installIcons writes the image files under that same
  // name.
  entry += "Icon=" + iconName +
           "\n"
           "Terminal=false\n"
           "Categories=Utility;Clock;\n";
  return entry;
}

PosixShell::PosixShell(XdgFolders folders, FolderDialog folderDialog, std::vector<IconFile> icons)
    : folders_(std::move(folders)),
      folderDialog_(std::move(folderDialog)),
      icons_(std::move(icons)) {}

std::string PosixShell::installRecordPath() const {
  return folders_.configHome + "/Orvane/Horalix/install.ini";
}

std::string PosixShell::shellFolder(platform::ShellFolder which) {
  std::string folder;
  switch (which) {
    case platform::ShellFolder::Desktop: {
      bool failed = false;
      // A read failure is not checked here. It leaves the text empty, so the folder falls back to
      // home + "/Desktop".
      folder = DesktopFolder(ReadFile(folders_.configHome + "/user-dirs.dirs", failed).value_or(""),
                             folders_.home);
      break;
    }
    case platform::ShellFolder::StartMenu:
    case platform::ShellFolder::Programs:
      folder = folders_.dataHome + "/applications";
      break;
    case platform::ShellFolder::QuickLaunch:
    case platform::ShellFolder::SendTo:
      // These folders have no counterpart here, and the empty result returns before anything is
      // created.
      return "";
  }
  // A fresh account may not have the folder yet; the desktop shows it once it exists.
  std::error_code error;
  // Errors are ignored, and the folder is returned whether or not it could be made.
  fs::create_directories(folder, error);
  return folder;
}

std::string PosixShell::shortcutFileName(const std::string& target) {
  // For example, "/opt/x/horalix.bin" gives "horalix.desktop".
  return fs::path(target).stem().string() + kShortcutExtension;
}

bool PosixShell::writeShortcut(const std::string& path, const platform::ShortcutLink& link) {
  std::error_code error;
  // The shortcut is written only into a folder that already exists, and the icons are installed
  // before it.
  if (!fs::is_directory(fs::path(path).parent_path(), error)) return false;
  installIcons();
  return ReplaceFileAtomically(path, DesktopEntry(link, kIconName), 0755);
}

void PosixShell::installIcons() {
  for (const IconFile& icon : icons_) {
    // Each icon goes to its size's folder, so size 48 writes
    // ".../icons/hicolor/48x48/apps/horalix.png". A failed write is ignored.
    const std::string size = std::to_string(icon.size);
    ReplaceFileAtomically(
        folders_.dataHome + "/icons/hicolor/" + size + "x" + size + "/apps/" + kIconName + ".png",
        std::string(icon.pngBytes));
  }
}

std::optional<std::string> PosixShell::readInstallRecord(platform::InstallRecord& record) {
  bool failed = false;
  const std::optional<std::string> bytes = ReadFile(installRecordPath(), failed);
  if (failed) return "Unable to read " + installRecordPath();
  // A missing file reads as an empty document, so every field comes back empty and files stays
  // unset.
  const IniDocument ini(bytes.value_or(""));
  record.path = ini.get(kRecordSection, "Path").value_or("");
  record.product = ini.get(kRecordSection, "Product").value_or("");
  record.version = ini.get(kRecordSection, "Version").value_or("");
  // files stays unset when there is no Files key, and becomes an empty list when the key is
  // present but empty. Empty names between separators are skipped.
  record.files.reset();
  if (const std::optional<std::string> files = ini.get(kRecordSection, kFilesKey)) {
    record.files.emplace();
    std::istringstream names(*files);
    std::string name;
    while (std::getline(names, name, kFilesSeparator)) {
      if (!name.empty()) record.files->push_back(name);
    }
  }
  return std::nullopt;
}

std::optional<std::string> PosixShell::writeInstallRecord(const platform::InstallRecord& record) {
  // A line of the file cannot hold a line break, and a name with the separator would read back
  // as two.
  std::vector<std::string> texts = {record.path, record.product, record.version};
  std::string files;
  for (const std::string& name : record.files.value_or(std::vector<std::string>{})) {
    if (name.find(kFilesSeparator) != std::string::npos) {
      return "Unable to record the file name " + name;
    }
    files += (files.empty() ? "" : std::string(1, kFilesSeparator)) + name;
  }
  texts.push_back(files);
  for (const std::string& text : texts) {
    // All checks run before the file is read, so nothing is written when any text would not fit on
    // one line.
    if (text.find_first_of("\r\n") != std::string::npos) {
      return "Unable to record a line break in " + installRecordPath();
    }
  }
  bool failed = false;
  // The existing file is read so that its other lines and sections are kept in the rewrite.
  const std::optional<std::string> bytes = ReadFile(installRecordPath(), failed);
  IniDocument ini(bytes.value_or(""));
  ini.set(kRecordSection, "Path", record.path);
  ini.set(kRecordSection, "Product", record.product);
  ini.set(kRecordSection, "Version", record.version);
  // Without a file list, an existing Files line is left as it was.
  if (record.files) ini.set(kRecordSection, kFilesKey, files);
  // A file that could not be read is not replaced, so its other content is not lost to a file that
  // holds only these keys.
  if (!failed && ReplaceFileAtomically(installRecordPath(), ini.bytes())) return std::nullopt;
  return "Unable to write to " + installRecordPath();
}

std::string PosixShell::defaultProgramDir() {
  return folders_.dataHome + "/Orvane/Horalix/";
}

std::optional<std::string> PosixShell::browseForFolder(platform::WindowHandle owner,
                                                       const std::string& title) {
  if (!folderDialog_) return std::nullopt;
  return folderDialog_(owner, title);
}

bool PosixShell::isAbsolutePath(const std::string& path) {
  return !path.empty() && path.front() == '/';
}

bool PosixShell::isDirectory(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(path, error);
}

bool PosixShell::mayClearDirectory(const std::string& path) {
  // A relative path would name a folder by wherever the program was started.
  if (path.empty() || path.front() != '/') return false;
  const fs::path dir = Resolved(path);
  // The root, and any folder that is the home folder or holds it, are refused. With home
  // "/home/u", both "/home" and "/home/u" are refused, while "/home/u/app" is allowed.
  if (dir == dir.root_path()) return false;
  return folders_.home.empty() || !IsWithin(Resolved(folders_.home), dir);
}

std::vector<platform::DirectoryEntry> PosixShell::listDirectory(const std::string& path) {
  std::vector<platform::DirectoryEntry> entries;
  // O_NOFOLLOW: a link in the place of the directory is not listed through.
  const int fd =
      open(WithoutTrailingSlash(path).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return entries;
  DIR* dir = fdopendir(fd);
  if (!dir) {
    // fdopendir did not take the descriptor, so it is closed here; after a success, closedir
    // closes it instead.
    close(fd);
    return entries;
  }
  while (const dirent* e = readdir(dir)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    // Each name is looked up relative to the open directory without following links, so a link is
    // reported as a link. An entry that vanished in the meantime is skipped.
    if (fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    // Anything that is neither a link nor a directory, including a socket or a device, is reported
    // as a file.
    platform::EntryKind kind = platform::EntryKind::File;
    if (S_ISLNK(st.st_mode)) {
      kind = platform::EntryKind::Link;
    } else if (S_ISDIR(st.st_mode)) {
      kind = platform::EntryKind::Directory;
    }
    entries.push_back({name, kind});
  }
  closedir(dir);
  return entries;
}

// A file that is already missing counts as deleted.
bool PosixShell::deleteFile(const std::string& path) {
  // unlink removes a link itself, never what it points to.
  return unlink(WithoutTrailingSlash(path).c_str()) == 0 || errno == ENOENT;
}

bool PosixShell::removeDirectory(const std::string& path) {
  const std::string entry = WithoutTrailingSlash(path);
  struct stat st {};
  // lstat looks at the entry itself, and a missing entry counts as removed.
  if (lstat(entry.c_str(), &st) != 0) return errno == ENOENT;
  // A link in the place of a directory is removed as a link, and its target is left alone.
  if (S_ISLNK(st.st_mode)) return unlink(entry.c_str()) == 0;
  // rmdir removes only an empty directory, so a directory that still has entries gives false.
  return rmdir(entry.c_str()) == 0 || errno == ENOENT;
}

bool PosixShell::forceDirectories(const std::string& path) {
  std::error_code error;
  fs::create_directories(WithoutTrailingSlash(path), error);
  // The result is judged by whether the folder exists afterwards, because create_directories
  // reports false for a folder that already existed.
  return fs::is_directory(path, error);
}

bool PosixShell::copyFile(const std::string& from, const std::string& to, bool failIfExists) {
  std::error_code error;
  // With failIfExists, an existing target makes the copy fail instead of being overwritten.
  const auto options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
  // The copy takes the source's permissions, so a copied program stays executable.
  return fs::copy_file(from, to, options, error) && !error;
}

void PosixShell::startProgramFile(const std::string& path) {
  // The whole path is the program, blanks, quotes and dollar signs included.
  StartDetached({path}, false);
}

}  // namespace backends
