// SPDX-License-Identifier: MIT
#include "ui/open_dialog.h"

#include "ui/application.h"

namespace ui {

bool TOpenDialog::Execute() {
  TForm& owner = Owner();
  auto chosen =
      owner.Application().Platform().dialogs.openFile(owner.Handle(), Title, Filter, FileName);
  // No value means the user cancelled, and FileName keeps what it held.
  if (!chosen) return false;
  FileName = *chosen;
  return true;
}

}  // namespace ui
