// SPDX-License-Identifier: MIT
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
#include "ui/thread.h"

namespace ui {

class TApplication : public TObject {
 public:
  // The ports of the platform, and the backend's peers for what the forms show.
  TApplication(platform::Platform& ports, PeerFactory& peers);
  ~TApplication() override;

  platform::Platform& Platform() const { return platform_; }
  const platform::TimeFormats& FormatSettings() const { return formats_; }

  // The text of the application's taskbar button.
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);
  // Full path of the running executable.
  std::string ExeName() const;

  // Creates a form, gives it and its components their peers, then runs its creation handler
  // (OnCreate) through the event boundary, so that what the handler does to the window
  // reaches the backend's window. The first form created becomes the main form.
  template <class T, class... Args>
  T* CreateForm(Args&&... args) {
    return CreateFormPrepared<T>([](T&) {}, std::forward<Args>(args)...);
  }
  // As CreateForm, with `prepare` run on the form once it has its peer and before its
  // creation handler: the state a settings file would have given the controls.
  template <class T, class Prepare, class... Args>
  T* CreateFormPrepared(Prepare&& prepare, Args&&... args) {
    T* form = static_cast<T*>(AddForm(std::make_unique<T>(*this, std::forward<Args>(args)...)));
    prepare(*form);
    RunCreateHandler(*form);
    return form;
  }
  TForm* MainForm() const { return mainForm_; }

  // Makes a worker and starts it; the application keeps it until the program ends, so a
  // field that points to the last worker of a kind may be overwritten at any time.
  template <class T, class... Args>
  T* CreateThread(Args&&... args) {
    auto thread = std::make_shared<T>(*this, std::forward<Args>(args)...);
    threads_.push_back(thread);
    thread->Start();
    return thread.get();
  }

  // Shows the main form (or minimizes it when its state says so) and runs the message loop
  // until Terminate(). Returns at once when the application was terminated already.
  int Run();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // The boundary of every event: an error raised inside (ours or any standard exception)
  // ends the event and is shown in the standard error box; the program goes on.
  void HandleEvent(const std::function<void()>& event);
  // The standard error box: the message (with a full stop added) under the title.
  void ShowException(const std::exception& error);

  // The local time of day jumped: the clock was set, or daylight saving time began or ended.
  // Runs inside the event boundary.
  TNotifyEvent OnWallClockChanged;
  // The display is gone and the program ends right after: the last chance to save. It runs
  // outside the event boundary, as an error box could not be shown; an error ends the handler
  // silently.
  TNotifyEvent OnDisplayLost;

 private:
  TForm* AddForm(std::unique_ptr<TForm> form);
  void RunCreateHandler(TForm& form);

  platform::Platform& platform_;
  PeerFactory& peers_;
  platform::TimeFormats formats_;
  std::string title_;
  std::vector<std::shared_ptr<TThread>> threads_;
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
};

}  // namespace ui
