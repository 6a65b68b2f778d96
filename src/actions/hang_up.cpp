// SPDX-License-Identifier: MIT
#include "actions/hang_up.h"

#include <string>
#include <vector>

namespace actions {

namespace {

// The entry list holds this many records; a longer phonebook fails to list.
constexpr std::size_t kEntryRecords = 100;

// Told how a dial proceeds, possibly after the action has returned; nothing of it is used.
void RasDialNotifier(std::uint32_t, platform::RasConnState, std::uint32_t) {}

}  // namespace

HangUp::HangUp(ui::TListBox* ListBox1, platform::DialUp& dialUp, platform::EventLoop& loop)
    : ListBox1_(ListBox1), dialUp_(dialUp), loop_(loop) {}

void HangUp::BreakInet() {
  BreakInet1();
  ListBox1_->SetItemIndex(0);
  BreakInet2();
  // The action stops here, disconnected: a second dial would only connect again.
  BreakInet3();
}

void HangUp::BreakInet1() {
  ListBox1_->SetItems({});
  std::vector<std::string> names;
  if (dialUp_.rasEnumEntries(kEntryRecords, names) == platform::kRasSuccess && !names.empty()) {
    ListBox1_->SetItems(std::move(names));
  }
}

void HangUp::BreakInet2() {
  const int selected = ListBox1_->ItemIndex();
  if (selected < 0) return;
  dialUp_.rasHangUp(RasConnHandle);
  platform::RasDialParams params;
  params.szEntryName = ListBox1_->Items()[static_cast<std::size_t>(selected)];
  bool passwordStored = false;
  if (dialUp_.rasGetEntryDialParams(params, passwordStored) != platform::kRasSuccess) return;
  loop_.processMessages();
  // A dial that fails to start is not reported.
  dialUp_.rasDial(params, RasDialNotifier, RasConnHandle);
}

std::uint32_t HangUp::BreakInet3() {
  return dialUp_.rasHangUp(RasConnHandle);
}

}  // namespace actions
