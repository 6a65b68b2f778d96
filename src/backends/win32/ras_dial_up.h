// SPDX-License-Identifier: MIT
// Dial-up connections through the Remote Access Service of rasapi32.
#pragma once

#include <list>

#include "platform/dialup.h"

namespace win32backend {

// RasEnumEntriesA, RasGetEntryDialParamsA, RasDialA and RasHangUpA on the default phonebook,
// their records sized from the headers; the wide forms where an entry's name is not in the
// ANSI code page. A dial's notifier is called from the service's own thread.
class RasDialUp final : public platform::DialUp {
 public:
  RasDialUp() = default;

  std::uint32_t rasEnumEntries(std::size_t capacity, std::vector<std::string>& names) override;
  std::uint32_t rasGetEntryDialParams(platform::RasDialParams& params,
                                      bool& passwordStored) override;
  std::uint32_t rasDial(const platform::RasDialParams& params, platform::RasDialFunc notifier,
                        platform::RasConnHandle& connection) override;
  std::uint32_t rasHangUp(platform::RasConnHandle connection) override;

 private:
  // Every notifier handed to a dial, kept while this object lives: the service may call one
  // after its dial has returned.
  std::list<platform::RasDialFunc> notifiers_;
};

}  // namespace win32backend
