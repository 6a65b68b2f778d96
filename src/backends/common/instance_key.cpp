// SPDX-License-Identifier: MIT
#include "backends/common/instance_key.h"

#include <cstdint>

namespace backends {

std::string InstanceKey(const std::string& settingsPath, bool foldCase) {
  constexpr std::uint64_t kOffsetBasis = 14695981039346656037ULL;
  constexpr std::uint64_t kPrime = 1099511628211ULL;
  std::uint64_t hash = kOffsetBasis;
  for (char c : settingsPath) {
    // Only ASCII letters are folded; other bytes, including those of UTF-8 sequences, enter the
    // hash unchanged.
    if (foldCase && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    hash ^= static_cast<unsigned char>(c);
    hash *= kPrime;
  }
  constexpr char kDigits[] = "0123456789abcdef";
  std::string key(16, '0');
  // The digits are filled from the end, four bits at a time. So the first character holds the top
  // four bits of the hash, and leading zeros are kept.
  for (int i = 15; i >= 0; --i, hash >>= 4) key[static_cast<std::size_t>(i)] = kDigits[hash & 0xF];
  return key;
}

}  // namespace backends
