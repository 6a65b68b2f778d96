// SPDX-License-Identifier: MIT
// The setup wizard on the simulated platform: what it shows at creation, its folder choice,
// the install step's log and bar, its failures, Exit's question and the about box.
#include "setup/install.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/sim/sim_platform.h"
#include "ui/application.h"

namespace {

// Records what a control showed, in order, into a log shared by several controls.
class Recorder final : public ui::Peer {
 public:
  // The show function turns a changed property into a log line, where an empty line means nothing
  // is logged, and the log is held by reference, so several recorders can write into one vector
  // that has to outlive them.
  Recorder(std::function<std::string(ui::Prop)> show, std::vector<std::string>& log)
      : show_(std::move(show)), log_(log) {}
  // Each property change is offered to show_, and only a non-empty answer is appended, so a
  // recorder that cares about one property ignores every other change on its control.
  void changed(ui::Prop what) override {
    std::string line = show_(what);
    if (!line.empty()) log_.push_back(std::move(line));
  }

 private:
  // Decides the logged text for a property; kept per recorder so each control logs in its own
  // form.
  std::function<std::string(ui::Prop)> show_;
  // Shared with other recorders, which keeps the memo's lines and the bar's values in one order of
  // events.
  std::vector<std::string>& log_;
};

// The trailing separator matters: tests compare the path field with this string exactly and build
// file paths by appending bare names to it.
constexpr const char* kDir = "/home/user/.local/share/Orvane/Horalix/";
// The simulated platform reports this as the running executable, and its content "new program" is
// what a successful copy leaves in the program directory.
constexpr const char* kSetup = "/media/cd/setup";

// The wizard of a fresh setup run, with what its log line and bar showed.
struct Wizard {
  // The platform state is set up before Open, so the wizard finds a setup file to copy and both
  // shortcut folders already present.
  Wizard() {
    sim.exePath = kSetup;
    sim.shell.addFile(kSetup, "new program");
    sim.shell.addDirectory("/home/user/Desktop");
    sim.shell.addDirectory("/home/user/.local/share/applications");
  }

  // Opens the wizard as the program does in its setup role.
  void Open() {
    // Each call builds a new application and form over the same sim, replacing any earlier ones,
    // so state changed between two Open calls is seen by the second form at creation.
    app = std::make_unique<ui::TApplication>(sim.ports(), sim.peers());
    form = app->CreateForm<Tinstallform>();
    // The memo's caption is logged on every change, so each step the install writes to it becomes
    // one entry of shown.
    form->logmemo->AttachPeer(std::make_unique<Recorder>(
        [this](ui::Prop p) { return p == ui::Prop::Caption ? form->logmemo->Caption() : ""; },
        shown));
    // Bar values enter the same log as "bar N", interleaved with the memo lines, so expected
    // sequences check the order of messages and progress together.
    form->bar->AttachPeer(std::make_unique<Recorder>(
        [this](ui::Prop p) {
          return p == ui::Prop::Progress ? "bar " + std::to_string(form->bar->Progress()) : "";
        },
        shown));
  }

  // The click runs inside HandleEvent so it is processed as an application event, the way a user's
  // click would be.
  void Click(ui::TControl* control) {
    app->HandleEvent([control] { control->Click(); });
  }

  // The group flag goes to chk5, desktop to chk3 and run-after-install to chk6, then the install
  // button is clicked with those settings.
  void Install(bool group, bool desktop, bool run) {
    form->chk5->SetChecked(group);
    form->chk3->SetChecked(desktop);
    form->chk6->SetChecked(run);
    Click(form->install);
  }

