// SPDX-License-Identifier: MIT
#include "ui/application.h"

namespace ui {

TApplication::TApplication(platform::Platform& ports, PeerFactory& peers)
    : platform_(ports), peers_(peers), formats_(ports.environment.timeFormats()) {
  platform_.clock.setWallClockChangedHandler([this] {
    HandleEvent([this] {
      if (OnWallClockChanged) OnWallClockChanged(this);
    });
  });
  platform_.loop.setDisplayLostHandler([this] {
    if (terminated_ || !OnDisplayLost) return;
    try {
      OnDisplayLost(this);
    } catch (...) {
      // Nothing can be shown any more.
    }
  });
}

TApplication::~TApplication() {
  platform_.clock.setWallClockChangedHandler({});
  platform_.loop.setDisplayLostHandler({});
  // Forms go in reverse order of creation, the main form last.
  while (!forms_.empty()) forms_.pop_back();
}

TForm* TApplication::AddForm(std::unique_ptr<TForm> form) {
  TForm* raw = form.get();
  if (!mainForm_) mainForm_ = raw;
  forms_.push_back(std::move(form));
  raw->CreatePeers(peers_);
  return raw;
}

void TApplication::RunCreateHandler(TForm& form) {
  HandleEvent([&form] {
    if (form.OnCreate) form.OnCreate(&form);
  });
}

void TApplication::SetTitle(const std::string& title) {
  if (title == title_) return;
  title_ = title;
  if (mainForm_) mainForm_->TitleChanged();
}

std::string TApplication::ExeName() const {
  return platform_.environment.executablePath();
}

int TApplication::Run() {
  if (terminated_ || !mainForm_) return 0;
  mainForm_->Show();
  return platform_.loop.run();
}

void TApplication::Terminate() {
  terminated_ = true;
  platform_.loop.quit();
}

void TApplication::HandleEvent(const std::function<void()>& event) {
  try {
    event();
  } catch (const EAbort&) {
  } catch (const std::exception& error) {
    // A failed system call in a backend or a library's range check is shown like our own
    // errors: it must not end the program from inside the message loop.
    ShowException(error);
  }
}

void TApplication::ShowException(const std::exception& error) {
  std::string message = error.what();
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  platform::WindowHandle owner = mainForm_ ? mainForm_->Handle() : 0;
  platform_.dialogs.messageBox(owner, message, title_, platform::kMbOk | platform::kMbIconError);
}

}  // namespace ui
