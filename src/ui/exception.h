// SPDX-License-Identifier: MIT
// The one error type of the widget layer, and the silent abort.
#pragma once

#include <stdexcept>
#include <string>

namespace ui {

// An error raised inside an event. The event boundary (TApplication::HandleEvent) catches
// it, ends the event there and shows the message in the standard error box.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// Ends an event without any message, as when a key press is swallowed.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
};

[[noreturn]] inline void Abort() {
  throw EAbort();
}

}  // namespace ui