  // The texts of every message box shown so far, in order, so a comparison with a whole vector
  // also fails on an unexpected extra box.
  std::vector<std::string> boxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : sim.messageBoxes) texts.push_back(box.text);
    return texts;
  }

  // Still open after a failure: the install can be tried again, Exit waits, nothing is done.
  void ExpectStoppedWithError(const std::string& error) {
    // Exactly one box, the given error, has been shown since the last clearing of messageBoxes.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{error});
    EXPECT_EQ(sim.messageBoxes.back().flags, platform::kMbOk | platform::kMbIconError);
    // The install button stays usable for a retry while Exit is disabled, so the wizard waits with
    // a half-done install.
    EXPECT_TRUE(form->install->Enabled());
    EXPECT_FALSE(form->exit->Enabled());
    EXPECT_FALSE(form->InstallDone);
    EXPECT_FALSE(app->Terminated());
    // The closing line never reached the log, so the failure stopped the steps before the end.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Installation complete!"), 0);
    // The record may be absent or hold an earlier version; either way this setup's version was not
    // written.
    EXPECT_TRUE(!sim.shell.record || sim.shell.record->version != "2.11") << "not recorded";
  }

  // Declared first, so it is destroyed last, after the application built from its ports and peers.
  sim::SimPlatform sim;
  std::unique_ptr<ui::TApplication> app;
  // Owned by app; this is only a view of the form app created.
  Tinstallform* form = nullptr;
  // Filled by both recorders attached in Open.
  std::vector<std::string> shown;
};

// Tests using the fixture act on its own Wizard; loops that need a clean platform per case build
// their own Wizard instead.
class InstallTest : public ::testing::Test, public Wizard {};

TEST_F(InstallTest, FirstStartShowsTheDefaultDirectoryAndNoPreviousVersion) {
  Open();
  EXPECT_EQ(form->Caption(), "Setup");
  EXPECT_EQ(app->Title(), "Setup");
  // The form's client area is fixed at 500 by 346.
  EXPECT_EQ(form->ClientWidth(), 500);
  EXPECT_EQ(form->ClientHeight(), 346);
  EXPECT_EQ(form->verlabel->Caption(), "");
  // With no record the default directory is offered, and the field cannot be typed into.
  EXPECT_EQ(form->pathedit->Text(), kDir);
  EXPECT_TRUE(form->pathedit->ReadOnly());
  EXPECT_TRUE(form->chk5->Checked() && form->chk3->Checked() && form->chk6->Checked());
  EXPECT_EQ(form->bar->Progress(), 0);
  EXPECT_FALSE(form->InstallDone);
}

// The note names the file name that starts the program on this system.
TEST_F(InstallTest, TheNoteNamesTheProgramsFileNameOnThisSystem) {
  // The backtick is part of the expected text as the wizard shows it.
  const std::string prefix =
      "Note: This isn`t a specified installing program, but only Horalix Setup Wizard. It runs "
      "always, when executable file name is not ";
  Open();
  EXPECT_EQ(form->notelabel->Caption(), prefix + "'horalix'");
  // Set between two Open calls; the second note shows the suffix, so the file name is read when
  // the form is created.
  sim.exeSuffix = ".exe";
  Open();
  EXPECT_EQ(form->notelabel->Caption(), prefix + "'horalix.exe'");
}

TEST_F(InstallTest, AnEarlierInstallationGivesItsDirectoryAndVersion) {
  // The recorded folder has to exist for the record to count as an installation.
  sim.shell.addDirectory("/opt/Horalix");
  sim.shell.record = platform::InstallRecord{"/opt/Horalix/", "Horalix", "2.11", std::nullopt};
  Open();
  EXPECT_EQ(form->verlabel->Caption(), "Previous installed version is 2.11");
  EXPECT_EQ(form->pathedit->Text(), "/opt/Horalix/");

  // A recorded path without its trailing separator still gets the program inside the folder.
  sim.shell.record->path = "/opt/Horalix";
  Open();
  EXPECT_EQ(form->pathedit->Text(), "/opt/Horalix/");
}

