// SPDX-License-Identifier: MIT
// The dial-up connections of the system's default phonebook, in the shape of the four Remote
// Access Service calls that hang a connection up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// A connection's handle; 0 names none.
using RasConnHandle = std::uintptr_t;

// Results, with the classic numeric values.
constexpr std::uint32_t kRasSuccess = 0;
constexpr std::uint32_t kErrorInvalidHandle = 6;
constexpr std::uint32_t kErrorBufferTooSmall = 603;
constexpr std::uint32_t kErrorCannotFindPhonebookEntry = 623;
// The entry list or the connection service cannot be reached.
constexpr std::uint32_t kErrorServiceUnavailable = 1060;

// The states a dial passes through, as the dial notifier receives them.
enum class RasConnState : std::uint32_t {
  RASCS_OpenPort = 0,
  RASCS_Connected = 0x2000,
  RASCS_Disconnected = 0x2001,
};

// The stored dialing parameters of a phonebook entry: the program names the entry, the
// platform fills in the rest.
struct RasDialParams {
  std::string szEntryName;
  std::string szPhoneNumber;
  std::string szUserName;
  std::string szPassword;
  std::string szDomain;
};

// Called while a dial proceeds, possibly after the dial call has returned and from another
// thread: the message, the state reached and an error code.
using RasDialFunc =
    std::function<void(std::uint32_t message, RasConnState state, std::uint32_t error)>;

// Called on the user-interface thread only. No call waits long: without the connection
// service every call fails at once.
class DialUp {
 public:
  virtual ~DialUp() = default;
  // The names of the phonebook's entries, in the system's order. Fails with
  // kErrorBufferTooSmall, and lists nothing, when there are more than `capacity`.
  virtual std::uint32_t rasEnumEntries(std::size_t capacity, std::vector<std::string>& names) = 0;
  // Fills in the stored parameters of the entry that params.szEntryName names.
  virtual std::uint32_t rasGetEntryDialParams(RasDialParams& params, bool& passwordStored) = 0;
  // Starts a dial of the entry and returns at once; the dial goes on in the background and
  // tells the notifier how it proceeds. The connection's handle is stored into `connection`,
  // whatever it held before. A dial of an entry that is connected already gives the handle
  // of that connection.
  virtual std::uint32_t rasDial(const RasDialParams& params, RasDialFunc notifier,
                                RasConnHandle& connection) = 0;
  // Ends the connection of the handle.
  virtual std::uint32_t rasHangUp(RasConnHandle connection) = 0;
};

}  // namespace platform
