// SPDX-License-Identifier: MIT
// Texts and defaults that name the system: the classic ones on Windows, the running system's
// own elsewhere, in both languages.
#include <gtest/gtest.h>

#include "fixture.h"

namespace {

constexpr const char* kThemeSound = "/usr/share/sounds/freedesktop/stereo/complete.oga";

class LinuxTextsTest : public MainFormTest {
 protected:
  void SetUp() override {
    sim.system = "Linux";
    sim.themeCompletionSound = kThemeSound;
    sim.setUptime(((24 + 2) * 60 + 3) * 60000 + 4000);
    MainFormTest::SetUp();
  }
  void ChooseLanguage(int language) {
    app->HandleEvent([&] { form->optionslnglist->UserSelect(language); });
  }
};

TEST_F(LinuxTextsTest, CaptionsNameTheRunningSystemAndNoWindowsVersionInBothLanguages) {
  struct Case {
    int language;
    const char* uptime;
    const char* runApplication;
    const char* transparency;
  } cases[] = {
      {1, "Linux работает: 1 дн 2 ч 3 м 4 с ", "Запустить приложение:", "Прозрачность ПБ:"},
      {0, "Linux works for: 1 d 2 h 3 m 4 s ", "Run application:", "Transparency:"},
  };
  for (const Case& c : cases) {
    ChooseLanguage(c.language);
    EXPECT_EQ(form->windownslbl->Caption(), c.uptime);
    EXPECT_EQ(form->events3chk->Caption(), c.runApplication);
    EXPECT_EQ(form->timerevents2gbx->Caption(), c.transparency);
    EXPECT_EQ(form->optionsbtn->Caption(), c.language == 0 ? "Options!" : "Опции")
        << "the rest of the table applies as it stands";
  }
}

// A first start and the restore-defaults button offer the theme's sound and no program; the
// pickers offer programs by permission and every sound format the sound port plays.
TEST_F(LinuxTextsTest, DefaultsAndPickersFitTheSystem) {
  EXPECT_EQ(form->events2edt->Text(), kThemeSound);
  EXPECT_EQ(form->events3edt->Text(), "");
  form->events2edt->SetText("/home/u/ring.wav");
  form->events3edt->SetText("/usr/bin/xmessage hi");
  app->HandleEvent([this] { form->optionsrestorebtn->Click(); });
  EXPECT_EQ(form->events2edt->Text(), kThemeSound);
  EXPECT_EQ(form->events3edt->Text(), "");
  EXPECT_EQ(form->fileopen->Filter, "Programs|<executable>");
  EXPECT_EQ(form->soundopen->Filter,
            "Sound Files (*.wav *.ogg *.oga *.flac)|*.wav;*.ogg;*.oga;*.flac");
}

TEST_F(LinuxTextsTest, WithoutAThemeSoundTheSoundFieldStartsEmpty) {
  sim.themeCompletionSound.clear();
  app->HandleEvent([this] { form->optionsrestorebtn->Click(); });
  EXPECT_EQ(form->events2edt->Text(), "");
}

// On Windows every text and default stays the classic one.
TEST_F(MainFormTest, WindowsKeepsTheClassicTextsAndDefaults) {
  app->HandleEvent([this] { form->optionsrestorebtn->Click(); });
  EXPECT_EQ(form->events2edt->Text(), "c:\\sound.wav");
  EXPECT_EQ(form->events3edt->Text(), "c:\\application.exe");
  EXPECT_EQ(form->events3chk->Caption(), "Run application (exe or com):");
  EXPECT_EQ(form->timerevents2gbx->Caption(), "Transparency (>=Win2000 only!):");
  EXPECT_EQ(form->fileopen->Filter,
            "Execute Files (*.exe;*.com;)|*.exe;*.com|EXE Files (*.exe)|*.exe|COM Files "
            "(*.com)|*.com");
  app->HandleEvent([&] { form->optionslnglist->UserSelect(1); });
  EXPECT_EQ(form->timerevents2gbx->Caption(), "Прозрачность ПБ (>=Win2000):");
  EXPECT_EQ(form->windownslbl->Caption().rfind("Windows работает: ", 0), 0u);
}

}  // namespace
