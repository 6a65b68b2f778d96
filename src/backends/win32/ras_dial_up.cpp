// SPDX-License-Identifier: MIT
#include "backends/win32/ras_dial_up.h"

#include <windows.h>
// After windows.h, on which they build.
#include <ras.h>
#include <raserror.h>

#include <algorithm>

#include "backends/win32/text.h"

namespace win32backend {

namespace {

// Copies the text into a fixed field, cut to fit with its terminator.
template <std::size_t N>
void CopyField(CHAR (&field)[N], const std::string& text) {
  // N - 1 keeps the last slot for the terminator, so with a 4-slot field the text "ABCDEF" stores
  // "ABC" and then '\0'; an empty text stores only the terminator.
  const std::size_t length = std::min(text.size(), N - 1);
  std::copy_n(text.data(), length, field);
  field[length] = '\0';
}

// The wide overload first converts the text with ToWide, so the cut to N - 1 counts wide
// characters, not bytes of the input.
template <std::size_t N>
void CopyField(WCHAR (&field)[N], const std::string& text) {
  const std::wstring wide = ToWide(text);
  const std::size_t length = std::min(wide.size(), N - 1);
  std::copy_n(wide.data(), length, field);
  field[length] = L'\0';
}

// Overloaded on the field's character type, so FromRecord reads an ANSI record and a wide record
// through the same calls.
std::string Text(const CHAR* field) {
  return FromAnsi(field);
}

std::string Text(const WCHAR* field) {
  return FromWide(field);
}

// The record is zeroed before it is sized, so every field but these five (dwCallbackId among them,
// until the caller sets it) starts at zero; convert puts each text into the form that the matching
// CopyField overload expects.
template <typename Params>
void ToRecord(const platform::RasDialParams& params, Params& record,
              const std::function<std::string(const std::string&)>& convert) {
  record = {};
  record.dwSize = sizeof(Params);
  CopyField(record.szEntryName, convert(params.szEntryName));
  CopyField(record.szPhoneNumber, convert(params.szPhoneNumber));
  CopyField(record.szUserName, convert(params.szUserName));
  CopyField(record.szPassword, convert(params.szPassword));
  CopyField(record.szDomain, convert(params.szDomain));
}

template <typename Params>
void FromRecord(const Params& record, platform::RasDialParams& params) {
  params.szEntryName = Text(record.szEntryName);
  params.szPhoneNumber = Text(record.szPhoneNumber);
  params.szUserName = Text(record.szUserName);
  params.szPassword = Text(record.szPassword);
  params.szDomain = Text(record.szDomain);
}

// ToAnsi yields nothing for a text the ANSI code page cannot hold; rasDial takes this path only
// after AllAnsi has passed on the same five fields.
std::string AnsiOrAsIs(const std::string& text) {
  return ToAnsi(text).value_or(text);
}

std::string AsIs(const std::string& text) {
  return text;
}

// Chooses between RasDialA and RasDialW: all five texts must fit the ANSI code page, or the whole
// record goes wide.
bool AllAnsi(const platform::RasDialParams& p) {
  return ToAnsi(p.szEntryName) && ToAnsi(p.szPhoneNumber) && ToAnsi(p.szUserName) &&
         ToAnsi(p.szPassword) && ToAnsi(p.szDomain);
}

// The dial's notifier, found through the callback id that the dial was given; a nonzero
// answer asks for the notifications to go on.
DWORD WINAPI Notify(ULONG_PTR callbackId, DWORD, HRASCONN, UINT message, RASCONNSTATE state,
                    DWORD error, DWORD) {
  // The id is the address of a notifier kept in notifiers_, so it stays valid after rasDial
  // returns; an empty notifier is skipped, yet the answer is still 1, so the service goes on
  // reporting states.
  const auto* notifier = reinterpret_cast<const platform::RasDialFunc*>(callbackId);
  if (*notifier) (*notifier)(message, static_cast<platform::RasConnState>(state), error);
  return 1;
}

// Picks the notifier form with Notify's seven-parameter signature, which gets the record's
// dwCallbackId as its first argument.
constexpr DWORD kNotifierWithCallbackId = 2;

}  // namespace

std::uint32_t RasDialUp::rasEnumEntries(std::size_t capacity, std::vector<std::string>& names) {
  names.clear();
  // At least one element, so entries[0] exists to carry dwSize even when capacity is zero.
  std::vector<RASENTRYNAMEW> entries(std::max<std::size_t>(capacity, 1));
  entries[0].dwSize = sizeof(RASENTRYNAMEW);
  // The byte count tells the service how many entries fit; when more exist, the call returns an
  // error, which is passed back with names left empty.
  DWORD bytes = static_cast<DWORD>(capacity * sizeof(RASENTRYNAMEW));
  DWORD count = 0;
  // The wide form, so that every name comes back whole.
  const DWORD result = RasEnumEntriesW(nullptr, nullptr, entries.data(), &bytes, &count);
  if (result != ERROR_SUCCESS) return result;
  // The loop is bounded by capacity as well as count, so no entry is read past the vector.
  for (DWORD i = 0; i < count && i < capacity; ++i) names.push_back(Text(entries[i].szEntryName));
  return result;
}

std::uint32_t RasDialUp::rasGetEntryDialParams(platform::RasDialParams& params,
                                               bool& passwordStored) {
  BOOL stored = FALSE;
  DWORD result;
  // The ANSI form is used when the entry's name fits the code page; the service fills the record's
  // other fields, and FromRecord turns them back into UTF-8 only on success.
  if (const auto entry = ToAnsi(params.szEntryName)) {
    RASDIALPARAMSA record = {};
    record.dwSize = sizeof record;
    CopyField(record.szEntryName, *entry);
    result = RasGetEntryDialParamsA(nullptr, &record, &stored);
    if (result == ERROR_SUCCESS) FromRecord(record, params);
  } else {
    RASDIALPARAMSW record = {};
    record.dwSize = sizeof record;
    CopyField(record.szEntryName, params.szEntryName);
    result = RasGetEntryDialParamsW(nullptr, &record, &stored);
    if (result == ERROR_SUCCESS) FromRecord(record, params);
  }
  // stored starts false, so a failed lookup reports no stored password.
  passwordStored = stored != FALSE;
  return result;
}

std::uint32_t RasDialUp::rasDial(const platform::RasDialParams& params,
                                 platform::RasDialFunc notifier,
                                 platform::RasConnHandle& connection) {
  // A std::list never moves its elements, so the address taken next stays valid while later dials
  // add notifiers.
  const platform::RasDialFunc& kept = notifiers_.emplace_back(std::move(notifier));
  const auto callbackId = reinterpret_cast<ULONG_PTR>(&kept);
  HRASCONN handle = nullptr;
  DWORD result;
  if (AllAnsi(params)) {
    RASDIALPARAMSA record;
    ToRecord(params, record, AnsiOrAsIs);
    record.dwCallbackId = callbackId;
    result = RasDialA(nullptr, nullptr, &record, kNotifierWithCallbackId,
                      reinterpret_cast<LPVOID>(&Notify), &handle);
  } else {
    RASDIALPARAMSW record;
    ToRecord(params, record, AsIs);
    record.dwCallbackId = callbackId;
    result = RasDialW(nullptr, nullptr, &record, kNotifierWithCallbackId,
                      reinterpret_cast<LPVOID>(&Notify), &handle);
  }
  // The handle is set whatever the result, so the caller gets it even when the dial reports an
  // error.
  connection = reinterpret_cast<platform::RasConnHandle>(handle);
  return result;
}

std::uint32_t RasDialUp::rasHangUp(platform::RasConnHandle connection) {
  return RasHangUpA(reinterpret_cast<HRASCONN>(connection));
}

}  // namespace win32backend
