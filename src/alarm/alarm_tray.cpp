// SPDX-License-Identifier: MIT
#include "alarm/alarm_tray.h"

#include "alarm/tray_texts.h"
#include "platform/dialogs.h"
#include "settings/help_box.h"
#include "ui/application.h"

namespace alarmclock {

AlarmTray::AlarmTray(const Controls& controls, const settings::Languages& languages)
    : c_(controls), languages_(languages) {
  c_.alarmpopup->OnPopup = [this](ui::TObject* s) { alarmpopupPopup(s); };
  c_.Show1->OnClick = [this](ui::TObject* s) { Show1Click(s); };
  c_.Hide1->OnClick = [this](ui::TObject* s) { Hide1Click(s); };
  c_.Close1->OnClick = [this](ui::TObject* s) { Close1Click(s); };
  c_.window->OnShow = [this](ui::TObject* s) { FormShow(s); };
  c_.window->OnHide = [this](ui::TObject* s) { FormHide(s); };
  c_.window->OnPaint = [this](ui::TObject* s) { FormPaint(s); };
  c_.alarmspeclbl->OnClick = [this](ui::TObject* s) { alarmspeclblClick(s); };
  ui::TApplication& app = c_.window->Application();
  // Tray actions come from the platform and are passed through the application's HandleEvent; the
  // handler holds this, which is why the destructor clears it.
  app.Platform().tray.setActionHandler([this, &app](platform::TrayAction action) {
    app.HandleEvent([&] { WMTrayNotify(action); });
  });
}

AlarmTray::~AlarmTray() {
  Ports().tray.setActionHandler({});
}

platform::Platform& AlarmTray::Ports() const {
  return c_.window->Application().Platform();
}

void AlarmTray::WMTrayNotify(platform::TrayAction action) {
  switch (action) {
    case platform::TrayAction::Activate:
      ShowWindow();
      break;
    case platform::TrayAction::ContextMenu: {
      // The menu opens at the cursor position the tray reports.
      const platform::Point at = Ports().tray.cursorPos();
      c_.alarmpopup->Popup(at.x, at.y);
      break;
    }
  }
}

void AlarmTray::alarmpopupPopup(ui::TObject*) {
  c_.window->BringToFront();
}

void AlarmTray::Show1Click(ui::TObject*) {
  ShowWindow();
}

void AlarmTray::Hide1Click(ui::TObject*) {
  c_.window->Hide();
}

void AlarmTray::Close1Click(ui::TObject*) {
  c_.window->Close();
}

void AlarmTray::FormShow(ui::TObject*) {
  // The menu offers only the item that changes the window's state: Show while hidden, Hide while
  // shown; FormHide swaps them back.
  c_.Show1->SetVisible(false);
  c_.Hide1->SetVisible(true);
}

void AlarmTray::FormHide(ui::TObject*) {
  c_.Hide1->SetVisible(false);
  c_.Show1->SetVisible(true);
}

void AlarmTray::FormPaint(ui::TObject*) {
  // The flag is cleared before anything else, so only the first paint after it is set can hide the
  // window.
  if (!FirstPaintPending) return;
  FirstPaintPending = false;
  // An alarm with priority resumed at start-up: the window was shown only because the
  // application shows its main window.
  if (c_.alarmxchk->Checked() && c_.alarm1chk->Checked()) HideWindow();
}

void AlarmTray::alarmspeclblClick(ui::TObject*) {
  // With no language selected no help box appears.
  if (const settings::Language* language = languages_.Selected()) {
    settings::ShowHelpBox(Ports().dialogs, language->alarmPriorityHelp);
  }
}

WindowHooks AlarmTray::Hooks() {
  return {
      .addTrayIcon = [this](const std::string& text) { AddTrayIcon(text); },
      .deleteTrayIcon = [this](const std::string& text) { DeleteTrayIcon(text); },
      .hideWindow = [this] { HideWindow(); },
      .showWindow = [this] { ShowWindow(); },
  };
}

// Adds and deletes share this record: the same window, icon id and popup menu, with only the tip
// passed in.
platform::TrayIcon AlarmTray::Record(const std::string& tip) const {
  return {
      .window = c_.window->Handle(),
      .id = kTrayIconId,
      .tip = tip,
      .menu = c_.alarmpopup->Handle(),
  };
}

void AlarmTray::AddTrayIcon(const std::string& alarmTimeText) {
  // The tip is the tray texts' prefix followed by the alarm time, e.g. the prefix and "7:30:00PM".
  Ports().tray.addIcon(Record(kTrayTexts.tipPrefix + alarmTimeText));
}

void AlarmTray::DeleteTrayIcon(const std::string& alarmTimeText) {
  // A delete is matched by window and id; the other fields go along all the same, filled
  // from the alarm as it is now.
  Ports().tray.deleteIcon(Record(kTrayTexts.tipPrefix + alarmTimeText));
}

void AlarmTray::HideWindow() {
  if (Ports().tray.available()) {
    c_.window->Hide();
  } else {
    c_.window->SetWindowState(ui::TWindowState::wsMinimized);
  }
}

void AlarmTray::ShowWindow() {
  // Restoring the state first brings back a window that HideWindow only minimized where there is
  // no tray.
  c_.window->SetWindowState(ui::TWindowState::wsNormal);
  c_.window->Show();
  c_.window->BringToFront();
}

}  // namespace alarmclock
