// SPDX-License-Identifier: MIT
#include "backends/qt/local_instances.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "backends/common/instance_key.h"

namespace qtbackend {

namespace {

// The request is the arguments, each ended by a NUL, and ends where the later copy shuts its
// side of the connection; the running copy answers with one byte once it has taken it.
constexpr std::size_t kMaxRequestBytes = 1 << 20;
constexpr std::size_t kMaxConnections = 16;
constexpr char kAnswer = '1';

// A folder that is the user's own, a real folder and closed to others.
bool PrivateFolder(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
         (info.st_mode & 077) == 0;
}

bool SocketAddress(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

void Warn(const std::string& what) {
  std::fprintf(stderr, "horalix: %s\n", what.c_str());
}

}  // namespace

LocalInstances::LocalInstances(std::string folder, std::chrono::milliseconds handOverTime)
    : folder_(std::move(folder)), handOverTime_(handOverTime) {}

LocalInstances::~LocalInstances() {
  for (Connection& connection : connections_) close(connection.fd);
  listening_.reset();
  if (listener_ >= 0) {
    close(listener_);
    unlink(socketPath().c_str());
  }
  if (lock_ >= 0) close(lock_);
}

std::string LocalInstances::RuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/' && PrivateFolder(runtime)) return runtime;
  const char* tmp = std::getenv("TMPDIR");
  const std::string base = tmp && tmp[0] == '/' ? tmp : "/tmp";
  const std::string own = base + "/horalix-" + std::to_string(geteuid());
  if (mkdir(own.c_str(), 0700) != 0 && errno != EEXIST) return {};
  return PrivateFolder(own) ? own : std::string();
}

bool LocalInstances::claim(const std::string& settingsPath) {
  if (folder_.empty()) {
    Warn("no private runtime folder, so another copy may run on the same settings");
    return true;
  }
  base_ = folder_ + "/horalix-" + backends::InstanceKey(settingsPath, false);
  const std::string lockPath = base_ + ".lock";
  lock_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock_ < 0) {
    Warn(lockPath + ": " + std::strerror(errno));
    return true;
  }
  // The lock ends with the process, however it ends: a copy that crashed holds nothing.
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    close(lock_);
    lock_ = -1;
    return false;
  }
  listenForRequests();
  return true;
}

bool LocalInstances::findRunning(const std::string& settingsPath) {
  if (folder_.empty() || lock_ >= 0) return false;
  base_ = folder_ + "/horalix-" + backends::InstanceKey(settingsPath, false);
  // No lock file: no copy has ever run on these settings here since the folder was made.
  const int lock = open((base_ + ".lock").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (lock < 0) return false;
  // Shared and for a moment only: a copy that starts in that moment and finds the lock taken
  // hands its start over as it would to any copy that runs, and this one goes on to claim.
  const bool held = flock(lock, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(lock);
  return held;
}

void LocalInstances::listenForRequests() {
  sockaddr_un address{};
  if (!SocketAddress(socketPath(), address)) {
    Warn(socketPath() + ": the path is too long for a socket");
    return;
  }
  // A socket left by a copy that crashed is ours to take: we hold the lock.
  unlink(address.sun_path);
  listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (listener_ < 0 ||
      bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      chmod(address.sun_path, 0600) != 0 || listen(listener_, 8) != 0) {
    Warn(socketPath() + ": " + std::strerror(errno));
    if (listener_ >= 0) close(listener_);
    listener_ = -1;
    return;
  }
  listening_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
  QObject::connect(listening_.get(), &QSocketNotifier::activated, listening_.get(),
                   [this] { accept(); });
}

void LocalInstances::accept() {
  const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (fd < 0) return;
  if (connections_.size() >= kMaxConnections) {
    close(fd);
    return;
  }
  Connection& connection = connections_.emplace_back();
  connection.fd = fd;
  connection.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  QObject::connect(connection.notifier.get(), &QSocketNotifier::activated,
                   connection.notifier.get(), [this, &connection] { read(connection); });
}

void LocalInstances::read(Connection& connection) {
  char buffer[4096];
  const ssize_t got = recv(connection.fd, buffer, sizeof buffer, 0);
  if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
  if (got > 0) {
    connection.request.append(buffer, static_cast<std::size_t>(got));
    if (connection.request.size() > kMaxRequestBytes) drop(connection);
    return;
  }
  if (got < 0) {
    drop(connection);
    return;
  }
  // The whole request is in.
  std::vector<std::string> arguments;
  std::size_t start = 0;
  for (std::size_t end; (end = connection.request.find('\0', start)) != std::string::npos;
       start = end + 1) {
    arguments.push_back(connection.request.substr(start, end - start));
  }
  const platform::InstanceReply reply = handler_ ? handler_(arguments) : platform::InstanceReply{};
  std::string answer{kAnswer, static_cast<char>(static_cast<unsigned char>(reply.status))};
  answer += reply.output;
  // A reply is a line or two, far within the socket's buffer: the write never waits, so a
  // connection that reads nothing cannot hold the window.
  std::size_t sent = 0;
  while (sent < answer.size()) {
    const ssize_t n = send(connection.fd, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  drop(connection);
}

void LocalInstances::drop(Connection& connection) {
  // The notifier may be the one whose signal runs now: it goes once the signal is done.
  connection.notifier->setEnabled(false);
  connection.notifier.release()->deleteLater();
  close(connection.fd);
  connections_.remove_if([&](const Connection& c) { return &c == &connection; });
}

std::optional<platform::InstanceReply> LocalInstances::handOver(
    const std::vector<std::string>& arguments) {
  sockaddr_un address{};
  if (base_.empty() || !SocketAddress(socketPath(), address)) return std::nullopt;
  std::string request;
  for (const std::string& argument : arguments) request += argument + '\0';

  const auto deadline = std::chrono::steady_clock::now() + handOverTime_;
  auto remainingMs = [&] {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::int64_t>(0, left.count()));
  };
  bool answered = false;
  int fd = -1;
  while (remainingMs() > 0) {
    fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) break;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) break;
    close(fd);
    fd = -1;
    // The running copy holds the lock but does not listen yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (fd >= 0) {
    std::size_t sent = 0;
    while (sent < request.size()) {
      const ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    shutdown(fd, SHUT_WR);
    pollfd wait{fd, POLLIN, 0};
    std::string answer;
    char buffer[4096];
    // The answer ends where the running copy closes the connection.
    while (answer.size() < kMaxRequestBytes && poll(&wait, 1, remainingMs()) > 0) {
      const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        answered = n == 0;
        break;
      }
      answer.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    if (answered && answer.size() >= 2 && answer[0] == kAnswer) {
      return platform::InstanceReply{static_cast<unsigned char>(answer[1]), answer.substr(2)};
    }
  }
  Warn("another copy runs on the same settings and did not answer");
  return std::nullopt;
}

}  // namespace qtbackend
