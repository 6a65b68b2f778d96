// SPDX-License-Identifier: MIT
#include "backends/sim/sim_shell.h"

namespace sim {

namespace {

// Strips trailing slashes but keeps a lone root, so "/a/b//" becomes "/a/b", "/" stays "/" and ""
// stays "". Every tree key goes through this, so both spellings reach the same node.
std::string Normal(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Cuts at the last slash: "/a/b" gives "/a", "/a" gives "/" because the cut is at 0, and a name
// with no slash gives "".
std::string ParentOf(const std::string& path) {
  const std::size_t cut = path.find_last_of('/');
  if (cut == std::string::npos) return "";
  return cut == 0 ? "/" : path.substr(0, cut);
}

}  // namespace

// The root is never stored in the tree and is answered by one static directory node. Any other
// pointer returned points into the map and stays valid until that entry is erased.
const SimShell::Node* SimShell::find(const std::string& path) const {
  const std::string p = Normal(path);
  if (p == "/") {
    static const Node root{platform::EntryKind::Directory, false, ""};
    return &root;
  }
  auto it = tree.find(p);
  return it == tree.end() ? nullptr : &it->second;
}

bool SimShell::exists(const std::string& path) const {
  return find(path) != nullptr;
}

void SimShell::addDirectory(const std::string& path) {
  forceDirectories(path);
}

void SimShell::addFile(const std::string& path, const std::string& content, bool locked) {
  addDirectory(ParentOf(Normal(path)));
  tree[Normal(path)] = Node{platform::EntryKind::File, locked, content};
}

void SimShell::addLink(const std::string& path) {
  addDirectory(ParentOf(Normal(path)));
  tree[Normal(path)] = Node{platform::EntryKind::Link, false, ""};
}

// Matches on the directory plus "/", so "/a" takes "/a" and "/a/x" but not "/ab". Results come in
// the map's sorted order.
std::vector<std::string> SimShell::below(const std::string& dir) const {
  const std::string d = Normal(dir);
  std::vector<std::string> paths;
  for (const auto& [path, node] : tree) {
    if (path == d || path.rfind(d + "/", 0) == 0) paths.push_back(path);
  }
  return paths;
}

std::string SimShell::shellFolder(platform::ShellFolder which) {
  auto it = folders.find(which);
  return it == folders.end() ? "" : it->second;
}

// "/usr/bin/tool.sh" gives "tool.desktop". A dot at position 0 is kept, so ".cfg" gives
// ".cfg.desktop".
std::string SimShell::shortcutFileName(const std::string& target) {
  std::string name = target.substr(target.find_last_of('/') + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name + ".desktop";
}

// The parent must already be a directory. The link is kept under the path as passed, while the
// tree key is normalized.
bool SimShell::writeShortcut(const std::string& path, const platform::ShortcutLink& link) {
  const Node* folder = find(ParentOf(Normal(path)));
  if (shortcutsFail || !folder || folder->kind != platform::EntryKind::Directory) return false;
  tree[Normal(path)] = Node{platform::EntryKind::File, false, "shortcut to " + link.target};
  shortcuts[path] = link;
  return true;
}

// On failure the message is returned and `out` is left untouched. With no stored record, `out` is
// a default record.
std::optional<std::string> SimShell::readInstallRecord(platform::InstallRecord& out) {
  if (recordFailure) return recordFailure;
  out = record.value_or(platform::InstallRecord{});
  return std::nullopt;
}

std::optional<std::string> SimShell::writeInstallRecord(const platform::InstallRecord& in) {
  if (recordFailure) return recordFailure;
  record = in;
  return std::nullopt;
}

std::optional<std::string> SimShell::browseForFolder(platform::WindowHandle,
                                                     const std::string& title) {
  folderDialogs.push_back(title);
  if (scriptedFolders.empty()) return std::nullopt;
  std::optional<std::string> choice = scriptedFolders.front();
  scriptedFolders.pop_front();
  return choice;
}

bool SimShell::isDirectory(const std::string& path) {
  const Node* node = find(path);
  return node && node->kind == platform::EntryKind::Directory;
}

// Refuses the root, "", home and every ancestor of home. With home "/home/u", "/home" is refused
// because home starts with "/home/".
bool SimShell::mayClearDirectory(const std::string& path) {
  const std::string p = Normal(path);
  return p != "/" && !p.empty() && home != p && home.rfind(p + "/", 0) != 0;
}

// Lists only direct children. Under "/a", "/a/b" gives "b", while "/a/b/c" leaves the rest "b/c"
// and is skipped.
std::vector<platform::DirectoryEntry> SimShell::listDirectory(const std::string& path) {
  std::vector<platform::DirectoryEntry> entries;
  const Node* dir = find(path);
  if (!dir || dir->kind != platform::EntryKind::Directory) return entries;
  const std::string prefix = Normal(path) == "/" ? "/" : Normal(path) + "/";
  for (const auto& [p, node] : tree) {
    if (p.rfind(prefix, 0) != 0 || p.size() == prefix.size()) continue;
    const std::string rest = p.substr(prefix.size());
    if (rest.find('/') == std::string::npos) entries.push_back({rest, node.kind});
  }
  return entries;
}

// A missing path counts as deleted. Directories and locked files cannot be deleted.
bool SimShell::deleteFile(const std::string& path) {
  const Node* node = find(path);
  if (!node) return true;
  if (node->kind == platform::EntryKind::Directory || node->locked) return false;
  tree.erase(Normal(path));
  return true;
}

// A missing path succeeds and a file fails. A link is removed, and a directory only when it has no
// children.
bool SimShell::removeDirectory(const std::string& path) {
  const Node* node = find(path);
  if (!node) return true;
  if (node->kind == platform::EntryKind::File) return false;
  if (node->kind == platform::EntryKind::Directory && !listDirectory(path).empty()) return false;
  tree.erase(Normal(path));
  return true;
}

// Walks each prefix in turn, so "/a/b" checks "/a" and then "/a/b". Starting at 1 skips the
// leading slash. A prefix that is a file or link stops the walk with false, and directories made
// before it remain.
bool SimShell::forceDirectories(const std::string& path) {
  const std::string p = Normal(path);
  std::size_t from = 1;
  while (from <= p.size()) {
    std::size_t cut = p.find('/', from);
    if (cut == std::string::npos) cut = p.size();
    const std::string part = p.substr(0, cut);
    const Node* node = find(part);
    if (!node) {
      tree[part] = Node{platform::EntryKind::Directory, false, ""};
    } else if (node->kind != platform::EntryKind::Directory) {
      return false;
    }
    from = cut + 1;
  }
  return true;
}

// The source must be a file and the destination's parent a directory. The copy is always unlocked,
// whatever the source's lock.
bool SimShell::copyFile(const std::string& from, const std::string& to, bool failIfExists) {
  const Node* source = find(from);
  const Node* folder = find(ParentOf(Normal(to)));
  if (!source || source->kind != platform::EntryKind::File || !folder ||
      folder->kind != platform::EntryKind::Directory) {
    return false;
  }
  // An existing destination is replaced only when it is an unlocked file and failIfExists is
  // false.
  if (const Node* existing = find(to)) {
    if (failIfExists || existing->locked || existing->kind != platform::EntryKind::File) {
      return false;
    }
  }
  tree[Normal(to)] = Node{platform::EntryKind::File, false, source->content};
  return true;
}

}  // namespace sim
