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

// The file that a write to `path` reaches: `path` itself, or the end of its chain of symbolic
// links, which need not exist. Nothing when the chain loops or a link cannot be read.
std::optional<std::string> ResolveLinkChain(const std::string& path);

// Where the new bytes wait until they replace the file.
enum class SaveTemporary {
  // In an unnamed file that gets a name only once its bytes are on the disk, where the file
  // system has unnamed files (O_TMPFILE): a crash while writing leaves nothing behind. Else
  // as kNamed.
  kUnnamedWhereSupported,
  // In a file named after the target with a dot and six characters, from the start.
  kNamed,
};

// Replaces the file at the end of `path`'s chain of symbolic links, so that the links stay
// links: writes the bytes to a temporary file in that file's folder, flushes it to the disk,
// renames it over the file and flushes the folder. A missing folder is created for a `path`
// that is no link; a link whose target's folder is missing fails. A file this process may
// not write (access(W_OK) fails) stays as it is and the call fails. A replaced file keeps its
// permissions; a new one gets `newFileMode`. False when any step fails; the old file then
// stays as it was and no temporary file is left.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes,
                           mode_t newFileMode = 0644,
                           SaveTemporary temporary = SaveTemporary::kUnnamedWhereSupported);

}  // namespace backends