// A recorded path that depends on the working folder, or names no folder, is no installation:
// the default directory is offered and the install goes there, with nothing made elsewhere.
TEST_F(InstallTest, ARecordedPathThatNamesNoFolderIsNoInstallation) {
  // Empty, relative, home-relative, a missing folder, a path naming a file, and paths holding a
  // line break; each one has to be ignored as an installation.
  const std::string paths[] = {"",
                               "../",
                               "~/",
                               "Horalix/",
                               "/missing/Horalix/",
                               "/opt/a-file/",
                               "/opt/Hora\nlix/",
                               "/opt/Hora\rlix/"};
  // A fresh Wizard per path keeps one case's files and record out of the next.
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    Wizard w;
    w.sim.shell.addFile("/opt/a-file");
    // These folders exist, so the line break alone is what makes the record unusable.
    w.sim.shell.addDirectory("/opt/Hora\nlix");
    w.sim.shell.addDirectory("/opt/Hora\rlix");
    w.sim.shell.record = platform::InstallRecord{path, "Horalix", "2.03", std::nullopt};
    w.Open();
    EXPECT_EQ(w.form->pathedit->Text(), kDir);
    EXPECT_EQ(w.form->verlabel->Caption(), "");
    // Run box off, so the wizard stays open for the checks below.
    w.Install(true, true, false);
    EXPECT_TRUE(w.form->InstallDone);
    EXPECT_TRUE(w.sim.shell.exists(std::string(kDir) + "horalix"));
    // The new record replaces the bad one with the default directory.
    EXPECT_EQ(w.sim.shell.record->path, kDir);
    // Every created path is absolute, so nothing was made relative to the working folder.
    for (const auto& [p, node] : w.sim.shell.tree) EXPECT_EQ(p.front(), '/') << p;
    for (const auto& [p, link] : w.sim.shell.shortcuts) EXPECT_EQ(link.target.front(), '/');
  }
}

TEST_F(InstallTest, AnUnreadableRecordIsShownAndTheDefaultsStay) {
  // Set before Open, so the record read at form creation fails.
  sim.shell.recordFailure = "Unable to read /home/user/.config/Orvane/Horalix/install.ini";
  Open();
  // The shown text is the failure message with a full stop added.
  EXPECT_EQ(boxTexts(), std::vector<std::string>{
                            "Unable to read /home/user/.config/Orvane/Horalix/install.ini."});
  EXPECT_EQ(form->pathedit->Text(), kDir);
  EXPECT_EQ(form->verlabel->Caption(), "");
}

TEST_F(InstallTest, TheFolderDialogSetsAHoralixFolderInsideTheChoice) {
  Open();
  // One scripted answer is used per dialog: a folder, a cancel, then the root.
  sim.shell.scriptedFolders = {"/data/apps", std::nullopt, "/"};
  Click(form->Button3);
  // A "Horalix/" folder is appended to the chosen folder, "/data/apps" giving
  // "/data/apps/Horalix/".
  EXPECT_EQ(form->pathedit->Text(), "/data/apps/Horalix/");
  Click(form->Button3);
  EXPECT_EQ(form->pathedit->Text(), "/data/apps/Horalix/") << "a cancel changes nothing";
  Click(form->Button3);
  // For the root the result is "/Horalix/", with no doubled separator.
  EXPECT_EQ(form->pathedit->Text(), "/Horalix/");
  EXPECT_EQ(sim.shell.folderDialogs, std::vector<std::string>(3, "Please specify a directory"));

  // A double-click on the field puts the default directory back.
  app->HandleEvent([this] { form->pathedit->DblClick(); });
  EXPECT_EQ(form->pathedit->Text(), kDir);
}

