// A deterministic platform for tests: virtual time that the test advances, and a record of
// every platform call that a user could observe.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "backends/common/timer_queue.h"
#include "platform/platform.h"

namespace sim {

struct MessageBoxCall {
  platform::WindowHandle owner;
  std::string text;
  std::string caption;
  unsigned flags;
};

struct WindowState {
  std::uint32_t exStyle = 0;
  bool layered = false;
  int alpha = 255;
  bool topmost = false;
};

class SimPlatform : public platform::Clock,
                    public platform::TimerService,
                    public platform::Dialogs,
                    public platform::WindowManager,
                    public platform::Environment,
                    public platform::PeerFactory,
                    public platform::EventLoop {
 public:
  SimPlatform();
  platform::Platform& ports() { return ports_; }

  // Virtual time. Every timer tick due within the span is delivered at its due time.
  void advance(std::int64_t ms);
  void setLocalTime(const platform::LocalTime& t);
  void setTickCountBase(std::uint32_t base) { tickBase_ = base; }

  // Message boxes shown so far, oldest first; answers given in order, then the default.
  std::vector<MessageBoxCall> messageBoxes;
  std::deque<int> scriptedAnswers;
  // Every application title shown on the main window's taskbar button, in order.
  std::vector<std::string> titles;
  // Window-manager calls in the order made, as readable lines.
  std::vector<std::string> windowCalls;
  WindowState window(platform::WindowHandle h) const;
  platform::Rect area{0, 0, 1024, 738};
  // The frame of a single border: 3 pixels each side and a 19-pixel title bar.
  platform::FrameSize frame{6, 25};

  std::string exePath = "/opt/horalix/horalix";
  std::string separators = "/";
  std::string exeSuffix;
  platform::TimeFormats formats;

  bool loopRunning = false;
  int quitCount = 0;
  std::size_t runningTimers() const;

  // platform::Clock
  platform::LocalTime localTime() override;
  std::uint32_t tickCount() override;
  std::int64_t steadyMs() override { return now_; }
  // platform::TimerService
  platform::TimerId startTimer(std::uint32_t intervalMs, std::function<void()> onTick) override;
  void stopTimer(platform::TimerId id) override;
  // platform::Dialogs
  int messageBox(platform::WindowHandle owner, const std::string& text, const std::string& caption,
                 unsigned flags) override;
  // platform::WindowManager
  std::uint32_t getWindowLong(platform::WindowHandle window, int index) override;
  void setWindowLong(platform::WindowHandle window, int index, std::uint32_t value) override;
  void setLayeredWindowAttributes(platform::WindowHandle window, std::uint32_t colorKey,
                                  std::uint8_t alpha, std::uint32_t flags) override;
  void setWindowPos(platform::WindowHandle window, platform::WindowHandle insertAfter, int x, int y,
                    int cx, int cy, unsigned flags) override;
  platform::Rect workArea() override { return area; }
  platform::FrameSize frameSize(bool framed) override {
    return framed ? frame : platform::FrameSize{};
  }
  // platform::Environment
  std::string executablePath() override { return exePath; }
  std::string pathSeparators() override { return separators; }
  std::string executableSuffix() override { return exeSuffix; }
  platform::TimeFormats timeFormats() override { return formats; }
  // platform::PeerFactory: forms get a recording peer; controls live in the model alone.
  std::unique_ptr<platform::Peer> createFormPeer(ui::TForm& form) override;
  std::unique_ptr<platform::Peer> createControlPeer(ui::TControl&) override { return nullptr; }
  // platform::EventLoop: tests drive events themselves, so run() returns at once.
  int run() override;
  void quit() override;

 private:
  platform::Platform ports_;
  backends::TimerQueue queue_;
  std::int64_t now_ = 0;
  std::uint32_t tickBase_ = 1000000;
  platform::LocalTime start_{2026, 12, 16, 10, 0, 0, 0};
  std::int64_t startSteady_ = 0;
  std::map<platform::WindowHandle, WindowState> windows_;
  int formCount_ = 0;
};

}  // namespace sim
