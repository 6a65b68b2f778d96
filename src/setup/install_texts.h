// SPDX-License-Identifier: MIT
// The setup wizard's texts: English only, whatever the interface language.
#pragma once

#include "horalix_version.h"

namespace setup {

struct InstallTexts {
  const char* caption = "Setup";
  const char* name = "Horalix version " HORALIX_VERSION;
  const char* wizardTitle = "Programm Setup WIzard";
  const char* licence =
      "Horalix is free software under the MIT licence: use, copy and share it freely, at no "
      "charge and without any warranty.\n"
      "Orvane, Estonia\n"
      "Official web-site: https://horalix.example.org/\n"
      "E-mail: horalix@orvane.example.com";
  const char* createGroup = "Create Programm Group";
  const char* desktopShortcut = "Place a shortcut on desktop";
  const char* runAfter = "Run Horalix after installation";
  const char* programDirectory = "Program directory:";
  // Followed by the program's file name ("horalix.exe" on Windows) and a closing quote.
  const char* notePrefix =
      "Note: This isn`t a specified installing program, but only Horalix Setup Wizard. It runs "
      "always, when executable file name is not '";
  const char* about = "About...";
  const char* exit = "E&xit";
  const char* install = "&Install";
  const char* browse = "...";

  const char* previousVersion = "Previous installed version is ";
  const char* folderDialogTitle = "Please specify a directory";

  // The install step's log, in the order of its steps.
  const char* starting = "Starting setup...";
  const char* creatingDirectories = "Creating directories...";
  const char* cannotRecreate = "Can`t recreate program dir";
  // Followed by the names of what the directory holds besides the installation, which stays.
  const char* keptFiles = "Left in place, not installed by setup: ";
  const char* created = "Created:";
  const char* copying = "Copying files...";
  // Around the program's file name.
  const char* extractingPrefix = "Extracting ";
  const char* extractingSuffix = "...";
  const char* extracting103 = "Extracting horalix1.03...";
  const char* extracting203 = "Extracting horalix2.03...";
  const char* creatingShortcuts = "Creating shortcuts...";
  const char* shortcutsCreated = "Shortcuts successfully created!";
  const char* registering = "Registring components...";
  const char* finalTest = "Final test...";
  const char* complete = "Installation complete!";
  const char* thanks = "THANK YOU FOR CHOOSING HORALIX!";

  // The failures the install reports instead of going on.
  const char* copyFailed = "Unable to copy the program to ";
  const char* shortcutFailed = "Unable to write the shortcut ";
  const char* noShortcutFolder = "No folder to hold the shortcut to ";
  // A program directory that would depend on the folder setup was started in, or that the
  // installation record could not hold.
  const char* emptyDirectory = "Please choose a program directory";
  const char* relativeDirectory =
      "The program directory must be a full path, not one relative to the current folder: ";
  const char* lineBreakInDirectory = "The program directory must not hold a line break";

  const char* desktopDescription = "Run Horalix Program";
  const char* groupDescription = "Description";

  const char* exitQuestion = "Are you sure you want to exit setup?";
  const char* exitCaption = "SETUP";
  const char* aboutCaption = "About...";
  const char* aboutText =
      "Horalix Setup Wizard\r\n"
      "\r\n"
      "Made by the Tessary group for Orvane\r\n"
      "version 1.0\r\n"
      "Free software under the MIT licence, (c) Orvane";

  // The record of the installation.
  const char* product = "Horalix";
  const char* version = HORALIX_VERSION;
  // The program's own name before the platform's executable suffix.
  const char* programName = "horalix";
  // The installed program keeps its settings in a file of this name beside itself.
  const char* settingsFileName = "divivar.ini";
  // A module of this name in the process keeps the installed copy from being started.
  const char* appModule = "APP";
};

inline constexpr InstallTexts kInstallTexts{};

}  // namespace setup
