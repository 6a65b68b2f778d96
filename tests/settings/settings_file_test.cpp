// SPDX-License-Identifier: MIT
// The settings file through the main window: what a start takes from it, what a close puts
// into it, and the restore-defaults button.
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main.h"
#include "backends/common/ini_document.h"
#include "backends/sim/sim_platform.h"
#include "settings/options.h"
#include "ui/application.h"
#include "ui/sysutils.h"
#include "ui/utf8.h"

namespace {

// Each Start builds a new application on the same simulated platform, so the file bytes, the save
// count and the message boxes carry over from one start to the next. That carry-over is what lets
// Restart load what the last close saved.
class SettingsFileTest : public ::testing::Test {
 protected:
  // Starts the program on a settings file with this text; none means no file.
  void Start(
      std::optional<std::string> file,
      const std::function<void(Tmainform&)>& prepare = [](Tmainform&) {}) {
    // The file is put in place before the form is made and run, because the start-up reads it
    // there.
    sim.settings.bytes = std::move(file);
    form = nullptr;
    // Assigning the new application destroys the previous one, while sim and its settings are
    // kept.
    app = std::make_unique<ui::TApplication>(sim.ports(), sim.peers());
    // The prepare callback gets the form before Run. Tests use it to install handlers or to
    // capture the controls as the window is made, before anything is loaded from the file.
    form = app->CreateFormPrepared<Tmainform>(prepare);
    app->Run();
  }

  void Close() {
    // The close runs as an event, as a user's would. Its save can refuse it: the application is
    // then not terminated and the error shows as a message box.
    app->HandleEvent([this] { form->Close(); });
  }

  // Closes the program and starts it again on the file it saved.
  void Restart() {
    Close();
    // A refused close would leave the old bytes in place, and the restart would then load a stale
    // file.
    ASSERT_TRUE(app->Terminated());
    // A copy of the saved bytes is passed, and Start moves it back into sim.settings.bytes.
    Start(sim.settings.bytes);
  }

  std::optional<std::string> Saved(const std::string& section, const std::string& key) const {
    // The whole file is parsed on each call. With no file the text is empty, so every key reads as
    // nullopt.
    return backends::IniDocument(sim.settings.bytes.value_or("")).get(section, key);
  }

  // Every saved setting as the controls show it, by key.
  std::map<std::string, std::string> Snapshot() const { return SnapshotOf(*form); }
  // Static so that a prepare callback can apply it to a form that the fixture does not hold yet.
  // Check states go through IntToStr of a bool, so they read "0" or "1".
  static std::map<std::string, std::string> SnapshotOf(const Tmainform& f) {
    auto n = [](int v) { return ui::IntToStr(v); };
    return {
        {"hh00ffx0", n(f.Left())},
        {"hh00ffx1", n(f.Top())},
        {"hh00ffx2", n(f.timertimelist->ItemIndex())},
        {"hh00ffx3", n(f.optionslnglist->ItemIndex())},
        {"hh00ffx4", n(f.options1trk->Position())},
        {"hh00ffx5", n(f.options2trk->Position())},
        {"hh00ffx6", n(f.alarmamlist->ItemIndex())},
        {"hh00ffx7", n(f.events1spe->Value())},
        {"hh00ffx8", n(f.timerlist->ItemIndex())},
        {"hh01ffx0", n(f.timercustchk->Checked())},
        {"hh01ffx1", n(f.timerstandchk->Checked())},
        {"hh01ffx3", n(f.events1chk->Checked())},
        {"hh01ffx4", n(f.events2chk->Checked())},
        {"hh01ffx5", n(f.events3chk->Checked())},
        {"hh01ffx6", n(f.events4chk->Checked())},
        {"hh01ffx7", n(f.events5chk->Checked())},
        {"hh01ffx8", n(f.events6chk->Checked())},
        {"hh01ffx9", n(f.options1chk->Checked())},
        {"hh01ffxx0", n(f.options2chk->Checked())},
        {"hh01ffxx1", n(f.options3chk->Checked())},
        {"hh01ffxx2", n(f.options4chk->Checked())},
        {"hh01ffxx3", n(f.options5chk->Checked())},
        {"hh01ffxx4", n(f.events1rbt->Checked())},
        {"hh01ffxx5", n(f.events2rbt->Checked())},
        {"hh01ffxx6", n(f.alarm1chk->Checked())},
        {"hh01ffxx7", n(f.alarmxchk->Checked())},
        {"hh01ffxx8", n(f.alerts1chk->Checked())},
        {"hh01ffxx9", n(f.alerts2chk->Checked())},
        {"hh02ffx0", f.timerhhedt->Text()},
        {"hh02ffx1", f.timermmedt->Text()},
        {"hh02ffx2", f.timerssedt->Text()},
        {"hh02ffx3", f.alarmhhedt->Text()},
        {"hh02ffx4", f.alarmmmedt->Text()},
        {"ff0x00dd", f.events1edt->Text()},
        {"ff1x00dd", f.events2edt->Text()},
        {"ff2x00dd", f.events3edt->Text()},
    };
  }

