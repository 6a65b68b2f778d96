// The application object: title, main form, the event boundary and the message loop.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "ui/exception.h"
#include "ui/form.h"
#include "ui/peer.h"

namespace ui {

class TApplication {
 public:
  // The ports of the platform, and the backend's peers for what the forms show.
  TApplication(platform::Platform& ports, PeerFactory& peers);
  ~TApplication();

  platform::Platform& Platform() const { return platform_; }
  const platform::TimeFormats& FormatSettings() const { return formats_; }

  // The text of the application's taskbar button.
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);
  // Full path of the running executable.
  std::string ExeName() const;

  // Creates a form (its creation handler runs inside) and gives it peers. The first form
  // created becomes the main form.
  template <class T, class... Args>
  T* CreateForm(Args&&... args) {
    auto form = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T* raw = form.get();
    if (!mainForm_) mainForm_ = raw;
    forms_.push_back(std::move(form));
    raw->CreatePeers(peers_);
    return raw;
  }
  TForm* MainForm() const { return mainForm_; }

  // Shows the main form (or minimizes it when its state says so) and runs the message loop
  // until Terminate(). Returns at once when the application was terminated already.
  int Run();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // The boundary of every event: an error raised inside ends the event and is shown in the
  // standard error box; the program goes on.
  void HandleEvent(const std::function<void()>& event);
  // The standard error box: the message (with a full stop added) under the title.
  void ShowException(const Exception& error);

 private:
  platform::Platform& platform_;
  PeerFactory& peers_;
  platform::TimeFormats formats_;
  std::string title_;
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
};

}  // namespace ui
