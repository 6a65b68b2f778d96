// SPDX-License-Identifier: MIT
// The Qt platform with an application object, for tests on the offscreen display.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "backends/qt/drop_down_box.h"
#include "backends/qt/native_peer.h"
#include "backends/qt/qt_platform.h"
#include "ui/application.h"

class QtAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<ui::TApplication>(platform.ports(), platform.peers());
  }
  void TearDown() override { app.reset(); }

  template <class W = QWidget>
  static W* Widget(const ui::TComponent* component) {
    return qobject_cast<W*>(qtbackend::WidgetOf(*component));
  }

  static qtbackend::DropDownBox* DropDown(const ui::TComponent* component) {
    return dynamic_cast<qtbackend::DropDownBox*>(qtbackend::WidgetOf(*component));
  }

  // Lets queued window-system events (moves, paints) arrive.
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  // Answers the next modal message box with the given button, after handing it to `look`.
  static void AnswerNextBox(QMessageBox::StandardButton button,
                            std::function<void(QMessageBox&)> look = {}) {
    QTimer::singleShot(0, [button, look] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) {
        ADD_FAILURE() << "no modal message box";
        return;
      }
      if (look) look(*box);
      if (QAbstractButton* b = box->button(button)) {
        b->click();
      } else {
        box->reject();
      }
    });
  }

  // The settings file of the windows under test lives in a folder of the test's own.
  struct SettingsFolder {
    SettingsFolder() {
      std::string pattern = (std::filesystem::temp_directory_path() / "horalix-qt-XXXXXX").string();
      path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~SettingsFolder() {
      std::error_code ec;
      if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::string path;
  } settingsFolder;
  qtbackend::QtPlatform platform{backends::SettingsLocation{settingsFolder.path + "/divivar.ini",
                                                            settingsFolder.path + "/divivar.ini"}};
  std::unique_ptr<ui::TApplication> app;
};
