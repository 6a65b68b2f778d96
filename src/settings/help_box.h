// SPDX-License-Identifier: MIT
// The fixed help boxes that the "?" labels and pictures open.
#pragma once

#include "platform/dialogs.h"
#include "settings/languages/language.h"

namespace settings {

// Shows the box with no owner window, an OK button and the information icon.
inline void ShowHelpBox(platform::Dialogs& dialogs, const HelpBox& box) {
  dialogs.messageBox(0, box.text.c_str(), box.caption.c_str(),
                     platform::kMbOk | platform::kMbIconInformation);
}

}  // namespace settings