  // Declared before app, so app is destroyed first, while the ports and peers it was given still
  // exist.
  sim::SimPlatform sim;
  std::unique_ptr<ui::TApplication> app;
  Tmainform* form = nullptr;
};

TEST_F(SettingsFileTest, FirstCloseWritesEveryKeyInTheOrderOfTheTablesInFiveSections) {
  Start(std::nullopt);
  Close();
  ASSERT_TRUE(sim.settings.bytes);
  std::vector<std::string> names;
  // The saved file is split at each '\n'. A header line has no '=', so find gives npos and substr
  // keeps the whole line, for example "[$y567g]".
  for (std::size_t at = 0; at < sim.settings.bytes->size();) {
    const std::size_t end = sim.settings.bytes->find('\n', at);
    const std::string line = sim.settings.bytes->substr(at, end - at);
    names.push_back(line.substr(0, line.find('=')));
    at = end + 1;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"[$y567g]",
                                             "hh00ffx0",
                                             "hh00ffx1",
                                             "hh00ffx2",
                                             "hh00ffx3",
                                             "hh00ffx4",
                                             "hh00ffx5",
                                             "hh00ffx6",
                                             "hh00ffx7",
                                             "hh00ffx8",
                                             "[$y568g]",
                                             "hh01ffx0",
                                             "hh01ffx1",
                                             "hh01ffx3",
                                             "hh01ffx4",
                                             "hh01ffx5",
                                             "hh01ffx6",
                                             "hh01ffx7",
                                             "hh01ffx8",
                                             "hh01ffx9",
                                             "hh01ffxx0",
                                             "hh01ffxx1",
                                             "hh01ffxx2",
                                             "hh01ffxx3",
                                             "hh01ffxx4",
                                             "hh01ffxx5",
                                             "hh01ffxx6",
                                             "hh01ffxx7",
                                             "hh01ffxx8",
                                             "hh01ffxx9",
                                             "[$y569g]",
                                             "hh02ffx0",
                                             "hh02ffx1",
                                             "hh02ffx2",
                                             "hh02ffx3",
                                             "hh02ffx4",
                                             "[$Strings]",
                                             "ff0x00dd",
                                             "ff1x00dd",
                                             "ff2x00dd",
                                             "[$RELEASE]",
                                             "Horalix Configuration file",
                                             "created by Horalix Configurator"}));
  // The single close must have written the file exactly once.
  EXPECT_EQ(sim.settings.saves, 1);
}

