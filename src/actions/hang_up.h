// SPDX-License-Identifier: MIT
// The hang-up of the dial-up connection: the first entry of the default phonebook is dialled
// to learn its connection's handle, and that connection is hung up.
#pragma once

#include <cstdint>

#include "platform/dialup.h"
#include "platform/event_loop.h"
#include "ui/stdctrls.h"

namespace actions {

class HangUp {
 public:
  // ListBox1 is the hidden list of the phonebook's entries; its selected item is dialled.
  HangUp(ui::TListBox* ListBox1, platform::DialUp& dialUp, platform::EventLoop& loop);

  // The whole action, on the calling thread. It ends with the dialled connection hung up.
  void BreakInet();
  // Lists the phonebook's entries into ListBox1.
  void BreakInet1();
  // Hangs up the last connection, then starts a dial of the selected entry.
  void BreakInet2();
  // Hangs up the last connection dialled.
  std::uint32_t BreakInet3();

  // The connection of the last dial; it carries over to the next run of the action, which
  // begins by hanging it up.
  platform::RasConnHandle RasConnHandle = 0;

 private:
  ui::TListBox* ListBox1_;
  platform::DialUp& dialUp_;
  platform::EventLoop& loop_;
};

}  // namespace actions