TEST_F(InstallTest, TheLogAndTheBarFollowTheShortcutBoxes) {
  // Up to the shortcut step the bar moves by 12 per step, 12 to 60, then to 70.
  const std::vector<std::string> head = {"Starting setup...",
                                         "Creating directories...",
                                         std::string("Created:") + kDir,
                                         "bar 12",
                                         "Copying files...",
                                         "bar 24",
                                         "Extracting horalix...",
                                         "bar 36",
                                         "Extracting horalix1.03...",
                                         "bar 48",
                                         "Extracting horalix2.03...",
                                         "bar 60",
                                         "bar 70",
                                         "Creating shortcuts..."};
  // With a group shortcut a success line is logged and the bar reaches 100 before "Installation
  // complete!".
  const std::vector<std::string> withGroup = {"Shortcuts successfully created!",
                                              "bar 80",
                                              "Registring components...",
                                              "bar 90",
                                              "Final test...",
                                              "bar 100",
                                              "Installation complete!",
                                              "THANK YOU FOR CHOOSING HORALIX!"};
  // Without a group shortcut no success line appears, and "Installation complete!" comes before
  // bar 100.
  const std::vector<std::string> withoutGroup = {"Registring components...",
                                                 "bar 80",
                                                 "Final test...",
                                                 "bar 90",
                                                 "Installation complete!",
                                                 "bar 100",
                                                 "THANK YOU FOR CHOOSING HORALIX!"};
  const std::string desktop = "/home/user/Desktop/horalix.desktop";
  const std::string group = "/home/user/.local/share/applications/horalix.desktop";
  // A desktop shortcut alone changes only which files are written, not the log.
  struct Case {
    bool group, desktop;
    std::vector<std::string> shortcuts;
  } cases[] = {
      {true, true, {group, desktop}},
      {true, false, {group}},
      {false, true, {desktop}},
      {false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("group ") + (c.group ? "on" : "off") + ", desktop " +
                 (c.desktop ? "on" : "off"));
    // A fresh Wizard per case, so shortcuts and records from earlier cases are not counted.
    Wizard fresh;
    fresh.Open();
    fresh.Install(c.group, c.desktop, false);
    // The expected log is head followed by the tail chosen by the group box.
    std::vector<std::string> expected = head;
    const auto& tail = c.group ? withGroup : withoutGroup;
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(fresh.shown, expected);
    std::vector<std::string> written;
    for (const auto& [path, link] : fresh.sim.shell.shortcuts) written.push_back(path);
    // Written shortcuts are expected group first, then desktop.
    EXPECT_EQ(written, c.shortcuts);
    // value_or turns a missing record into a path mismatch rather than an access to an empty
    // optional.
    EXPECT_EQ(fresh.sim.shell.record.value_or(platform::InstallRecord{}).path, kDir);
    EXPECT_TRUE(fresh.form->InstallDone);
    EXPECT_FALSE(fresh.form->install->Enabled());
    EXPECT_TRUE(fresh.form->exit->Enabled());
    EXPECT_FALSE(fresh.app->Terminated()) << "without the run box the wizard stays open";
    EXPECT_TRUE(fresh.sim.messageBoxes.empty());
  }
}

