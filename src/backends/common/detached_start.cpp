// SPDX-License-Identifier: MIT
#include "backends/common/detached_start.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace backends {

void StartDetached(const std::vector<std::string>& words, bool searchPath) {
  if (words.empty()) return;
  // Everything the child needs is made before the fork: after it, a child of a threaded
  // program may only make async-signal-safe calls.
  std::vector<char*> argv;
  for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) return;
  if (child == 0) {
    // The child starts the program in a session of its own and ends at once.
    setsid();
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      if (searchPath) {
        execvp(argv[0], argv.data());
      } else {
        execv(argv[0], argv.data());
      }
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace backends
