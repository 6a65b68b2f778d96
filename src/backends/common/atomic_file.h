// SPDX-License-Identifier: MIT
// Reading a whole file, and replacing one on a POSIX file system so that a crash leaves the old
// file or the new one.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace backends {

// The file's bytes; nullopt when it cannot be opened or read, with the reason in `error` (an
// errno value). Plain reads, without the streams library's locale and buffers.
std::optional<std::string> ReadWholeFile(const std::string& path, int& error);

// Creates the file's folder when missing, writes the bytes to a temporary file beside the
// target, flushes it to the disk and renames it over the target, then flushes the folder. A
// replaced file keeps its permissions; a new one gets `newFileMode`. False when any step
// fails; the old file then stays as it was and no temporary file is left.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes,
                           mode_t newFileMode = 0644);

}  // namespace backends
