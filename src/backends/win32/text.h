// SPDX-License-Identifier: MIT
// The core's UTF-8 texts at the Windows API: the ANSI code page for the "A" calls, UTF-16 for
// the wide calls that take over where the ANSI code page has no place for a character.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace win32backend {

std::wstring ToWide(std::string_view utf8);
std::string FromWide(std::wstring_view wide);
// The text in the ANSI code page, when every one of its characters has a place there.
std::optional<std::string> ToAnsi(std::string_view utf8);
std::string FromAnsi(std::string_view ansi);

// A window's text, through SetWindowTextA when the ANSI code page holds it, else
// SetWindowTextW; read back in full through the wide call.
void SetText(HWND window, std::string_view utf8);
std::string GetText(HWND window);

}  // namespace win32backend
