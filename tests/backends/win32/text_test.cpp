// SPDX-License-Identifier: MIT
// Texts at the Windows API: UTF-8 to the ANSI code page where it fits, else the wide calls.
#include "backends/win32/text.h"

#include <gtest/gtest.h>

namespace win32backend {
namespace {

TEST(Win32TextTest, RoundTripsThroughUtf16AndKnowsWhatTheAnsiCodePageHolds) {
  const std::string russian = "\xD0\x9F\xD1\x83\xD1\x81\xD0\xBA";  // "Пуск"
  EXPECT_EQ(FromWide(ToWide(russian)), russian);
  EXPECT_EQ(ToWide(russian).size(), 4u);
  EXPECT_EQ(ToAnsi("Start 10:00"), "Start 10:00");
  if (GetACP() == 1251) {
    EXPECT_EQ(ToAnsi(russian), std::string("\xCF\xF3\xF1\xEA"));
  } else {
    EXPECT_FALSE(ToAnsi(russian).has_value());
  }
}

TEST(Win32TextTest, AWindowShowsARussianCaptionWhateverTheAnsiCodePage) {
  HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  const std::string russian = "\xD0\xA1\xD1\x82\xD0\xBE\xD0\xBF";  // "Стоп"
  SetText(window, russian);
  EXPECT_EQ(GetText(window), russian);
  SetText(window, "Stop");
  EXPECT_EQ(GetText(window), "Stop");
  DestroyWindow(window);
}

}  // namespace
}  // namespace win32backend
