// SPDX-License-Identifier: MIT
#include "backends/win32/text.h"

namespace win32backend {

namespace {

// The first call measures the UTF-16 length and the second fills the string; a failed conversion
// measures 0 and yields an empty string.
std::wstring Decode(UINT codePage, std::string_view bytes) {
  // MultiByteToWideChar fails on a zero length, so empty input returns here.
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), length);
  return wide;
}

}  // namespace

std::wstring ToWide(std::string_view utf8) {
  return Decode(CP_UTF8, utf8);
}

std::string FromWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

std::optional<std::string> ToAnsi(std::string_view utf8) {
  const std::wstring wide = ToWide(utf8);
  // Empty text fits any code page, so it gives an empty string rather than nullopt.
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  BOOL lost = FALSE;
  // With WC_NO_BEST_FIT_CHARS, a character that has no exact place sets lost instead of being
  // replaced by a lookalike.
  const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr,
                                         0, nullptr, &lost);
  if (lost || length <= 0) return std::nullopt;
  std::string ansi(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, ansi.data(), length, nullptr,
                      &lost);
  if (lost) return std::nullopt;
  return ansi;
}

std::string FromAnsi(std::string_view ansi) {
  return FromWide(Decode(CP_ACP, ansi));
}

void SetText(HWND window, std::string_view utf8) {
  if (const auto ansi = ToAnsi(utf8)) {
    SetWindowTextA(window, ansi->c_str());
  } else {
    SetWindowTextW(window, ToWide(utf8).c_str());
  }
}

std::string GetText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  // The extra unit holds the terminator GetWindowTextW writes; resizing to got drops it, along
  // with any slack when the length was measured too large.
  std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(window, wide.data(), length + 1);
  wide.resize(static_cast<std::size_t>(got > 0 ? got : 0));
  return FromWide(wide);
}

}  // namespace win32backend
