// SPDX-License-Identifier: MIT
// The dial-up port on NetworkManager: the phonebook's entries are the connection profiles of
// the dial-up kinds, a connection handle stands for an active connection.
#pragma once

#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "backends/qt/system_bus.h"
#include "platform/dialup.h"

namespace qtbackend {

// How NetworkManager's state of an active connection reads as a dial's state.
platform::RasConnState RasStateOf(unsigned activeConnectionState);

class NmDialUp final : public platform::DialUp {
 public:
  explicit NmDialUp(BusFactory bus = SystemBus()) : bus_(std::move(bus)) {}

  std::uint32_t rasEnumEntries(std::size_t capacity, std::vector<std::string>& names) override;
  std::uint32_t rasGetEntryDialParams(platform::RasDialParams& params,
                                      bool& passwordStored) override;
  std::uint32_t rasDial(const platform::RasDialParams& params, platform::RasDialFunc notifier,
                        platform::RasConnHandle& connection) override;
  std::uint32_t rasHangUp(platform::RasConnHandle connection) override;

 private:
  struct Profile {
    QString path;
    std::string id;
  };
  // The dial-up profiles in NetworkManager's order; nothing when it cannot be asked.
  std::optional<std::vector<Profile>> dialUpProfiles();
  // The active connection of a profile that is up, or an empty path.
  QString activeConnectionOf(const QString& profilePath);
  platform::RasConnHandle handleOf(const QString& activePath);

  BusFactory bus_;
  std::map<platform::RasConnHandle, QString> active_;
  platform::RasConnHandle nextHandle_ = 1;
};

}  // namespace qtbackend
