// SPDX-License-Identifier: MIT
// The alarm priority's side of the main window: the notification-area icon and its menu, the
// window's comings and goings through them, the first paint, and the option's help box.
#pragma once

#include <cstdint>
#include <string>

#include "alarm/window_hooks.h"
#include "platform/platform.h"
#include "platform/tray.h"
#include "settings/lang.h"
#include "ui/form.h"
#include "ui/menus.h"
#include "ui/stdctrls.h"

namespace alarmclock {

// The window's one icon.
constexpr unsigned kTrayIconId = 1;

class AlarmTray {
 public:
  struct Controls {
    ui::TForm* window;
    // The icon's menu and its three items.
    ui::TPopupMenu* alarmpopup;
    ui::TMenuItem* Show1;
    ui::TMenuItem* Hide1;
    ui::TMenuItem* Close1;
    // An alarm is set, and with priority.
    ui::TCheckBox* alarmxchk;
    ui::TCheckBox* alarm1chk;
    // Shows the alarm priority's help box.
    ui::TLabel* alarmspeclbl;
  };

  // Takes the mouse messages of the window's tray icon, the menu's events, the window's
  // showing, hiding and painting and the help label's clicks from now on; `languages` gives
  // the help box of the interface language.
  AlarmTray(const Controls& controls, const settings::Languages& languages);
  ~AlarmTray();
  AlarmTray(const AlarmTray&) = delete;
  AlarmTray& operator=(const AlarmTray&) = delete;

  // What the user did with the window's icon: a click shows the window, the menu request opens
  // the icon's menu at the mouse.
  void WMTrayNotify(platform::TrayAction action);
  void alarmpopupPopup(ui::TObject* Sender);
  void Show1Click(ui::TObject* Sender);
  void Hide1Click(ui::TObject* Sender);
  void Close1Click(ui::TObject* Sender);
  void FormShow(ui::TObject* Sender);
  void FormHide(ui::TObject* Sender);
  void FormPaint(ui::TObject* Sender);
  void alarmspeclblClick(ui::TObject* Sender);

  // The four functions the alarm clock reaches the window and the icon through.
  WindowHooks Hooks();
  void AddTrayIcon(const std::string& alarmTimeText);
  void DeleteTrayIcon(const std::string& alarmTimeText);
  // Hides the window, or minimizes it where the desktop has no notification area: a hidden
  // window could not be brought back there.
  void HideWindow();
  // Shows the window, restored and in front.
  void ShowWindow();

  // Set at the end of the window's creation; the first paint ends it, hiding the window when
  // it finds an alarm with priority waiting. A later paint never hides the window.
  bool FirstPaintPending = false;

 private:
  platform::TrayIcon Record(const std::string& tip) const;
  platform::Platform& Ports() const;

  Controls c_;
  const settings::Languages& languages_;
};

}  // namespace alarmclock