// Every key comes back as it was saved, including texts that the reader's trimming, quote
// removal or length limit would have changed.
TEST_F(SettingsFileTest, EverySettingComesBackAfterARestart) {
  Start(std::nullopt);
  // The defaults of a first start without a file are taken first, so each change below can be
  // shown to differ from them.
  const auto defaults = Snapshot();
  Tmainform& f = *form;
  // Only the position changes; the size is passed back unchanged, and the position is what the
  // first two keys save.
  f.SetBounds(400, 200, f.Width(), f.Height());
  f.timertimelist->SetItemIndex(5);
  f.optionslnglist->SetItemIndex(1);
  f.options1trk->SetPosition(6);
  f.options2trk->SetPosition(2);
  f.alarmamlist->SetItemIndex(1);
  f.events1spe->SetValue(7);
  f.timerlist->SetItemIndex(1);
  f.timercustchk->SetChecked(true);
  for (ui::TCheckBox* box :
       {f.events1chk, f.events2chk, f.events3chk, f.events4chk, f.events5chk, f.events6chk,
        f.options1chk, f.options2chk, f.options3chk, f.options4chk, f.options5chk, f.alarm1chk,
        f.alarmxchk, f.alerts1chk, f.alerts2chk}) {
    // Each box is flipped rather than set, so that it differs from its default whatever that
    // default is.
    box->SetChecked(!box->Checked());
  }
  // Turning the second radio button on turns the first off, so both keys of the pair change.
  f.events2rbt->SetChecked(true);
  f.timerhhedt->SetText("1");
  f.timermmedt->SetText("2");
  f.timerssedt->SetText("3");
  f.alarmhhedt->SetText("7");
  f.alarmmmedt->SetText("30");
  f.events1edt->SetText(" blanks at both edges\t");
  f.events2edt->SetText("\"quoted\"");
  // 3002 characters, with a single quote at each end.
  f.events3edt->SetText("'" + std::string(3000, 'x') + "'");
  const auto saved = Snapshot();
  // Without this check, a key that the restart failed to restore could still pass by showing its
  // default.
  for (const auto& [key, value] : saved) EXPECT_NE(value, defaults.at(key)) << key;

  Restart();

  EXPECT_EQ(Snapshot(), saved);
}

// Where the desktop places the windows itself, the window's place is none the program chose:
// the place that was loaded is saved again, wherever the window was reported, and a file
// without a place keeps the window's first place.
TEST_F(SettingsFileTest, ADesktopThatPlacesTheWindowsKeepsTheSavedPlace) {
  // The desktop places the windows itself, so the place the program reports is not one it chose.
  sim.windowAbilities.place = false;
  Start("[$y567g]\nhh00ffx0=420\nhh00ffx1=230\n");
  // This move to 0,0 must not reach the file: the loaded 420 and 230 are saved instead.
  form->SetBounds(0, 0, form->Width(), form->Height());
  Close();
  EXPECT_EQ(Saved("$y567g", "hh00ffx0"), "420");
  EXPECT_EQ(Saved("$y567g", "hh00ffx1"), "230");
  EXPECT_EQ(Saved("$y568g", "hh01ffx9"), "1") << "the rest is saved as always";

  Start(std::nullopt);
  form->SetBounds(10, 20, form->Width(), form->Height());
  Close();
  // With no file, the window's first place, 315 and 122, is saved even though the window was moved
  // to 10,20.
  EXPECT_EQ(Saved("$y567g", "hh00ffx0"), "315");
  EXPECT_EQ(Saved("$y567g", "hh00ffx1"), "122");
}

