// SPDX-License-Identifier: MIT
// Shutdown privilege, standard output, dial-up, the beep resource and starting programs:
// what can be checked on Windows without shutting down, dialling or playing.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <thread>

#include "backends/win32/programs.h"
#include "backends/win32/ras_dial_up.h"
#include "backends/win32/shutdown.h"
#include "scratch_folder.h"

namespace win32backend {
namespace {

// Reads the process token's privilege list directly, so the test sees the effect on the token
// rather than the backend's own return value. It returns false when the token cannot be opened,
// the list cannot be read, or the shutdown privilege is absent.
bool ShutdownPrivilegeEnabled() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
  LUID shutdown = {};
  LookupPrivilegeValueW(nullptr, L"SeShutdownPrivilege", &shutdown);
  DWORD size = 0;
  // The call with a null buffer only reports the size the list needs; the second call fills a
  // buffer of that size.
  GetTokenInformation(token, TokenPrivileges, nullptr, 0, &size);
  std::vector<BYTE> buffer(size);
  bool enabled = false;
  if (GetTokenInformation(token, TokenPrivileges, buffer.data(), size, &size)) {
    const auto* privileges = reinterpret_cast<const TOKEN_PRIVILEGES*>(buffer.data());
    for (DWORD i = 0; i < privileges->PrivilegeCount; ++i) {
      const LUID_AND_ATTRIBUTES& p = privileges->Privileges[i];
      // A LUID is a two-part struct with no equality operator, so both halves are compared.
      if (p.Luid.LowPart == shutdown.LowPart && p.Luid.HighPart == shutdown.HighPart) {
        // A privilege that is present but not enabled leaves this false; only the
        // SE_PRIVILEGE_ENABLED bit counts.
        enabled = p.Attributes & SE_PRIVILEGE_ENABLED;
      }
    }
  }
  CloseHandle(token);
  return enabled;
}

TEST(Win32ShutdownTest, ThePrivilegeStepsEnableShutdownOnTheProcessToken) {
  Win32Shutdown shutdown;
  platform::OsVersionInfo version;
  // A version structure whose size field is unset must be refused; the same call succeeds once
  // dwOSVersionInfoSize is set.
  EXPECT_FALSE(shutdown.getVersionEx(version));
  version.dwOSVersionInfoSize = platform::kOsVersionInfoSize;
  ASSERT_TRUE(shutdown.getVersionEx(version));
  EXPECT_EQ(version.dwPlatformId, platform::kVerPlatformWin32Nt);

  platform::TokenHandle token = 0;
  // Both rights are requested: adjusting privileges needs the first, and the token's list is
  // queried as well.
  ASSERT_TRUE(shutdown.openProcessToken(shutdown.getCurrentProcess(),
                                        platform::kTokenAdjustPrivileges | TOKEN_QUERY, token));
  platform::TokenPrivileges privileges;
  ASSERT_TRUE(shutdown.lookupPrivilegeValue(platform::kSeShutdownName, privileges.PrivilegeLuid));
  // An unknown name must fail. The real lookup is repeated after it, so the LUID holds the
  // shutdown privilege whatever the failed call left there.
  EXPECT_FALSE(shutdown.lookupPrivilegeValue("SeNoSuchPrivilege", privileges.PrivilegeLuid));
  ASSERT_TRUE(shutdown.lookupPrivilegeValue(platform::kSeShutdownName, privileges.PrivilegeLuid));
  privileges.PrivilegeCount = 1;
  privileges.Attributes = platform::kSePrivilegeEnabled;
  std::uint32_t length = 0;
  // The result is checked on the token itself through ShutdownPrivilegeEnabled, which opens its
  // own handle to the same process token. The privilege stays enabled for the rest of the test
  // process.
  EXPECT_TRUE(shutdown.adjustTokenPrivileges(token, false, privileges, length));
  EXPECT_TRUE(ShutdownPrivilegeEnabled());
  CloseHandle(reinterpret_cast<HANDLE>(token));
}

TEST(Win32StandardOutputTest, LinesReachTheStandardOutputAndNoneIsNoWrite) {
  HANDLE saved = GetStdHandle(STD_OUTPUT_HANDLE);
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, nullptr, 0));
  Win32StandardOutput output;
  // As in the running copy: no console of a starter is looked for once the command line has
  // its answer, whoever started the tests.
  output.commandLineAnswered();

  // Standard output is pointed at the pipe, so the written bytes can be read back after the
  // writes.
  SetStdHandle(STD_OUTPUT_HANDLE, writeEnd);
  EXPECT_TRUE(output.writeLine("Error 5"));
  SetStdHandle(STD_OUTPUT_HANDLE, nullptr);
  // With no standard output handle, writeLine must report false and write nothing; "Error 6" must
  // not reach the pipe.
  EXPECT_FALSE(output.writeLine("Error 6"));
  SetStdHandle(STD_OUTPUT_HANDLE, saved);

  // Closing the write end first lets ReadFile return what is buffered instead of waiting for more
  // bytes.
  CloseHandle(writeEnd);
  char bytes[64] = {};
  DWORD got = 0;
  ReadFile(readEnd, bytes, sizeof bytes, &got, nullptr);
  CloseHandle(readEnd);
  // writeLine appends CRLF, so "Error 5" arrives as nine bytes.
  EXPECT_EQ(std::string(bytes, got), "Error 5\r\n");
}

