// SPDX-License-Identifier: MIT
// The program's settings file, read and written as the classic profile-string functions do.
#pragma once

#include <string>

namespace platform {

// Sections and keys are named without regard to case. A key written for the first time goes
// at the end of its section, a new section at the end of the file; lines the program does
// not know (comments, other keys) stay where they are. Where the file lives is the port's
// decision: an existing file is read from wherever it is.
class SettingsFile {
 public:
  virtual ~SettingsFile() = default;
  // Full path of the file that the next save writes.
  virtual std::string fileName() = 0;
  // The key's text, or `fallback` when the key or the file is missing. A text written by
  // writeString comes back exactly as it was written.
  virtual std::string readString(const std::string& section, const std::string& key,
                                 const std::string& fallback) = 0;
  // The key's text as a signed 32-bit number: decimal, or hexadecimal after "$" or "0x".
  // `fallback` when the key is missing or its text is not a number.
  virtual int readInteger(const std::string& section, const std::string& key, int fallback) = 0;
  // Sets a key in the pending edit of the file; it reaches the file with save().
  virtual void writeString(const std::string& section, const std::string& key,
                           const std::string& value) = 0;
  // Replaces the file, in one step, by the file with every key written since the last save.
  // False when it cannot be written; the old file then stays as it was.
  virtual bool save() = 0;
};

}  // namespace platform