// Each check box and radio button is saved under its own key and under no other.
TEST_F(SettingsFileTest, EachCheckStateIsSavedUnderItsOwnKey) {
  Start(std::nullopt);
  Close();
  // Taken after a close, so these are the values a first start would save.
  const auto defaults = Snapshot();
  struct Case {
    std::function<void(Tmainform&)> change;
    std::vector<std::string> keys;
  };
  // Returns a change that inverts the check box the member pointer names on whichever form it is
  // given.
  auto flip = [](ui::TCheckBox* Tmainform::*box) {
    return [box](Tmainform& f) { (f.*box)->SetChecked(!(f.*box)->Checked()); };
  };
  // The custom-timer box and the second radio button each sit in a pair, so each of them changes
  // two keys.
  const std::vector<Case> cases = {
      {[](Tmainform& f) { f.timercustchk->SetChecked(true); }, {"hh01ffx0", "hh01ffx1"}},
      {flip(&Tmainform::events1chk), {"hh01ffx3"}},
      {flip(&Tmainform::events2chk), {"hh01ffx4"}},
      {flip(&Tmainform::events3chk), {"hh01ffx5"}},
      {flip(&Tmainform::events4chk), {"hh01ffx6"}},
      {flip(&Tmainform::events5chk), {"hh01ffx7"}},
      {flip(&Tmainform::events6chk), {"hh01ffx8"}},
      {flip(&Tmainform::options1chk), {"hh01ffx9"}},
      {flip(&Tmainform::options2chk), {"hh01ffxx0"}},
      {flip(&Tmainform::options3chk), {"hh01ffxx1"}},
      {flip(&Tmainform::options4chk), {"hh01ffxx2"}},
      {flip(&Tmainform::options5chk), {"hh01ffxx3"}},
      {[](Tmainform& f) { f.events2rbt->SetChecked(true); }, {"hh01ffxx4", "hh01ffxx5"}},
      {flip(&Tmainform::alarm1chk), {"hh01ffxx6"}},
      {flip(&Tmainform::alarmxchk), {"hh01ffxx7"}},
      {flip(&Tmainform::alerts1chk), {"hh01ffxx8"}},
      {flip(&Tmainform::alerts2chk), {"hh01ffxx9"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.front());
    // Each case starts again without a file, so the changes of earlier cases never add up.
    Start(std::nullopt);
    c.change(*form);
    Close();
    std::vector<std::string> changed;
    for (const auto& [key, value] : defaults) {
      // Only the keys of the check-state section are compared. The map iterates them in sorted
      // order, so each case must list its keys sorted.
      if (key.rfind("hh01", 0) == 0 && Saved("$y568g", key) != value) changed.push_back(key);
    }
    EXPECT_EQ(changed, c.keys);
  }
}

TEST_F(SettingsFileTest, ValuesOutsideAControlsRangeAreBroughtIntoIt) {
  struct Case {
    std::string file;
    std::function<int(const Tmainform&)> read;
    int expected;
  };
  auto bar = [](const Tmainform& f) { return f.options1trk->Position(); };
  auto blend = [](const Tmainform& f) { return f.options2trk->Position(); };
  auto beeps = [](const Tmainform& f) { return f.events1spe->Value(); };
  auto duration = [](const Tmainform& f) { return f.timertimelist->ItemIndex(); };
  auto language = [](const Tmainform& f) { return f.optionslnglist->ItemIndex(); };
  auto message = [](const Tmainform& f) { return int{f.events1chk->Checked()}; };
  // Out-of-range values are pulled into range: 9 becomes 7, -3 becomes 0, 0 beeps becomes 1 and 25
  // becomes 10. A duration index of 16 selects none (-1). "$A" reads as 10 and "0x1" as 1, with
  // section and key matched whatever their case. For the message box, any value but 0 turns it on,
  // even "no".
  const std::vector<Case> cases = {
      {"[$y567g]\nhh00ffx4=9\n", bar, 7},        {"[$y567g]\nhh00ffx5=-3\n", blend, 0},
      {"[$y567g]\nhh00ffx7=0\n", beeps, 1},      {"[$y567g]\nhh00ffx7=25\n", beeps, 10},
      {"[$y567g]\nhh00ffx2=16\n", duration, -1}, {"[$y567g]\nhh00ffx2=$A\n", duration, 10},
      {"[$Y567G]\nHH00FFX3=0x1\n", language, 1}, {"[$y568g]\nhh01ffx3=2\n", message, 1},
      {"[$y568g]\nhh01ffx3=0\n", message, 0},    {"[$y568g]\nhh01ffx3=no\n", message, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Start(c.file);
    EXPECT_EQ(c.read(*form), c.expected);
  }
}

TEST_F(SettingsFileTest, RadioButtonPairsFollowTheLaterKeyOrStayBothOff) {
  // Both keys of each pair are set to 1: the later key, the standard box, wins. Both keys of the
  // second pair are 0, so it stays all off.
  Start("[$y568g]\nhh01ffx0=1\nhh01ffx1=1\nhh01ffxx4=0\nhh01ffxx5=0\n");
  EXPECT_FALSE(form->timercustchk->Checked());
  EXPECT_TRUE(form->timerstandchk->Checked());
  EXPECT_FALSE(form->events1rbt->Checked());
  EXPECT_FALSE(form->events2rbt->Checked());

  Close();

  // A pair that loaded all off is saved all off again, not repaired.
  EXPECT_EQ(Saved("$y568g", "hh01ffxx4"), "0");
  EXPECT_EQ(Saved("$y568g", "hh01ffxx5"), "0");
}

// A file written before the alert options has no keys for them: the notification is on and the
// sound plays once, whatever else the file says.
TEST_F(SettingsFileTest, AFileFromBeforeTheAlertsShowsTheNotificationAndDoesNotRepeat) {
  Start(
      "[$y568g]\n"
      "hh01ffx3=0\n"
      "hh01ffx4=0\n");
  // The file's own keys are still applied, while the missing alert keys take their fixed values.
  EXPECT_FALSE(form->events1chk->Checked());
  EXPECT_TRUE(form->alerts1chk->Checked());
  EXPECT_FALSE(form->alerts2chk->Checked());
}

TEST_F(SettingsFileTest, LinesTheProgramDoesNotKnowStayWhereTheyAre) {
  Start(
      "; written by hand\n"
      "[$y568g]\n"
      "hh01ffx2=5\n"
      "hh01ffx0=1\n"
      "\n"
      "[other]\n"
      "x = kept\n");
  Close();
  const std::string& file = *sim.settings.bytes;
  // Everything up to the first added key is untouched: the hand-written comment, the unknown key,
  // and the known key rewritten in its place.
  EXPECT_EQ(file.substr(0, file.find("hh01ffx1")),
            "; written by hand\n"
            "[$y568g]\n"
            "hh01ffx2=5\n"
            "hh01ffx0=1\n");
  // Missing keys of an existing section follow its last line and come before the blank line.
  // Missing sections are appended after the end of the file.
  EXPECT_NE(file.find("hh01ffxx9=0\n\n[other]\nx = kept\n[$y567g]\nhh00ffx0=315\n"),
            std::string::npos);
}

// A key whose change handler fails (a field that must hold a number) stops neither the load
// nor the close from keeping the user's later settings.
TEST_F(SettingsFileTest, AFailingKeyLetsTheLaterKeysLoadAndIsShownOnce) {
  auto numbersOnly = [](Tmainform& f) {
    for (ui::TEdit* field : {f.alarmhhedt, f.alarmmmedt}) {
      // StrToInt throws on text that is not a number, so loading "ab" or "cd" into these fields
      // makes their handlers fail.
      field->OnChange = [field](ui::TObject*) { ui::StrToInt(field->Text()); };
    }
  };
  Start(
      "[$y569g]\nhh02ffx3=ab\nhh02ffx4=cd\n"
      "[$Strings]\nff0x00dd=Tea is ready\n",
      numbersOnly);

  // The second field got its text even though its handler failed too, and the later section was
  // still read.
  EXPECT_EQ(form->alarmmmedt->Text(), "cd");
  EXPECT_EQ(form->events1edt->Text(), "Tea is ready");
  // The first failure is shown once, and the rest of the start-up still runs.
  ASSERT_EQ(sim.messageBoxes.size(), 1u);
  EXPECT_EQ(sim.messageBoxes[0].text, "'ab' is not a valid integer value.");
  // The status label no longer shows the loading text, so the start-up ran on past the failures.
  EXPECT_NE(form->windownslbl->Caption(), "loading...");
}

// A text field keeps up to 65,536 characters, saved and read back whole; a longer text in the
// file (10 MB froze the program while it was shown) is cut to that length where it is read,
// on a character's boundary, and the error box says so once the start-up is done.
TEST_F(SettingsFileTest, ATextKeepsUpToItsBoundAndALongerOneIsCutWithANote) {
  // 65,535 ASCII characters plus one two-byte character: exactly kMaxTextLength characters but one
  // byte more. This shows that the bound counts characters, not bytes.
  const std::string fits = std::string(settings::kMaxTextLength - 1, 'x') + "\xD0\x96";
  Start(std::nullopt);
  form->events1edt->SetText(fits);
  Restart();
  EXPECT_EQ(form->events1edt->Text(), fits);
  EXPECT_TRUE(sim.messageBoxes.empty());

  // After the 65,535 y's come two two-byte characters. The cut at kMaxTextLength characters keeps
  // the first of them whole and drops the second and every z.
  const std::string tooLong = std::string(settings::kMaxTextLength - 1, 'y') + "\xD0\x96\xD0\x96" +
                              std::string(100000, 'z');
  Start("[$Strings]\nff0x00dd=" + tooLong + "\nff2x00dd=/usr/bin/true\n");
  EXPECT_EQ(form->events1edt->Text(), std::string(settings::kMaxTextLength - 1, 'y') + "\xD0\x96");
  // The key after the cut text is still read.
  EXPECT_EQ(form->events3edt->Text(), "/usr/bin/true");
  ASSERT_EQ(sim.messageBoxes.size(), 1u);
  EXPECT_EQ(sim.messageBoxes[0].text,
            "A text in /opt/horalix/divivar.ini is longer than 65536 characters: only its first "
            "65536 are kept.");
  // Typing stops at the bound too.
  form->events1edt->SetSelStart(static_cast<int>(settings::kMaxTextLength));
  form->events1edt->TypeKey(U'a');
  EXPECT_EQ(ui::Utf8Length(form->events1edt->Text()), settings::kMaxTextLength);
}

TEST_F(SettingsFileTest, TheLastLanguageIsRestoredAndOnePastItSelectsNone) {
  // 9 is the last index of the ten-entry language list.
  Start("[$y567g]\nhh00ffx3=9\n");
  EXPECT_EQ(form->optionslnglist->ItemIndex(), 9);
  EXPECT_EQ(form->optionslnglist->Text(), "简体中文");
  EXPECT_EQ(form->optionsbtn->Caption(), "选项");
  Restart();
  EXPECT_EQ(Saved("$y567g", "hh00ffx3"), "9");

  // No table is chosen by the file: the window speaks English and says so in the list.
  Start("[$y567g]\nhh00ffx3=10\n");
  // Index 10 names no table, so the list falls back to its first entry.
  EXPECT_EQ(form->optionslnglist->ItemIndex(), 0);
  EXPECT_EQ(form->optionsbtn->Caption(), "Options!");
}

TEST_F(SettingsFileTest, ALanguageOutsideTheListIsSavedAsEnglish) {
  for (const char* index : {"10", "-1"}) {
    SCOPED_TRACE(index);
    Start(std::string("[$y567g]\nhh00ffx3=") + index + "\n");
    Close();
    // Both an index past the list and a negative one are saved as 0.
    EXPECT_EQ(Saved("$y567g", "hh00ffx3"), "0");
  }
}

TEST_F(SettingsFileTest, AFileThatCannotBeWrittenRefusesTheCloseWithItsPath) {
  Start(std::nullopt);
  // Made unwritable only after the start, so the load itself was not affected.
  sim.settings.writable = false;

  Close();

  EXPECT_FALSE(app->Terminated());
  ASSERT_EQ(sim.messageBoxes.size(), 1u);
  EXPECT_EQ(sim.messageBoxes[0].text, "Unable to write to /opt/horalix/divivar.ini.");
  // Nothing was written, so the simulated file is still absent.
  EXPECT_FALSE(sim.settings.bytes);

  sim.settings.writable = true;
  // Once the file can be written again, the same application closes normally.
  Close();
  EXPECT_TRUE(app->Terminated());
}

TEST_F(SettingsFileTest, RestoreDefaultsResetsTheOptionsAndKeepsModeLanguageAlarmAndPlace) {
  Start(std::nullopt);
  const auto defaults = Snapshot();
  // Restarting makes the defaults come from the file rather than from a first start.
  Restart();  // the saved defaults, now loaded from the file
  Tmainform& f = *form;
  f.SetBounds(500, 300, f.Width(), f.Height());
  f.timerlist->SetItemIndex(2);
  f.optionslnglist->SetItemIndex(1);
  f.alarmxchk->SetChecked(true);
  f.timertimelist->SetItemIndex(9);
  f.options1trk->SetPosition(7);
  f.options2trk->SetPosition(4);
  f.alarmamlist->SetItemIndex(1);
  f.events1spe->SetValue(9);
  f.timercustchk->SetChecked(true);
  f.events2rbt->SetChecked(true);
  for (ui::TCheckBox* box :
       {f.events1chk, f.events2chk, f.events3chk, f.events4chk, f.events5chk, f.events6chk,
        f.options1chk, f.options2chk, f.options3chk, f.options4chk, f.options5chk, f.alarm1chk}) {
    box->SetChecked(!box->Checked());
  }
  for (ui::TEdit* field :
       {f.timerhhedt, f.timermmedt, f.timerssedt, f.events1edt, f.events2edt, f.events3edt}) {
    field->SetText("9");
  }

  app->HandleEvent([&] { f.optionsrestorebtn->Click(); });

  // Reset expectations: place, mode, language and the hidden alarm state stay as set. Everything
  // else goes back to the defaults, except the alarm time, which becomes "12" and "00" instead of
  // the empty fields of a first start.
  auto expected = defaults;
  expected["hh00ffx0"] = "500";
  expected["hh00ffx1"] = "300";
  expected["hh00ffx8"] = "2";
  expected["hh00ffx3"] = "1";
  expected["hh01ffxx7"] = "1";
  expected["hh02ffx3"] = "12";
  expected["hh02ffx4"] = "00";
  EXPECT_EQ(Snapshot(), expected);
}

// The options' defaults are one record: the window is made with it and a first start without a
// file keeps it, but for the alarm's time, which starts empty; the Default button puts every
// field of it back.
TEST_F(SettingsFileTest, AFirstStartAndTheDefaultButtonShowTheOptionsRecord) {
  // The options record comes from the simulated platform.
  const settings::Options o = settings::DefaultOptions(sim);
  auto n = [](int v) { return ui::IntToStr(v); };
  // Each key is mapped to its field. Radio pairs use the field and its negation, so
  // standardDuration sets hh01ffx1 and clears hh01ffx0.
  const std::map<std::string, std::string> record = {
      {"hh00ffx2", n(o.standardIndex)},
      {"hh00ffx4", n(o.barWidth)},
      {"hh00ffx5", n(o.barTransparency)},
      {"hh00ffx6", n(o.alarmHalfDay)},
      {"hh00ffx7", n(o.beeps)},
      {"hh01ffx0", n(!o.standardDuration)},
      {"hh01ffx1", n(o.standardDuration)},
      {"hh01ffx3", n(o.showMessage)},
      {"hh01ffx4", n(o.playSound)},
      {"hh01ffx5", n(o.runProgram)},
      {"hh01ffx6", n(o.hangUp)},
      {"hh01ffx7", n(o.shutDown)},
      {"hh01ffx8", n(o.closeAtEnd)},
      {"hh01ffx9", n(o.onTop)},
      {"hh01ffxx0", n(o.inTheCorner)},
      {"hh01ffxx1", n(o.withHeader)},
      {"hh01ffxx2", n(o.startAtOnce)},
      {"hh01ffxx3", n(o.minimizedStart)},
      {"hh01ffxx4", n(o.beep)},
      {"hh01ffxx5", n(!o.beep)},
      {"hh01ffxx6", n(o.alarmPriority)},
      {"hh02ffx0", o.hours},
      {"hh02ffx1", o.minutes},
      {"hh02ffx2", o.seconds},
      {"hh02ffx3", o.alarmHour},
      {"hh02ffx4", o.alarmMinute},
      {"ff0x00dd", o.message},
      {"ff1x00dd", o.soundFile},
      {"ff2x00dd", o.program},
  };
  // Only the keys the record names are compared, so place, mode, language and the hidden alarm
  // state stay out of the comparison.
  auto shown = [&record](const Tmainform& f) {
    const auto all = SnapshotOf(f);
    std::map<std::string, std::string> options;
    for (const auto& entry : record) options[entry.first] = all.at(entry.first);
    return options;
  };
  auto firstStart = record;
  // A first start leaves the alarm hour and minute empty rather than taking them from the record.
  firstStart["hh02ffx3"] = firstStart["hh02ffx4"] = "";

  std::map<std::string, std::string> made;
  // Captured inside prepare, before the start-up runs, so this shows the window as it was made.
  Start(std::nullopt, [&](Tmainform& f) { made = shown(f); });
  EXPECT_EQ(made, firstStart);
  EXPECT_EQ(shown(*form), firstStart);
  app->HandleEvent([&] { form->optionsrestorebtn->Click(); });
  // The Default button fills the alarm time from the record as well.
  EXPECT_EQ(shown(*form), record);
}

}  // namespace