// The recorded folder may be one the user keeps files in: a reinstall removes the files the
// earlier installation listed, or for a record without a list the program and its settings
// file by their names, and leaves everything else, naming it in the log. A list never removes
// a file this setup does not write, whatever edited the record.
TEST_F(InstallTest, ReinstallingRemovesOnlyTheEarlierInstallationsFiles) {
  using Files = std::vector<std::string>;
  // A folder that also holds the user's own files, recorded as the installation folder.
  const std::string dir = "/home/user/Documents/";
  struct Case {
    const char* what;
    std::optional<Files> recorded;
    Files gone;  // besides the old program, which the new one replaces
    Files kept;  // besides the user's own files
    const char* logged;
  } cases[] = {
      {"a record without a list",
       std::nullopt,
       {"divivar.ini"},
       {"extra.dat"},
       ".hidden, Photos, extra.dat, horalix.bak, link, notes.txt"},
      {"a listed installation",
       Files{"horalix", "divivar.ini"},
       {"divivar.ini"},
       {"extra.dat"},
       ".hidden, Photos, extra.dat, horalix.bak, link, notes.txt"},
      {"a list naming the user's files",
       Files{"horalix", "divivar.ini", "extra.dat", "notes.txt", ".hidden"},
       {"divivar.ini"},
       {"extra.dat", "notes.txt", ".hidden"},
       ".hidden, Photos, extra.dat, horalix.bak, link, notes.txt"},
      {"a list without the settings file",
       Files{"horalix"},
       {},
       {"divivar.ini", "extra.dat"},
       ".hidden, Photos, divivar.ini, extra.dat, horalix.bak, link, notes.txt"},
      {"names outside the folder",
       Files{"horalix", "../Desktop/x", "/home/user/x", "Photos/a.jpg", "", ".", ".."},
       {},
       {"divivar.ini", "extra.dat"},
       ".hidden, Photos, divivar.ini, extra.dat, horalix.bak, link, notes.txt"},
  };
  // Includes files outside the folder, at the places the "names outside the folder" case points
  // to, so removing them would show up.
  const Files users = {dir + ".hidden",   dir + "Photos/a.jpg",   dir + "horalix.bak",
                       dir + "notes.txt", "/home/user/Desktop/x", "/home/user/x"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Wizard w;
    for (const std::string& path : users) w.sim.shell.addFile(path, "the user's");
    // A link in the folder has to survive every case.
    w.sim.shell.addLink(dir + "link");
    w.sim.shell.addFile(dir + "horalix", "old program");
    // Only the presence of this settings file is checked; its content is not.
    w.sim.shell.addFile(dir + "divivar.ini", "[$y567g]");
    w.sim.shell.addFile(dir + "extra.dat");
    w.sim.shell.record = platform::InstallRecord{dir, "Horalix", "2.03", c.recorded};
    w.Open();
    // Stops the case if the recorded folder was not offered, since every check below assumes it.
    ASSERT_EQ(w.form->pathedit->Text(), dir);
    w.Install(false, false, false);

    // The program is replaced with the setup's copy even though gone does not list it.
    EXPECT_EQ(w.sim.shell.tree[dir + "horalix"].content, "new program");
    for (const std::string& name : c.gone) EXPECT_FALSE(w.sim.shell.exists(dir + name)) << name;
    for (const std::string& name : c.kept) EXPECT_TRUE(w.sim.shell.exists(dir + name)) << name;
    for (const std::string& path : users) {
      // Every user file outside the installation's names keeps its content.
      EXPECT_EQ(w.sim.shell.tree[path].content, "the user's") << path;
    }
    EXPECT_TRUE(w.sim.shell.exists(dir + "link"));
    ASSERT_GE(w.shown.size(), 4u);
    // The names are listed in byte order, so ".hidden" comes before "Photos", and "Photos" before
    // lower-case names; a folder is named, not its content.
    const std::string keptLine = std::string("Left in place, not installed by setup: ") + c.logged;
    // The kept line comes right after the two start lines and before "Created:".
    EXPECT_EQ(w.shown[2], keptLine);
    EXPECT_EQ(w.shown.back(), keptLine) << "the line stays in the one-line log at the end";
    EXPECT_EQ(w.shown[3], "Created:" + dir);
    // The record is rewritten with this setup's version.
    EXPECT_EQ(w.sim.shell.record->version, "2.11");
    // The new list holds only the two files this setup writes, whatever the old list named.
    EXPECT_EQ(w.sim.shell.record->files, (Files{"horalix", "divivar.ini"}));
    EXPECT_TRUE(w.sim.messageBoxes.empty());
  }
}

