// SPDX-License-Identifier: MIT
// One running copy per settings file on a POSIX desktop: a lock file held while the copy runs,
// and a local socket beside it on which later copies hand over their start.
#pragma once

#include <QSocketNotifier>
#include <chrono>
#include <list>
#include <memory>
#include <string>

#include "platform/instances.h"

namespace qtbackend {

class LocalInstances : public platform::Instances {
 public:
  // The lock and the socket live in `folder`, a folder only the user may enter. A later copy
  // tries to reach the running one for `handOverTime`: that copy may be starting still.
  explicit LocalInstances(std::string folder = RuntimeFolder(),
                          std::chrono::milliseconds handOverTime = std::chrono::seconds(5));
  ~LocalInstances() override;
  LocalInstances(const LocalInstances&) = delete;
  LocalInstances& operator=(const LocalInstances&) = delete;

  bool claim(const std::string& settingsPath) override;
  // Whether another process holds the claim on that settings file; when one does, handOver
  // reaches it. Claims nothing and needs no event loop, so a command can reach the running
  // copy before the toolkit starts.
  bool findRunning(const std::string& settingsPath);
  // The running copy answers a request with a mark, its reply's status as one byte and the
  // reply's text, and closes the connection.
  std::optional<platform::InstanceReply> handOver(
      const std::vector<std::string>& arguments) override;
  void setRequestHandler(RequestHandler handler) override { handler_ = std::move(handler); }

  // $XDG_RUNTIME_DIR where it is set and is the user's own; otherwise a folder of the user's
  // own under the temporary folder, made private. Empty when neither can be had.
  static std::string RuntimeFolder();
  // The socket that the running copy for the claimed settings file listens on.
  std::string socketPath() const { return base_.empty() ? std::string() : base_ + ".socket"; }

 private:
  // A later copy's connection while its request comes in.
  struct Connection {
    int fd = -1;
    std::string request;
    std::unique_ptr<QSocketNotifier> notifier;
  };
  void listenForRequests();
  void accept();
  void read(Connection& connection);
  void drop(Connection& connection);

  std::string folder_;
  std::chrono::milliseconds handOverTime_;
  // The folder and the settings file's key: "<folder>/horalix-<key>".
  std::string base_;
  int lock_ = -1;
  int listener_ = -1;
  std::unique_ptr<QSocketNotifier> listening_;
  std::list<Connection> connections_;
  RequestHandler handler_;
};

}  // namespace qtbackend
