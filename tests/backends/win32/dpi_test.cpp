// SPDX-License-Identifier: MIT
// The layout on a screen of any DPI: the model's 96-DPI pixels scaled by the system's DPI. The
// build's own prefix has 96 DPI; a run in a prefix of 144 DPI names it in HORALIX_EXPECT_DPI.
#include "backends/win32/dpi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "backends/win32/form_peer.h"
#include "backends/win32/win32_platform.h"
#include "backends/win32/window_manager.h"
// The print spooler's AddForm macro of windows.h would rename the application's member.
#undef AddForm
#include "ui/application.h"

namespace win32backend {
namespace {

TEST(Win32DpiTest, AFormAndItsPlaceScaleWithTheSystemDpi) {
  // As the executable's manifest declares: aware of the system's DPI, so nothing is stretched.
  SetProcessDPIAware();
  const int dpi = SystemDpi();
  if (const char* expected = std::getenv("HORALIX_EXPECT_DPI")) {
    ASSERT_EQ(dpi, std::stoi(expected));
  }
  Win32Platform platform((std::filesystem::temp_directory_path() / "horalix-dpi.ini").string());
  ui::TApplication app(platform.ports(), platform.peers());
  ui::TForm* bar = app.CreateForm<ui::TForm>("bar");
  bar->SetBorderStyle(ui::TFormBorderStyle::bsNone);
  bar->SetBounds(100, 120, 248, 48);
  bar->Show();

  RECT r{};
  GetWindowRect(ToHwnd(bar->Handle()), &r);
  EXPECT_EQ(r.left, MulDiv(100, dpi, 96));
  EXPECT_EQ(r.top, MulDiv(120, dpi, 96));
  EXPECT_EQ(r.right - r.left, MulDiv(248, dpi, 96));
  EXPECT_EQ(r.bottom - r.top, MulDiv(48, dpi, 96));
  // The model keeps its own pixels; a move from outside comes back in them.
  EXPECT_EQ(bar->Width(), 248);
  SetWindowPos(ToHwnd(bar->Handle()), nullptr, MulDiv(30, dpi, 96), MulDiv(60, dpi, 96), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(bar->Left(), 30);
  EXPECT_EQ(bar->Top(), 60);
  bar->Close();
}

}  // namespace
}  // namespace win32backend
