// SPDX-License-Identifier: MIT
// The property check of the fuzz targets: on in every build, a crash that keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void Check(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "Broken property: %s\n", property);
  std::abort();
}

}  // namespace fuzz
