// SPDX-License-Identifier: MIT
#include "setup/install.h"

#include <algorithm>

#include "platform/shell.h"
#include "setup/install_texts.h"
#include "setup/shortcuts.h"
#include "ui/exception.h"

namespace {

constexpr int kClientWidth = 500;
constexpr int kClientHeight = 346;
// The question and the about box keep the whole application waiting, with no owner window.
constexpr unsigned kMbTaskModal = 0x2000;
// The bar's steps through the install.
constexpr int kBarAfterFailedClearing = 10;
constexpr int kBarReportStep = 12;
constexpr int kBarStep = 10;

const setup::InstallTexts& t = setup::kInstallTexts;

bool HasLineBreak(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

std::string WithoutTrailingSeparators(std::string path, const std::string& separators) {
  while (!path.empty() && separators.find(path.back()) != std::string::npos) path.pop_back();
  return path;
}

}  // namespace

Tinstallform::Tinstallform(ui::TApplication& app) : ui::TForm(app, "installform") {
  ui::TFont font;
  font.Name = "MS Sans Serif";
  font.PixelHeight = 11;
  SetFont(font);
  SetClientSize(kClientWidth, kClientHeight);
  CenterOnDesktop();
  CreateInstallComponents(*this, *this);
  pathedit->SetText(app.Platform().shell.defaultProgramDir());
  notelabel->SetCaption(t.notePrefix + ProgramFileName() + "'");

  OnCreate = [this](ui::TObject* s) { FormCreate(s); };
  Button3->OnClick = [this](ui::TObject* s) { Button3Click(s); };
  pathedit->OnDblClick = [this](ui::TObject* s) { patheditDblClick(s); };
  install->OnClick = [this](ui::TObject* s) { installClick(s); };
  exit->OnClick = [this](ui::TObject* s) { exitClick(s); };
  aboutbtn->OnClick = [this](ui::TObject* s) { aboutbtnClick(s); };
}

void Tinstallform::FormCreate(ui::TObject*) {
  Application().SetTitle(t.caption);
  SetCaption(t.caption);
  InstallDone = false;
  platform::Shell& shell = Application().Platform().shell;
  platform::InstallRecord previous;
  if (auto error = shell.readInstallRecord(previous)) throw ui::Exception(*error);
  // A path that would depend on the working folder, or that names no folder, records no
  // installation: installing there would miss the program that the shortcuts start.
  if (HasLineBreak(previous.path) || !shell.isAbsolutePath(previous.path) ||
      !shell.isDirectory(previous.path)) {
    return;
  }
  const std::string separators = Application().Platform().environment.pathSeparators();
  if (separators.find(previous.path.back()) == std::string::npos) {
    previous.path += separators.front();
  }
  installed_ = previous;
  if (!previous.version.empty()) verlabel->SetCaption(t.previousVersion + previous.version);
  pathedit->SetText(previous.path);
}

void Tinstallform::patheditDblClick(ui::TObject*) {
  pathedit->SetText(Application().Platform().shell.defaultProgramDir());
}

void Tinstallform::Button3Click(ui::TObject*) {
  const std::optional<std::string> chosen =
      Application().Platform().shell.browseForFolder(Handle(), t.folderDialogTitle);
  if (!chosen) return;
  const std::string separators = Application().Platform().environment.pathSeparators();
  std::string dir = *chosen;
  if (dir.empty() || separators.find(dir.back()) == std::string::npos) dir += separators.front();
  pathedit->SetText(dir + t.product + separators.front());
}

void Tinstallform::installClick(ui::TObject*) {
  ui::TApplication& app = Application();
  platform::Shell& shell = app.Platform().shell;
  const std::string dir = pathedit->Text();
  CheckProgramDir(dir);
  exit->SetEnabled(false);
  Log(t.starting);
  Log(t.creatingDirectories);
  // Only what an installation put there goes: the directory may be one the user keeps other
  // files in.
  const std::vector<std::string> earlier = EarlierFiles(dir);
  setup::RemoveInstalledFiles(app, dir, earlier);
  if (!setup::RemoveInstalledFiles(app, dir, earlier)) {
    bar->SetProgress(kBarAfterFailedClearing);
    Log(t.cannotRecreate);
  }
  LogKeptFiles(dir, earlier);
  shell.forceDirectories(dir);
  Log(t.created + dir);
  bar->AddProgress(kBarReportStep);
  for (const std::string& report :
       {std::string(t.copying), t.extractingPrefix + ProgramFileName() + t.extractingSuffix,
        std::string(t.extracting103), std::string(t.extracting203)}) {
    Log(report);
    bar->AddProgress(kBarReportStep);
  }

  const std::string target = InstalledProgram();
  if (!shell.copyFile(app.ExeName(), target, true)) throw ui::Exception(t.copyFailed + target);
  // From here on the directory holds this installation, also for an install tried again.
  installed_ = {dir, t.product, t.version, InstalledFiles()};
  bar->AddProgress(kBarStep);

  Log(t.creatingShortcuts);
  // A shortcut the user asked for and did not get ends the install here.
  auto makeShortcut = [&](std::uint8_t location, const std::string& folder,
                          const char* description) {
    std::string link;
    if (!setup::MakeShortcut(app, target, location, folder, "", "", description, link)) {
      throw ui::Exception(link.empty() ? t.noShortcutFolder + target : t.shortcutFailed + link);
    }
  };
  if (chk3->Checked()) makeShortcut(setup::kLocationDesktop, "", t.desktopDescription);
  if (chk5->Checked()) {
    makeShortcut(setup::kLocationFolder, setup::GetProgramsDir(app), t.groupDescription);
    Log(t.shortcutsCreated);
    bar->AddProgress(kBarStep);
  }

  Log(t.registering);
  if (auto error = shell.writeInstallRecord(installed_)) {
    throw ui::Exception(*error);
  }
  bar->AddProgress(kBarStep);
  Log(t.finalTest);
  bar->AddProgress(kBarStep);
  Log(t.complete);
  bar->AddProgress(kBarStep);
  Log(t.thanks);
  // What the install left in the folder is the last the user reads.
  if (!keptFilesLine_.empty()) Log(keptFilesLine_);
  install->SetEnabled(false);
  exit->SetEnabled(true);
  InstallDone = true;

  if (chk6->Checked()) {
    RunInstalledProgram();
    Close();
  }
}

void Tinstallform::exitClick(ui::TObject*) {
  if (!InstallDone) {
    const int answer = Application().Platform().dialogs.messageBox(
        0, t.exitQuestion, t.exitCaption,
        kMbTaskModal | platform::kMbIconQuestion | platform::kMbYesNo);
    if (answer != platform::kIdYes) return;
  }
  Close();
}

void Tinstallform::aboutbtnClick(ui::TObject*) {
  Application().Platform().dialogs.messageBox(0, t.aboutText, t.aboutCaption, kMbTaskModal);
}

void Tinstallform::Log(const std::string& text) {
  logmemo->SetCaption(text);
}

std::string Tinstallform::ProgramFileName() const {
  return t.programName + Application().Platform().environment.executableSuffix();
}

std::string Tinstallform::InstalledProgram() const {
  return pathedit->Text() + ProgramFileName();
}

void Tinstallform::RunInstalledProgram() {
  // The installed copy is started whole, however long its path: there is no fixed-size
  // command line to cut it short.
  platform::Platform& ports = Application().Platform();
  if (!ports.programs.moduleLoaded(t.appModule)) ports.shell.startProgramFile(InstalledProgram());
}

void Tinstallform::CheckProgramDir(const std::string& dir) {
  if (dir.empty()) throw ui::Exception(t.emptyDirectory);
  if (HasLineBreak(dir)) throw ui::Exception(t.lineBreakInDirectory);
  if (!Application().Platform().shell.isAbsolutePath(dir)) {
    throw ui::Exception(t.relativeDirectory + dir);
  }
}

std::vector<std::string> Tinstallform::EarlierFiles(const std::string& dir) {
  const std::string separators = Application().Platform().environment.pathSeparators();
  if (installed_.path.empty() || WithoutTrailingSeparators(dir, separators) !=
                                     WithoutTrailingSeparators(installed_.path, separators)) {
    return {};
  }
  // A record of a version that listed no files: at most the program and its settings file,
  // which are known by their names. Of a list, only the names of files this setup writes are
  // taken: a record edited by anything must not name a file of the user's for removal.
  const std::vector<std::string> known = InstalledFiles();
  if (!installed_.files) return known;
  std::vector<std::string> listed;
  for (const std::string& name : *installed_.files) {
    if (std::find(known.begin(), known.end(), name) != known.end()) listed.push_back(name);
  }
  return listed;
}

std::vector<std::string> Tinstallform::InstalledFiles() const {
  return {ProgramFileName(), t.settingsFileName};
}

void Tinstallform::LogKeptFiles(const std::string& dir, const std::vector<std::string>& earlier) {
  platform::Shell& shell = Application().Platform().shell;
  const std::string separators = Application().Platform().environment.pathSeparators();
  const std::string prefix = WithoutTrailingSeparators(dir, separators) + separators.front();
  std::vector<std::string> names;
  for (const platform::DirectoryEntry& entry : shell.listDirectory(dir)) {
    // An earlier installation's file that stayed has had its message box; a folder under
    // its name is the user's.
    const bool earlierFile =
        std::find(earlier.begin(), earlier.end(), entry.name) != earlier.end() &&
        !shell.isDirectory(prefix + entry.name);
    if (!earlierFile) names.push_back(entry.name);
  }
  keptFilesLine_.clear();
  if (names.empty()) return;
  std::sort(names.begin(), names.end());
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  keptFilesLine_ = t.keptFiles + list;
  Log(keptFilesLine_);
}
