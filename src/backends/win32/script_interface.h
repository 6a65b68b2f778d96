// SPDX-License-Identifier: MIT
// The interface for scripts on Windows, which has no session bus: scripts use the command
// line, whose commands reach the running copy as WM_COPYDATA through the instances port. The
// handler and the state are kept, and nothing is offered beside them.
#pragma once

#include "platform/script_interface.h"

namespace win32backend {

class Win32ScriptInterface final : public platform::ScriptInterface {
 public:
  void setCommandHandler(CommandHandler handler) override { handler_ = std::move(handler); }
  void publish(const platform::ScriptState& state) override { state_ = state; }

 private:
  CommandHandler handler_;
  platform::ScriptState state_;
};

}  // namespace win32backend
