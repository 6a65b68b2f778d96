// SPDX-License-Identifier: MIT
// Every section and key of the program's settings file, for the settings fuzz targets.
#pragma once

namespace fuzz {

// One entry of the settings file: section and name find the value, and the fuzz targets pair each
// entry with the value read for it by its position in kSettingsKeys.
struct SettingsKey {
  // The section's name without its brackets, matched as the document's get() and set() take it.
  const char* section;
  const char* name;
  // Read as a number by the program; the others are texts.
  bool integer;
};

// The order matters: the settings fuzz target lines up its read values with this table index by
// index. It saves the entry at input size modulo the table's 36 entries, so a 37-byte input saves
// the second entry. The integer entries are exactly those of the first two sections.
inline constexpr SettingsKey kSettingsKeys[] = {
    {"$y567g", "hh00ffx0", true},
    {"$y567g", "hh00ffx1", true},
    {"$y567g", "hh00ffx2", true},
    {"$y567g", "hh00ffx3", true},
    {"$y567g", "hh00ffx4", true},
    {"$y567g", "hh00ffx5", true},
    {"$y567g", "hh00ffx6", true},
    {"$y567g", "hh00ffx7", true},
    {"$y567g", "hh00ffx8", true},
    {"$y568g", "hh01ffx0", true},
    {"$y568g", "hh01ffx1", true},
    {"$y568g", "hh01ffx3", true},
    {"$y568g", "hh01ffx4", true},
    {"$y568g", "hh01ffx5", true},
    {"$y568g", "hh01ffx6", true},
    {"$y568g", "hh01ffx7", true},
    {"$y568g", "hh01ffx8", true},
    {"$y568g", "hh01ffx9", true},
    {"$y568g", "hh01ffxx0", true},
    {"$y568g", "hh01ffxx1", true},
    {"$y568g", "hh01ffxx2", true},
    {"$y568g", "hh01ffxx3", true},
    {"$y568g", "hh01ffxx4", true},
    {"$y568g", "hh01ffxx5", true},
    {"$y568g", "hh01ffxx6", true},
    {"$y568g", "hh01ffxx7", true},
    {"$y569g", "hh02ffx0", false},
    {"$y569g", "hh02ffx1", false},
    {"$y569g", "hh02ffx2", false},
    {"$y569g", "hh02ffx3", false},
    {"$y569g", "hh02ffx4", false},
    {"$Strings", "ff0x00dd", false},
    {"$Strings", "ff1x00dd", false},
    {"$Strings", "ff2x00dd", false},
    {"$RELEASE", "Horalix Configuration file", false},
    {"$RELEASE", "created by Horalix Configurator", false},
};

}  // namespace fuzz