// Each line goes to its own handle, so that a caller that keeps the two apart sees the error
// alone on the standard error.
TEST(Win32StandardOutputTest, ErrorLinesReachTheStandardErrorAlone) {
  HANDLE savedOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  HANDLE savedError = GetStdHandle(STD_ERROR_HANDLE);
  HANDLE outRead = nullptr, outWrite = nullptr, errRead = nullptr, errWrite = nullptr;
  ASSERT_TRUE(CreatePipe(&outRead, &outWrite, nullptr, 0));
  ASSERT_TRUE(CreatePipe(&errRead, &errWrite, nullptr, 0));
  Win32StandardOutput output;
  output.commandLineAnswered();

  SetStdHandle(STD_OUTPUT_HANDLE, outWrite);
  SetStdHandle(STD_ERROR_HANDLE, errWrite);
  EXPECT_TRUE(output.writeErrorLine("'25x' is not a duration"));
  EXPECT_TRUE(output.writeLine("{}"));
  // The error handle is cleared while standard output still points at its pipe. The failing "lost"
  // must not fall back to the output pipe, which must still hold only "{}".
  SetStdHandle(STD_ERROR_HANDLE, nullptr);
  EXPECT_FALSE(output.writeErrorLine("lost"));
  SetStdHandle(STD_OUTPUT_HANDLE, savedOutput);
  SetStdHandle(STD_ERROR_HANDLE, savedError);

  // Closes the write end so the single read ends with what was written; 128 bytes hold these short
  // lines.
  auto drain = [](HANDLE read, HANDLE write) {
    CloseHandle(write);
    char bytes[128] = {};
    DWORD got = 0;
    ReadFile(read, bytes, sizeof bytes, &got, nullptr);
    CloseHandle(read);
    return std::string(bytes, got);
  };
  EXPECT_EQ(drain(errRead, errWrite), "'25x' is not a duration\r\n");
  EXPECT_EQ(drain(outRead, outWrite), "{}\r\n");
}

TEST(Win32DialUpTest, AnEmptyPhonebookListsNothingAndNoError) {
  RasDialUp dialUp;
  // The list starts with an entry, so the check shows rasEnumEntries clears it rather than
  // appending.
  std::vector<std::string> names{"stale"};
  EXPECT_EQ(dialUp.rasEnumEntries(1, names), platform::kRasSuccess);
  EXPECT_TRUE(names.empty());
}

TEST(Win32SoundTest, TheExecutableHoldsTheBeepAsAWaveResource) {
  // The beep is looked up by name "BEEP" and type "WAVE" in this executable's own module.
  HRSRC resource = FindResourceA(GetModuleHandleA(nullptr), "BEEP", "WAVE");
  ASSERT_NE(resource, nullptr);
  HGLOBAL loaded = LoadResource(GetModuleHandleA(nullptr), resource);
  const auto* bytes = static_cast<const char*>(LockResource(loaded));
  const std::string wave(bytes, SizeofResource(GetModuleHandleA(nullptr), resource));
  EXPECT_EQ(wave, ScratchFolder::Read(std::string("Z:") + HORALIX_BEEP_WAV));
  // Bytes 8 to 11 of a RIFF file hold the form type, which is "WAVE" for a wave file.
  EXPECT_EQ(wave.substr(8, 4), "WAVE");
}

TEST(Win32ProgramsTest, ModulesOfThisProcessAreFoundByName) {
  Win32Programs programs;
  EXPECT_TRUE(programs.moduleLoaded("kernel32.dll"));
  // The name matches regardless of case and without the ".dll" extension; kernel32 is loaded in
  // every Win32 process.
  EXPECT_TRUE(programs.moduleLoaded("KERNEL32"));
  EXPECT_FALSE(programs.moduleLoaded("horalix-no-such.dll"));
}

// Polls every 50 ms for up to 30 s, because startProgram returns before the started cmd.exe has
// run mkdir.
bool WaitForFolder(const std::string& path) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    if (GetFileAttributesW(ToWide(path).c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

TEST(Win32ProgramsTest, ACommandLineStartsItsProgramWithQuotedWords) {
  ScratchFolder folder;
  Win32Programs programs;
  // The second name has Cyrillic and Greek letters: the wide call takes the line.
  for (const std::string name : {"made by start", "\xD0\xAF \xCE\xB2"}) {
    const std::string made = folder.path(name);
    // The program path and the folder are each quoted, so a name with spaces reaches mkdir as one
    // word.
    programs.startProgram("\"C:\\windows\\system32\\cmd.exe\" /c mkdir \"" + made + "\"");
    EXPECT_TRUE(WaitForFolder(made)) << made;
  }
}

}  // namespace
}  // namespace win32backend
