// SPDX-License-Identifier: MIT
// The setup wizard's window: it installs the running executable for the user.
#pragma once

#include <string>
#include <vector>

#include "platform/shell.h"
#include "ui/application.h"
#include "ui/comctrls.h"
#include "ui/form.h"
#include "ui/stdctrls.h"

// The wizard's controls, in the order of the window. The table in install_layout.cpp makes
// each of them and fills these pointers; the window owns them.
struct InstallComponents {
  ui::TImage* Image1 = nullptr;
  ui::TPanel* panel = nullptr;
  ui::TLabel* namelabel = nullptr;
  ui::TLabel* Label1 = nullptr;
  ui::TLabel* verlabel = nullptr;
  ui::TLabel* Label3 = nullptr;
  ui::TCheckBox* chk5 = nullptr;
  ui::TCheckBox* chk3 = nullptr;
  ui::TCheckBox* chk6 = nullptr;
  ui::TLabel* Label2 = nullptr;
  ui::TEdit* pathedit = nullptr;
  ui::TButton* Button3 = nullptr;
  ui::TLabel* logmemo = nullptr;
  ui::TGauge* bar = nullptr;
  ui::TLabel* notelabel = nullptr;
  ui::TBevel* Bevel4 = nullptr;
  ui::TButton* aboutbtn = nullptr;
  ui::TButton* exit = nullptr;
  ui::TButton* install = nullptr;
};

void CreateInstallComponents(ui::TForm& form, InstallComponents& components);

class Tinstallform final : public ui::TForm, public InstallComponents {
 public:
  explicit Tinstallform(ui::TApplication& app);
  std::string ClassName() const override { return "Tinstallform"; }

  void FormCreate(ui::TObject* Sender);
  void Button3Click(ui::TObject* Sender);
  void patheditDblClick(ui::TObject* Sender);
  void installClick(ui::TObject* Sender);
  void exitClick(ui::TObject* Sender);
  void aboutbtnClick(ui::TObject* Sender);

  // True once the install step has run to its end.
  bool InstallDone = false;

 private:
  void Log(const std::string& text);
  // The program's file name on this system ("horalix.exe" on Windows).
  std::string ProgramFileName() const;
  // The installed program's full path.
  std::string InstalledProgram() const;
  void RunInstalledProgram();
  // Refuses, with an error, a directory that is no full path or that holds a line break.
  void CheckProgramDir(const std::string& dir);
  // What an earlier installation put into the directory and the install may remove.
  std::vector<std::string> EarlierFiles(const std::string& dir);
  // The files this installation puts into the program directory.
  std::vector<std::string> InstalledFiles() const;
  // Names in the log what the directory holds besides the earlier installation's files. The
  // log shows one line at a time, so the line comes again as the install's last.
  void LogKeptFiles(const std::string& dir, const std::vector<std::string>& earlier);
  std::string keptFilesLine_;

  // The installation in the record, or the one this wizard has made; an empty path while
  // there is none.
  platform::InstallRecord installed_;
};
