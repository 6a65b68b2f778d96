// SPDX-License-Identifier: MIT
// Replacing a file on a POSIX file system so that a crash leaves the old file or the new one.
#pragma once

#include <sys/types.h>

#include <string>

namespace backends {

// Creates the file's folder when missing, writes the bytes to a temporary file beside the
// target, flushes it to the disk and renames it over the target, then flushes the folder. A
// replaced file keeps its permissions; a new one gets `newFileMode`. False when any step
// fails; the old file then stays as it was and no temporary file is left.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes,
                           mode_t newFileMode = 0644);

}  // namespace backends
