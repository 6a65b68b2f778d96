// SPDX-License-Identifier: MIT
// The fixed help boxes that the "?" labels and pictures open, one text per language.
#pragma once

#include <array>

#include "platform/dialogs.h"

namespace settings {

struct HelpBox {
  const char* caption;
  // Lines end in CR LF, all but the last; an empty line leaves a blank line in the box.
  const char* text;
};

// English at index 0, Russian at index 1, as the language list orders them.
using HelpBoxes = std::array<HelpBox, 2>;

// Shows the box of the language the list has chosen, with no owner window, an OK button and
// the information icon; a language index outside the table shows nothing.
inline void ShowHelpBox(platform::Dialogs& dialogs, int languageIndex, const HelpBoxes& boxes) {
  if (languageIndex < 0 || languageIndex >= static_cast<int>(boxes.size())) return;
  const HelpBox& box = boxes[static_cast<std::size_t>(languageIndex)];
  dialogs.messageBox(0, box.text, box.caption, platform::kMbOk | platform::kMbIconInformation);
}

}  // namespace settings