// The list belongs to the recorded folder: in another one nothing is removed, and a program
// found there is not replaced.
TEST_F(InstallTest, AFolderOtherThanTheRecordedOneLosesNothing) {
  // The recorded installation lives in /opt/Horalix.
  sim.shell.addFile("/opt/Horalix/horalix", "old program");
  sim.shell.record = platform::InstallRecord{"/opt/Horalix/", "Horalix", "2.11",
                                             std::vector<std::string>{"horalix", "divivar.ini"}};
  sim.shell.addFile("/data/Horalix/horalix", "someone's program");
  sim.shell.addFile("/data/Horalix/divivar.ini", "someone's settings");
  // Button3 then turns "/data" into "/data/Horalix/", a folder other than the recorded one.
  sim.shell.scriptedFolders = {"/data"};
  Open();
  Click(form->Button3);
  Install(false, false, false);
  // A program already in a folder that is not the recorded one is not overwritten, and the copy
  // fails.
  EXPECT_EQ(boxTexts(),
            std::vector<std::string>{"Unable to copy the program to /data/Horalix/horalix."});
  EXPECT_EQ(sim.shell.tree["/data/Horalix/horalix"].content, "someone's program");
  EXPECT_EQ(sim.shell.tree["/data/Horalix/divivar.ini"].content, "someone's settings");
  EXPECT_EQ(sim.shell.tree["/opt/Horalix/horalix"].content, "old program");
  // The old record stays as it was.
  EXPECT_EQ(sim.shell.record->path, "/opt/Horalix/");
}

// Only a full path is installed to: a relative one would depend on the folder setup was
// started in, and the record cannot hold a line break. Nothing is done and the wizard waits.
TEST_F(InstallTest, AProgramDirectoryThatIsNoFullPathIsRefusedWithAnError) {
  struct Case {
    std::string dir, error;
  } cases[] = {
      {"", "Please choose a program directory."},
      {"Horalix/",
       "The program directory must be a full path, not one relative to the current "
       "folder: Horalix/."},
      {"../",
       "The program directory must be a full path, not one relative to the current "
       "folder: ../."},
      {"~/Horalix/",
       "The program directory must be a full path, not one relative to the "
       "current folder: ~/Horalix/."},
      {"/opt/Hora\nlix/", "The program directory must not hold a line break."},
      {"/opt/Hora\rlix/", "The program directory must not hold a line break."},
  };
  // Each case starts from a fresh Wizard, with every box checked, so run-after-install would close
  // the wizard if the install went ahead.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    Wizard w;
    w.Open();
    // A snapshot of the tree, so its size shows that nothing was created.
    const auto before = w.sim.shell.tree;
    w.form->pathedit->SetText(c.dir);
    w.Install(true, true, true);
    EXPECT_EQ(w.boxTexts(), std::vector<std::string>{c.error});
    EXPECT_EQ(w.sim.messageBoxes.back().flags, platform::kMbOk | platform::kMbIconError);
    // The refusal comes before "Starting setup...", so the log stays empty.
    EXPECT_TRUE(w.shown.empty());
    EXPECT_EQ(w.sim.shell.tree.size(), before.size());
    EXPECT_TRUE(w.sim.shell.shortcuts.empty());
    EXPECT_FALSE(w.sim.shell.record.has_value());
    EXPECT_TRUE(w.form->install->Enabled());
    // Unlike a failure after the install has started, Exit stays enabled here.
    EXPECT_TRUE(w.form->exit->Enabled());
    EXPECT_FALSE(w.form->InstallDone);
    EXPECT_FALSE(w.app->Terminated());
  }
}

TEST_F(InstallTest, AFileLeftByTheClearingSetsTheBarToTenAndTheInstallGoesOn) {
  // A locked settings file in the recorded folder cannot be removed by the clearing.
  sim.shell.addFile(std::string(kDir) + "divivar.ini", "", /*locked=*/true);
  sim.shell.record = platform::InstallRecord{kDir, "Horalix", "2.03", std::nullopt};
  Open();
  Install(true, true, false);
  const std::string busy = std::string("Could NOT delete ") + kDir + "divivar.ini";
  // The undeletable file is reported twice, with the same text each time.
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{busy, busy}));
  // The failed clearing sets the bar to 10, and later steps add 12 from there: 10 then 22.
  const std::vector<std::string> start = {
      "Starting setup...",          "Creating directories...",      "bar 10",
      "Can`t recreate program dir", std::string("Created:") + kDir, "bar 22"};
  ASSERT_GE(shown.size(), start.size());
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 6), start);
  EXPECT_EQ(shown.back(), "THANK YOU FOR CHOOSING HORALIX!");
  // The install still ends at 100 and completes.
  EXPECT_EQ(form->bar->Progress(), 100);
  EXPECT_TRUE(form->InstallDone);
}

