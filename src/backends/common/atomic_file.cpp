// SPDX-License-Identifier: MIT
#include "backends/common/atomic_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <vector>

namespace backends {

namespace {

namespace fs = std::filesystem;

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string FolderOf(const fs::path& file) {
  const fs::path dir = file.parent_path();
  return dir.empty() ? std::string(".") : dir.string();
}

// The rename itself reaches the disk with the folder.
void FlushFolder(const std::string& dir) {
  if (const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
    fsync(fd);
    close(fd);
  }
}

bool WriteAndFlush(int fd, mode_t mode, const std::string& bytes) {
  return fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
}

// The target's name, a dot and six characters: the form of mkstemp's names, so that the
// clean-up of abandoned saves knows both kinds.
std::string TemporaryName(const fs::path& target, std::mt19937& random) {
  static constexpr char kCharacters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kCharacters - 2);
  std::string name = target.string() + ".";
  for (int i = 0; i < 6; ++i) name += kCharacters[pick(random)];
  return name;
}

// Gives the unnamed file `fd` the name; 0 or an errno value. Through /proc, which any process
// may do, else by the descriptor itself, which needs a privilege on older kernels.
int LinkUnnamed(int fd, const std::string& name) {
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  if (linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  if (errno == EEXIST) return EEXIST;
  if (linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
  return errno;
}

enum class Outcome { kDone, kFailed, kUnsupported };

// The new bytes in an unnamed file in the target's folder, named and renamed over the target
// once they are on the disk: only the moment between the two leaves a file behind a crash.
Outcome ReplaceThroughUnnamed(const fs::path& target, mode_t mode, const std::string& bytes) {
  const std::string dir = FolderOf(target);
  const int fd = open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) {
    // The file system or the kernel has no unnamed files.
    const bool unsupported = errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL;
    return unsupported ? Outcome::kUnsupported : Outcome::kFailed;
  }
  if (!WriteAndFlush(fd, mode, bytes)) {
    close(fd);
    return Outcome::kFailed;
  }
  std::mt19937 random(std::random_device{}());
  std::string name;
  int error = EEXIST;
  for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
    name = TemporaryName(target, random);
    error = LinkUnnamed(fd, name);
  }
  close(fd);
  // A system that lets no unnamed file be named (no /proc, no privilege) takes the named way.
  if (error != 0) return error == EEXIST ? Outcome::kFailed : Outcome::kUnsupported;
  if (rename(name.c_str(), target.c_str()) != 0) {
    unlink(name.c_str());
    return Outcome::kFailed;
  }
  FlushFolder(dir);
  return Outcome::kDone;
}

bool ReplaceThroughNamed(const fs::path& target, mode_t mode, const std::string& bytes) {
  std::string pattern = target.string() + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) return false;
  const bool written = WriteAndFlush(fd, mode, bytes);
  const bool closed = close(fd) == 0;
  if (!written || !closed || rename(name.data(), target.c_str()) != 0) {
    unlink(name.data());
    return false;
  }
  FlushFolder(FolderOf(target));
  return true;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, int& error) {
  error = 0;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return std::nullopt;
  }
  std::string bytes;
  char chunk[16384];
  for (;;) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  close(fd);
  if (error != 0) return std::nullopt;
  return bytes;
}

std::optional<std::string> ResolveLinkChain(const std::string& path) {
  // As many links as the kernel follows in one lookup.
  constexpr int kMostLinks = 40;
  fs::path current(path);
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    struct stat info {};
    if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current.string();
    std::vector<char> buffer(PATH_MAX);
    const ssize_t n = readlink(current.c_str(), buffer.data(), buffer.size());
    if (n < 0 || static_cast<std::size_t>(n) >= buffer.size()) return std::nullopt;
    const fs::path next(std::string(buffer.data(), static_cast<std::size_t>(n)));
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  return std::nullopt;
}

bool ReplaceFileAtomically(const std::string& path, const std::string& bytes, mode_t newFileMode,
                           SaveTemporary temporary) {
  const auto resolved = ResolveLinkChain(path);
  if (!resolved) return false;
  const fs::path target(*resolved);
  if (*resolved == path && !target.parent_path().empty()) {
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
  }
  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  // A rename would replace a read-only file as readily as any other: the file's own
  // permission decides instead, as it would for a write into it. A file that nobody may write
  // was made read-only on purpose, and stays so for a program run with the privilege to
  // write it anyway.
  constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
  if (exists && (access(target.c_str(), W_OK) != 0 || (old.st_mode & kAnyWrite) == 0)) {
    return false;
  }
  const mode_t mode = exists ? (old.st_mode & 07777) : newFileMode;
  if (temporary == SaveTemporary::kUnnamedWhereSupported) {
    const Outcome outcome = ReplaceThroughUnnamed(target, mode, bytes);
    if (outcome != Outcome::kUnsupported) return outcome == Outcome::kDone;
  }
  return ReplaceThroughNamed(target, mode, bytes);
}

}  // namespace backends
