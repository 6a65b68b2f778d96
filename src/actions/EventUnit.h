// SPDX-License-Identifier: MIT
// The workers of the finish actions: each performs one blocking action on a thread of its
// own and ends. Each is handed, when it is made, the text it works with.
#pragma once

#include <stop_token>
#include <string>

#include "platform/dialogs.h"
#include "platform/programs.h"
#include "platform/sound.h"
#include "ui/thread.h"

// Plays the built-in beep once.
class TEventThread final : public ui::TThread {
 public:
  TEventThread(ui::TApplication& app, platform::Sound& sound) : TThread(app), sound_(sound) {}

 protected:
  void Execute() override;

 private:
  platform::Sound& sound_;
};

// Plays a WAV file.
class TSndFileThread final : public ui::TThread {
 public:
  TSndFileThread(ui::TApplication& app, platform::Sound& sound, std::string path)
      : TThread(app), sound_(sound), path_(std::move(path)) {}

 protected:
  void Execute() override;

 private:
  platform::Sound& sound_;
  const std::string path_;
};

// Shows the finish message; ends when the user answers it, or when the program dismisses it.
class TMsgThread final : public ui::TThread {
 public:
  TMsgThread(ui::TApplication& app, platform::Dialogs& dialogs, std::string text,
             std::stop_token dismiss = {})
      : TThread(app), dialogs_(dialogs), text_(std::move(text)), dismiss_(std::move(dismiss)) {}

 protected:
  void Execute() override;

 private:
  platform::Dialogs& dialogs_;
  const std::string text_;
  const std::stop_token dismiss_;
};

// Starts the chosen program.
class TAppThread final : public ui::TThread {
 public:
  TAppThread(ui::TApplication& app, platform::Programs& programs, std::string commandLine)
      : TThread(app), programs_(programs), commandLine_(std::move(commandLine)) {}

 protected:
  void Execute() override;

 private:
  platform::Programs& programs_;
  const std::string commandLine_;
};
