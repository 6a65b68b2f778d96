// SPDX-License-Identifier: MIT
// The about box's texts. They are English in both interface languages.
#pragma once

#include <array>

#include "horalix_version.h"

namespace about {

// The maker's contact address and the product's web site, as the links show them.
inline constexpr const char* kMakerEmail = "horalix.support@example.com";
inline constexpr const char* kWebSite = "https://www.example.org/horalix/";
// Put before the contact address to ask for a new mail message to it.
inline constexpr const char* kMailScheme = "mailto:";

inline constexpr const char* kCaption = "About...";
inline constexpr const char* kVersion = "version " HORALIX_VERSION "    Build 121.2004";
inline constexpr const char* kMaker = "Orvane, Russia";
inline constexpr const char* kOk = "OK";

// The memo: a hint, the news, the version history. The trailing blanks are the lines' own.
inline constexpr std::array<const char*, 38> kHelpLines = {
    "HINT: Press '?' to read some help ",
    "hints!",
    "",
    "NEWS: New skin'll appear in version 2.20",
    "",
    "VERSION HISOTRY:",
    "---------------------------------",
    "",
    // The release's own entry.
    "==" HORALIX_VERSION "========",
    "[+] - Fixed timer and alarmclock code",
    "[+] - Setup Wizard`s bugs fixed (Tessary ",
    "coding)",
    "[*] - Some design work...",
    "[*] - Fixed some bugs...",
    "",
    "==2.10========",
    "[!] - Setup Wizard instand Installation, setup ",
    "code bugs fixed",
    "[+] - Options page design changed and ",
    "became more comfortable",
    "[*] - Fixed other some bugs...",
    "",
    "==2.01========",
    "[+] - Hiding form on start, when AC ",
    "is running",
    "[+] - Now you can visit official ",
    "web-site. Look at About...",
    "",
    "==2.00========",
    "[!] - Alarmclock NEW Tool",
    "[!] - Stop-Watch NEW Tool",
    "[!] - Inside programm installation ",
    "now",
    "[+] - 'Hang up dial-up...' event for ",
    "timer and alarmclock",
    "[+] - PB Transparency improved",
    "[+] - Showing remain time",
    "[*] - Fixed some bugs",
};

}  // namespace about