TEST_F(InstallTest, AFailedCopyStopsTheInstallWithAnError) {
  // The old program is in use: the clearing leaves it, and the copy may not replace it.
  sim.shell.addFile(std::string(kDir) + "horalix", "old program", /*locked=*/true);
  sim.shell.record = platform::InstallRecord{kDir, "Horalix", "2.03", std::nullopt};
  Open();
  Install(true, true, true);
  // Removes the two boxes about the locked file, leaving only the copy error for the check below.
  sim.messageBoxes.erase(sim.messageBoxes.begin(), sim.messageBoxes.begin() + 2);
  ExpectStoppedWithError(std::string("Unable to copy the program to ") + kDir + "horalix.");
  // From 10, where the failed clearing put it, by five reports.
  EXPECT_EQ(shown.back(), "bar 70");
  EXPECT_TRUE(sim.shell.shortcuts.empty());
  // The copy failed, so nothing is started although the run box was checked.
  EXPECT_TRUE(sim.shell.started.empty());
}

TEST_F(InstallTest, AShortcutThatIsNotWrittenStopsTheInstallWithAnError) {
  struct Case {
    const char* what;
    // Applied to a fresh shell before Open, so each case breaks one part of the shortcut step.
    std::function<void(sim::SimShell&)> breakIt;
    bool group, desktop;
    std::string error;
  } cases[] = {
      {"desktop write fails", [](sim::SimShell& s) { s.shortcutsFail = true; }, false, true,
       "Unable to write the shortcut /home/user/Desktop/horalix.desktop."},
      {"no programs folder",
       [](sim::SimShell& s) { s.folders.erase(platform::ShellFolder::Programs); }, true, false,
       std::string("No folder to hold the shortcut to ") + kDir + "horalix."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Wizard w;
    c.breakIt(w.sim.shell);
    w.Open();
    w.Install(c.group, c.desktop, true);
    EXPECT_EQ(w.boxTexts(), std::vector<std::string>{c.error});
    EXPECT_TRUE(w.form->install->Enabled());
    EXPECT_FALSE(w.form->exit->Enabled());
    EXPECT_FALSE(w.form->InstallDone);
    // The log ends at the shortcut step, with no success line.
    EXPECT_EQ(w.shown.back(), "Creating shortcuts...");
    // No record is written when the shortcuts fail.
    EXPECT_FALSE(w.sim.shell.record.has_value());
    EXPECT_TRUE(w.sim.shell.started.empty());
    EXPECT_FALSE(w.app->Terminated());
  }
}

TEST_F(InstallTest, ARecordThatCannotBeWrittenStopsTheInstallAndATryAgainGoesOnFromTheBar) {
  Open();
  // Set after Open, so reading the record at creation succeeds and only the later write fails.
  sim.shell.recordFailure = "Unable to write to /home/user/.config/Orvane/Horalix/install.ini";
  Install(true, true, true);
  ExpectStoppedWithError("Unable to write to /home/user/.config/Orvane/Horalix/install.ini.");
  // The bar stops at 80, where it stood when the record was due.
  EXPECT_EQ(form->bar->Progress(), 80);

  sim.shell.recordFailure.reset();
  sim.messageBoxes.clear();
  // Unchecking the run box keeps the wizard open for the checks after the retry.
  form->chk6->SetChecked(false);
  Click(form->install);
  // The retry goes on from the bar's value to 100.
  EXPECT_EQ(form->bar->Progress(), 100);
  EXPECT_TRUE(form->InstallDone);
}

TEST_F(InstallTest, RunAfterInstallStartsTheInstalledCopyWholeAndCloses) {
  // A directory whose quoted command line would pass 100 characters, with blanks in it.
  const std::string dir =
      "/home/user/My Programs/a rather long folder name/that keeps going/and going/and "
      "going/Horalix/";
  // The two added characters are the quotes around the program's path.
  ASSERT_GT(dir.size() + std::string("horalix").size() + 2, 100u);
  // The scripted folder is the directory without "Horalix/", which Button3 appends again.
  sim.shell.scriptedFolders = {dir.substr(0, dir.size() - std::string("Horalix/").size())};
  Open();
  Click(form->Button3);
  ASSERT_EQ(form->pathedit->Text(), dir);
  Install(true, true, true);
  // The whole path is started, blanks and length included.
  EXPECT_EQ(sim.shell.started, std::vector<std::string>{dir + "horalix"});
  EXPECT_TRUE(sim.shell.exists(dir + "horalix"));
  EXPECT_TRUE(app->Terminated());
  EXPECT_TRUE(sim.messageBoxes.empty());
}

TEST_F(InstallTest, ALoadedAppModuleKeepsTheCopyFromStartingButTheWizardCloses) {
  // With a module named "APP" reported as loaded, the copy is not started, though the wizard still
  // closes.
  sim.loadedModules.insert("APP");
  Open();
  Install(true, true, true);
  EXPECT_TRUE(sim.shell.started.empty());
  EXPECT_TRUE(app->Terminated());
}

TEST_F(InstallTest, ExitAsksOnlyBeforeTheInstallAndOnlyYesCloses) {
  struct Case {
    bool installed;
    std::optional<int> answer;  // nothing: no question is asked
    bool closes;
  } cases[] = {
      {false, platform::kIdNo, false},
      {false, platform::kIdYes, true},
      {true, std::nullopt, true},
  };
  for (const Case& c : cases) {
    Wizard w;
    w.Open();
    // The installed case finishes an install first, with the run box off, so the wizard is still
    // open.
    if (c.installed) w.Install(false, false, false);
    if (c.answer) w.sim.scriptedAnswers.push_back(*c.answer);
    // Kept to show that Exit leaves the field as it was, whatever the answer.
    const std::string before = w.form->pathedit->Text();
    w.Click(w.form->exit);
    EXPECT_EQ(w.app->Terminated(), c.closes);
    EXPECT_EQ(w.form->pathedit->Text(), before);
    if (!c.answer) {
      // After an install, Exit closes without a question.
      EXPECT_TRUE(w.sim.messageBoxes.empty());
      continue;
    }
    ASSERT_EQ(w.sim.messageBoxes.size(), 1u);
    const sim::MessageBoxCall& box = w.sim.messageBoxes[0];
    EXPECT_EQ(box.owner, 0);
    EXPECT_EQ(box.text, "Are you sure you want to exit setup?");
    EXPECT_EQ(box.caption, "SETUP");
    // The box's flags are compared as one raw value.
    EXPECT_EQ(box.flags, 0x2024u);
  }
}

TEST_F(InstallTest, AboutShowsFiveLinesWithOnlyAnOkButton) {
  Open();
  Click(form->aboutbtn);
  ASSERT_EQ(sim.messageBoxes.size(), 1u);
  const sim::MessageBoxCall& box = sim.messageBoxes[0];
  EXPECT_EQ(box.owner, 0);
  EXPECT_EQ(box.caption, "About...");
  EXPECT_EQ(box.flags, 0x2000u);
  // rfind with position 0 matches only at the start, so this checks the text's first line and the
  // blank line after it.
  EXPECT_EQ(box.text.rfind("Horalix Setup Wizard\r\n\r\n", 0), 0u);
  EXPECT_NE(box.text.find("Tessary"), std::string::npos);
  EXPECT_NE(box.text.find("\r\nversion 1.0\r\n"), std::string::npos);
  // Four line feeds mean five lines.
  EXPECT_EQ(std::count(box.text.begin(), box.text.end(), '\n'), 4);
  // The about box leaves the wizard open.
  EXPECT_FALSE(app->Terminated());
}

}  // namespace
